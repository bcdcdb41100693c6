// Alpha and input gating for a subtree: alpha multiplies down the tree; interactable and
// blocks-raycasts switch input off below the group.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/canvas/UiKind.h"

namespace engine {

class CanvasGroup : public Component {
  ENGINE_COMPONENT(CanvasGroup)
 public:
  CanvasGroup() { AddKindFlags(UiKind::CanvasGroup); }
  CanvasGroup(const CanvasGroup&) = default;

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Product of the enabled groups' alphas from object up to the first group that ignores its parents.
  static float EffectiveAlpha(const GameObject* object);
  static bool IsInteractable(const GameObject* object);
  static bool BlocksRaycasts(const GameObject* object);
};

// The canvas groups over one object (its own and its ancestors'), found again only after the
// trees changed, so a widget asking every frame whether it may be pressed reads a few flags
// instead of walking up the tree.
class CanvasGroupChain {
 public:
  bool IsInteractable(const GameObject* object);

 private:
  struct Entry {
    const CanvasGroup* group;
    bool lastOnObject;  // a group that ignores its parents ends the chain after its object
  };
  void Refresh(const GameObject* object);
  const GameObject* object_ = nullptr;
  uint64_t version_ = 0;
  std::vector<Entry> groups_;
};

}  // namespace engine
