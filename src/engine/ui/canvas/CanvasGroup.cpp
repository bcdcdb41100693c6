// Walks up the tree combining the canvas groups that apply to an object.
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
// Answers alpha and input questions by walking from an object up through its parents and visiting
// the enabled groups on each. A callback that returns false ends the walk at once, while
// ignoreParentGroups ends it only after the object's own components are done. CanvasGroupChain
// stores the same path as a flat list and rereads the groups' flags from it on each call.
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

// Whether every group that applies has the flag set.
bool AllGroups(const GameObject* object, bool CanvasGroup::*flag) {
  bool result = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    result = result && g.*flag;
    return result;
  });
  return result;
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* object) {
  float alpha = 1;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    // Groups of 0.5 on a child and its parent give 0.25; with no group the result stays 1.
    alpha *= g.alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::IsInteractable(const GameObject* object) { return AllGroups(object, &CanvasGroup::interactable); }

bool CanvasGroup::BlocksRaycasts(const GameObject* object) { return AllGroups(object, &CanvasGroup::blocksRaycasts); }

void CanvasGroupChain::Refresh(const GameObject* object) {
  object_ = object;
  version_ = GameObject::HierarchyVersion();
  groups_.clear();
  for (const GameObject* o = object; o; o = o->parent()) {
    const size_t first = groups_.size();
    for (const auto& component : o->Components()) {
      // Disabled groups are listed too, because IsInteractable tests enabled() as it reads.
      if (auto* g = AsKind<CanvasGroup>(component.get(), UiKind::CanvasGroup)) groups_.push_back({g, false});
    }
    if (groups_.size() > first) groups_.back().lastOnObject = true;
  }
}

bool CanvasGroupChain::IsInteractable(const GameObject* object) {
  // Enabling, disabling, adding or removing a group changes the hierarchy's version.
  if (object != object_ || version_ != GameObject::HierarchyVersion()) Refresh(object);
  bool stop = false;
  for (const Entry& e : groups_) {
    if (e.group->enabled()) {
      if (!e.group->interactable) return false;
      stop = stop || e.group->ignoreParentGroups;
    }
    // Outside the enabled check, since the object's last group may be disabled while an earlier
    // one asked to stop.
    if (e.lastOnObject && stop) break;
  }
  return true;
}

}  // namespace engine
