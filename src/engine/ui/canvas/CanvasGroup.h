// Alpha and input gating for a subtree: alpha multiplies down the tree; interactable and
// blocks-raycasts switch input off below the group.
#pragma once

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

}  // namespace engine
