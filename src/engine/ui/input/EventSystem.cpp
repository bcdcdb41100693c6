// Hit testing over the canvas trees and the press / drag / click state machine of the pointer.
#include "engine/ui/input/EventSystem.h"

#include <algorithm>
#include <optional>

#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/input/Input.h"

namespace engine {
namespace {

struct Hit {
  RaycastResult result;
  size_t canvasIndex;
};

// What the canvas groups and masks above an object do to hits there, carried down the walk so no
// graphic looks up its parents.
struct Gates {
  bool blocks = true;        // every group in force lets rays stop here
  std::optional<Rect> clip;  // world space; none when nothing clips
};

Gates GatesAt(const GameObject& object, const Gates& parent) {
  Gates gates = parent;
  bool own = true, ignoreParents = false, anyGroup = false;
  for (const auto& component : object.Components()) {
    Component* c = component.get();
    if (!c->enabled()) continue;
    if (auto* group = AsKind<CanvasGroup>(c, UiKind::CanvasGroup)) {
      anyGroup = true;
      own = own && group->blocksRaycasts;
      ignoreParents = ignoreParents || group->ignoreParentGroups;
    } else if (auto* mask = AsKind<RectMask2D>(c, UiKind::RectMask2D)) {
      const Rect r = mask->WorldClipRect();
      gates.clip = gates.clip ? gates.clip->Intersect(r) : r;
    }
  }
  if (anyGroup) gates.blocks = ignoreParents ? own : (parent.blocks && own);
  return gates;
}

// As EventSystem::IsRaycastTarget, with the groups and masks above already applied.
bool HitsGraphic(const Graphic& graphic, Vector2 world, const Gates& gates) {
  if (!graphic.raycastTarget || !graphic.isActiveAndEnabled() || !gates.blocks) return false;
  if (gates.clip && !gates.clip->Contains(world)) return false;
  const RectTransform* rt = graphic.rectTransform();
  if (!rt) return false;
  const Matrix2D m = rt->localToWorld();
  if (!m.Invertible()) return false;
  return graphic.Raycast(m.Inverse().MultiplyPoint(world));
}

// Pre-order walk: a parent is drawn before its children and earlier siblings before later ones,
// so the running depth grows towards the top of the picture.
void Collect(GameObject* object, Vector2 screen, Vector2 world, const Gates& above, int sortingOrder,
             size_t canvasIndex, int& depth, std::vector<Hit>& hits) {
  if (!object->activeInHierarchy()) return;
  const Gates gates = GatesAt(*object, above);
  for (const auto& component : object->Components()) {
    auto* g = AsKind<Graphic>(component.get(), UiKind::Graphic);
    if (!g) continue;
    int d = depth++;
    if (!HitsGraphic(*g, world, gates)) continue;
    RaycastResult r;
    r.gameObject.Reset(object);
    r.graphic.Reset(g);
    r.screenPosition = screen;
    r.sortingOrder = sortingOrder;
    r.depth = d;
    hits.push_back({r, canvasIndex});
  }
  for (size_t i = 0; i < object->ChildCount(); ++i)
    Collect(object->Child(i), screen, world, gates, sortingOrder, canvasIndex, depth, hits);
}

}  // namespace

EventSystem& EventSystem::Install(Engine& engine) {
  // A later install replaces this one: the old system's hook ends, and with it the old system.
  if (EventSystem* old = Slot<EventSystem>::Find()) old->hook_.Reset();
  std::shared_ptr<EventSystem> system(new EventSystem());
  system->slot_ = Slot<EventSystem>::Register(*system);
  Input::Reset();
  // The hook owns the system, so it lives as long as the engine's input phase runs it.
  // Events queued during a frame (a handler's, a focus lost) are for the next one, which is due.
  system->hook_ = engine.AddPhaseHook(
      FramePhase::Input, [system] { system->DispatchQueued(); },
      [system] { return system->queue_.empty() ? Time::kNever : 0.0; });
  return *system;
}

EventSystem* EventSystem::Current() { return Slot<EventSystem>::Find(); }

void EventSystem::PointerDown(Vector2 screen) { queue_.push_back({Kind::Down, screen}); }
void EventSystem::PointerMove(Vector2 screen) { queue_.push_back({Kind::Move, screen}); }
void EventSystem::PointerUp(Vector2 screen) { queue_.push_back({Kind::Up, screen}); }
void EventSystem::FocusLost() { queue_.push_back({Kind::FocusLost, data_.position}); }
void EventSystem::Scroll(Vector2 screen, Vector2 delta) { queue_.push_back({Kind::Scroll, screen, delta}); }

void EventSystem::DispatchQueued() {
  Input::BeginFrame();
  // Events a handler queues now belong to the next frame.
  std::vector<RawEvent> events;
  events.swap(queue_);
  for (const RawEvent& e : events) {
    switch (e.kind) {
      case Kind::Down: HandleDown(e.position); break;
      case Kind::Move: HandleMove(e.position); break;
      case Kind::Up: HandleUp(e.position); break;
      case Kind::FocusLost:
        if (pressed_) Release(false);
        break;
      case Kind::Scroll: HandleScroll(e.position, e.delta); break;
    }
  }
}

bool EventSystem::IsRaycastTarget(const Graphic& graphic, Vector2 screen) {
  if (!graphic.raycastTarget || !graphic.isActiveAndEnabled()) return false;
  const RectTransform* rt = graphic.rectTransform();
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rt, screen, &local)) return false;
  if (!graphic.Raycast(local)) return false;
  if (auto clip = RectMask2D::ClipRectFor(graphic.gameObject())) {
    if (!clip->Contains(ScreenToWorld(screen))) return false;
  }
  return CanvasGroup::BlocksRaycasts(graphic.gameObject());
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
  std::vector<Hit> hits;
  // The bars beside the canvas are not part of the screen: whatever reaches past its edge is not
  // there to be pressed.
  if (!Engine::HasCurrent() || !Canvas::OnScreen(screen)) return {};
  // The canvases the drawer draws, in the same order: a nested canvas is part of its parent's tree.
  const std::vector<Canvas*> canvases = Canvas::RootCanvases();
  const Vector2 world = ScreenToWorld(screen);
  for (size_t i = 0; i < canvases.size(); ++i) {
    int depth = 0;
    // A nested canvas under groups or masks of its own parents is gated by them too.
    GameObject* root = canvases[i]->gameObject();
    Gates above;
    if (GameObject* parent = root->parent()) {
      above.blocks = CanvasGroup::BlocksRaycasts(parent);
      above.clip = RectMask2D::ClipRectFor(parent);
    }
    Collect(root, screen, world, above, canvases[i]->sortingOrder, i, depth, hits);
  }
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    if (a.canvasIndex != b.canvasIndex) return a.canvasIndex > b.canvasIndex;
    return a.result.depth > b.result.depth;
  });
  std::vector<RaycastResult> out;
  out.reserve(hits.size());
  for (auto& h : hits) out.push_back(h.result);
  return out;
}

