// Runs layout over a subtree: sizes are calculated bottom-up (children before parents), then set
// top-down (fitters before groups, parents before children); all widths first, then all heights,
// so a height may depend on the final width (wrapped text).
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  // Lays out the subtree at once. Only objects reached through layout groups take part.
  static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
  // Asks for a layout of the topmost group that rect's layout belongs to, done in this frame's
  // layout pass. Does nothing when neither rect nor its parent groups control any layout.
  static void MarkLayoutForRebuild(RectTransform* rect);
};

}  // namespace engine
