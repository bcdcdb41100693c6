// Walks up the tree combining the canvas groups that apply to an object.
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
template <class F>
void ForEachGroup(const GameObject* object, F&& f) {
  for (const GameObject* o = object; o; o = o->parent()) {
    bool stop = false;
    for (const auto& component : o->Components()) {
      auto* g = AsKind<CanvasGroup>(component.get(), UiKind::CanvasGroup);
      if (!g || !g->enabled()) continue;
      if (!f(*g)) return;
      stop = stop || g->ignoreParentGroups;
    }
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = result && g.interactable;
    return result;
  });
  return result;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* object) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = result && g.blocksRaycasts;
    return result;
  });
  return result;
}

}  // namespace engine