RaycastResult EventSystem::Raycast(Vector2 screen) const {
  auto all = RaycastAll(screen);
  return all.empty() ? RaycastResult{} : all.front();
}

void EventSystem::UpdatePosition(Vector2 screen) {
  data_.delta = screen - data_.position;
  data_.position = screen;
  data_.pointerCurrentRaycast = Raycast(screen);
  Input::SetPointer(screen, pressed_);
}

void EventSystem::HandleDown(Vector2 screen) {
  // A down without the up of the last press (a lost event): end that press first, without a click.
  if (pressed_) Release(false);
  data_.Reset();
  UpdatePosition(screen);
  data_.delta = {};
  data_.pressPosition = screen;
  data_.pointerPressRaycast = data_.pointerCurrentRaycast;
  data_.eligibleForClick = true;
  data_.useDragThreshold = true;
  data_.dragging = false;
  pressed_ = true;
  Input::SetPointer(screen, true);

  GameObject* target = data_.pointerCurrentRaycast.gameObject.Get();
  data_.rawPointerPress.Reset(target);
  GameObject* press = GetEventHandler<IPointerDownHandler>(target);
  if (press) Execute(press, data_, &IPointerDownHandler::OnPointerDown);
  // An object that only takes clicks still owns the press, so the click can be matched on the up.
  else press = GetEventHandler<IPointerClickHandler>(target);
  data_.pointerPress.Reset(press);

  GameObject* drag = GetEventHandler<IDragHandler>(target);
  data_.pointerDrag.Reset(drag);
  if (drag) Execute(drag, data_, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::HandleMove(Vector2 screen) {
  UpdatePosition(screen);
  if (!pressed_) return;
  GameObject* drag = data_.pointerDrag.Get();
  if (!drag) return;
  if (!data_.dragging) {
    // Without the threshold (sliders) the first real movement starts the drag.
    bool start = data_.useDragThreshold ? Vector2::Distance(data_.pressPosition, screen) >= dragThreshold
                                        : !(data_.delta == Vector2{});
    if (!start) return;
    Execute(drag, data_, &IBeginDragHandler::OnBeginDrag);
    data_.dragging = true;
  }
  // A drag taken over by another object (a list scrolled from one of its buttons) ends the press
  // on the button: it gets its up now and no click.
  GameObject* press = data_.pointerPress.Get();
  if (press != drag) {
    if (press) Execute(press, data_, &IPointerUpHandler::OnPointerUp);
    data_.eligibleForClick = false;
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
  }
  Execute(drag, data_, &IDragHandler::OnDrag);
}

void EventSystem::HandleUp(Vector2 screen) {
  // The finger lifts where it last was; a lift elsewhere counts as a move there first, so a
  // drag ends at the lift point.
  if (pressed_ && !(screen == data_.position)) HandleMove(screen);
  else UpdatePosition(screen);
  if (pressed_) Release(true);
}

void EventSystem::HandleScroll(Vector2 screen, Vector2 delta) const {
  // A wheel event of its own: a press or drag in progress keeps its state untouched.
  PointerEventData scroll;
  scroll.position = screen;
  scroll.scrollDelta = delta;
  scroll.pointerCurrentRaycast = Raycast(screen);
  Execute(GetEventHandler<IScrollHandler>(scroll.pointerCurrentRaycast.gameObject.Get()), scroll,
          &IScrollHandler::OnScroll);
}

void EventSystem::Release(bool allowClick) {
  GameObject* press = data_.pointerPress.Get();
  pressed_ = false;
  Input::SetPointer(data_.position, false);
  if (press) Execute(press, data_, &IPointerUpHandler::OnPointerUp);
  if (allowClick && press && data_.eligibleForClick) {
    GameObject* over = GetEventHandler<IPointerClickHandler>(data_.pointerCurrentRaycast.gameObject.Get());
    if (over == press) {
      ++data_.clickCount;
      Execute(press, data_, &IPointerClickHandler::OnPointerClick);
    }
  }
  if (data_.dragging) {
    if (GameObject* drag = data_.pointerDrag.Get()) Execute(drag, data_, &IEndDragHandler::OnEndDrag);
  }
  data_.eligibleForClick = false;
  data_.dragging = false;
  data_.pointerPress.Reset();
  data_.rawPointerPress.Reset();
  data_.pointerDrag.Reset();
}

}  // namespace engine
