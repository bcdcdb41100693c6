// The UI pass: rebuild what was marked, then tell elements whose size changed, repeating while
// those notices ask for more layout.
#include "engine/ui/canvas/UiSystem.h"

#include <algorithm>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"

namespace engine {
namespace {

// A notice may resize a group (which then lays out again and resizes its children); a few rounds
// settle real screens, and anything left over waits for the next frame rather than looping.
constexpr int kMaxRounds = 4;
constexpr int kSweepFrames = 120;

}  // namespace

UiSystem& UiSystem::Install(Engine& engine) {
  if (UiSystem* installed = Slot<UiSystem>::Find(); installed && installed->engine_ == &engine) return *installed;
  std::shared_ptr<UiSystem> system(new UiSystem(engine));
  system->slot_ = Slot<UiSystem>::Register(*system);
  // The hook owns the pass, so it ends with the engine.
  system->hook_ = engine.AddPhaseHook(
      FramePhase::Layout, [system] { system->RunFrame(); },
      [system] { return system->HasWork() ? 0.0 : Time::kNever; });
  return *system;
}

UiSystem* UiSystem::Current() {
  UiSystem* installed = Slot<UiSystem>::Find();
  if (!installed || !Engine::HasCurrent() || installed->engine_ != &Engine::Current()) return nullptr;
  return installed;
}

void UiSystem::AddPendingRebuild(RectTransform* layoutRoot, void (*rebuild)(RectTransform*)) {
  rebuild_ = rebuild;
  if (!layoutRoot || layoutRoot->run_.rebuildPending) return;
  layoutRoot->run_.rebuildPending = true;
  pending_.emplace_back(layoutRoot);
}

void UiSystem::RegisterGroup(Group* group) {
  int slot = group->systemSlot_;
  if (slot >= 0 && slot < static_cast<int>(groups_.size()) && groups_[static_cast<size_t>(slot)] == group) return;
  group->systemSlot_ = static_cast<int>(groups_.size());
  groups_.push_back(group);
}

void UiSystem::UnregisterGroup(Group* group) {
  int slot = group->systemSlot_;
  if (slot < 0 || slot >= static_cast<int>(groups_.size()) || groups_[static_cast<size_t>(slot)] != group) return;
  groups_[static_cast<size_t>(slot)] = groups_.back();
  groups_[static_cast<size_t>(slot)]->systemSlot_ = slot;
  groups_.pop_back();
  group->systemSlot_ = -1;
}

bool UiSystem::HasWork() const {
  return !pending_.empty() || GameObject::HierarchyVersion() != checkedHierarchy_ ||
         RectTransform::GeometryVersion() != checkedGeometry_;
}

void UiSystem::RunFrame() {
  // A group's children can only have changed with the trees or with some element's values.
  const uint64_t hierarchy = GameObject::HierarchyVersion(), geometry = RectTransform::GeometryVersion();
  if (hierarchy != checkedHierarchy_ || geometry != checkedGeometry_) {
    const bool shapeChanged = hierarchy != checkedHierarchy_;
    checkedHierarchy_ = hierarchy;
    checkedGeometry_ = geometry;
    // Index loop: a check may enable or disable other groups.
    for (size_t i = 0; i < groups_.size(); ++i) groups_[i]->CheckChildrenChanged(shapeChanged);
  }
  for (int round = 0; round < kMaxRounds; ++round) {
    RunPendingRebuilds();
    NotifyDimensionChanges();
    if (pending_.empty()) break;
  }
  // Caches let go of what nothing holds any more (a font size a best fit moved on from, a closed
  // popup's title).
  if (++framesSinceSweep_ >= kSweepFrames) {
    framesSinceSweep_ = 0;
    for (void (*sweep)() : sweeps_) sweep();
  }
}

void UiSystem::AddSweep(void (*sweep)()) {
  if (std::find(sweeps_.begin(), sweeps_.end(), sweep) == sweeps_.end()) sweeps_.push_back(sweep);
}

void UiSystem::RunPendingRebuilds() {
  if (pending_.empty()) return;
  running_.swap(pending_);
  order_.clear();
  for (const auto& ref : running_) {
    RectTransform* rect = ref.Get();
    if (!rect) continue;
    rect->run_.rebuildPending = false;
    int depth = 0;
    for (GameObject* o = rect->gameObject()->parent(); o; o = o->parent()) ++depth;
    order_.push_back({depth, rect});
  }
  running_.clear();
  // Outer layouts first: an inner root then lays out inside its final size.
  std::stable_sort(order_.begin(), order_.end(), [](const Root& a, const Root& b) { return a.depth < b.depth; });
  // Layout only writes rect values (nothing is created or destroyed), so the pointers hold.
  for (const Root& root : order_) rebuild_(root.rect);
  order_.clear();
}

void UiSystem::NotifyDimensionChanges() {
  for (Scene* scene : {&engine_->ActiveScene(), &engine_->PersistentScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) {
      GameObject* root = scene->Root(i);
      if (!root->activeInHierarchy()) continue;
      auto* canvas = root->GetComponent<Canvas>();
      if (canvas && canvas->enabled()) canvas->FitToScreen();  // follows window resizes
    }
  }
  // Only what changed since the last look can have a new size: an element whose sizing values
  // changed, or that was moved or switched on, and everything below it. The roots of those
  // subtrees are picked while the queue still marks its members; the notices may queue more.
  walkRoots_.clear();
  for (RectTransform* rect : RectTransform::PendingSizeChanges()) {
    if (!rect) continue;
    GameObject* object = rect->gameObject();
    if (!object || !object->activeInHierarchy()) continue;  // switching it on queues it again
    bool inside = false;  // reached from a changed element above it, in tree order
    GameObject* root = object;
    for (GameObject* o = object->parent(); o; o = o->parent()) {
      auto* above = AsRectTransform(o->transform());
      inside = inside || (above && above->SizeChangePending());
      root = o;
    }
    if (inside) continue;
    auto* canvas = root->GetComponent<Canvas>();
    if (canvas && canvas->enabled()) walkRoots_.emplace_back(rect);
  }
  RectTransform::ClearSizeChanges();
  for (const auto& ref : walkRoots_) {
    RectTransform* rect = ref.Get();
    if (!rect || !rect->gameObject()->activeInHierarchy()) continue;
    RectTransform* parent = rect->parentRect();
    Walk(rect->gameObject(), parent ? parent->rect().size() : Vector2{});
  }
  walkRoots_.clear();
}

void UiSystem::Walk(GameObject* object, Vector2 parentSize) {
  auto* rect = AsRectTransform(object->transform());
  Vector2 size{};
  if (rect) {
    // The same arithmetic as RectTransform::rect, carried down instead of recomputed per level.
    size = Vector2::Scale(rect->anchorMax() - rect->anchorMin(), parentSize) + rect->sizeDelta();
    if (!(size == rect->lastNotifiedSize)) {
      rect->lastNotifiedSize = size;
      const auto& components = object->Components();
      for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (!c->isActiveAndEnabled()) continue;
        Engine::Guard(c, "OnRectTransformDimensionsChange", [c] { c->OnRectTransformDimensionsChange(); });
      }
    }
  }
  for (size_t i = 0; i < object->ChildCount(); ++i) {
    GameObject* child = object->Child(i);
    if (child->activeInHierarchy()) Walk(child, size);
  }
}

}  // namespace engine
