// Pointer input for the canvases: raw pointer events are queued, then in the frame's input phase
// hit-tested topmost-first against the graphics and dispatched to the nearest handlers up the tree.
// A press belongs to the object that took the down: the up and the drag go there wherever the
// pointer has moved, and a click fires only when the pointer lifts over that same handler.
// Losing focus ends a press as a release with no click: the player never lifted the finger over
// anything, and a surprise action (a purchase, a level skipped) is worse than a lost tap.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Registration.h"
#include "engine/ui/input/PointerEventData.h"
#include "engine/ui/input/PointerHandlers.h"

namespace engine {

class Graphic;

class EventSystem {
 public:
  // Makes a fresh event system current for the engine, in place of the one installed before: its
  // queue (and the polled Input state) is dispatched in every frame's input phase, and it lives as
  // long as the engine. Feeders that run in the same phase (the window's event pump, a replay)
  // should be hooked in before it so their events count in that frame.
  static EventSystem& Install(Engine& engine);
  // The installed event system, or null (none installed, or its engine is gone).
  static EventSystem* Current();

  // Raw pointer events in screen points (canvas units, origin top-left, y down).
  void PointerDown(Vector2 screen);
  void PointerMove(Vector2 screen);
  void PointerUp(Vector2 screen);
  void FocusLost();
  // A mouse wheel turned by delta notches (see PointerEventData::scrollDelta) with the pointer at
  // screen; it goes to the nearest scroll handler up the tree from what is under the pointer.
  void Scroll(Vector2 screen, Vector2 delta);
  size_t QueuedCount() const { return queue_.size(); }
  // Runs the queue now; the input phase calls it.
  void DispatchQueued();

  // Graphics under a screen point, topmost first: canvases by sorting order, and within a canvas
  // later siblings and children above their parents. Colour and alpha play no part, and a point
  // off the screen (in the bars beside the canvas) hits nothing.
  std::vector<RaycastResult> RaycastAll(Vector2 screen) const;
  RaycastResult Raycast(Vector2 screen) const;
  // Whether this graphic takes a hit at the point (active, enabled, raycast target, not behind a
  // canvas group that lets rays through, inside its clip and its own shape).
  static bool IsRaycastTarget(const Graphic& graphic, Vector2 screen);

  // Distance in canvas units the pointer must travel from the press before a drag begins.
  float dragThreshold = 10;
  const PointerEventData& Pointer() const { return data_; }
  bool IsPointerPressed() const { return pressed_; }

  // The nearest object from object up the tree with an enabled component implementing H.
  template <class H>
  static GameObject* GetEventHandler(GameObject* object);
  // Calls fn on every enabled component of object implementing H; false when none did.
  template <class H>
  static bool Execute(GameObject* object, PointerEventData& data, void (H::*fn)(PointerEventData&));

 private:
  enum class Kind { Down, Move, Up, FocusLost, Scroll };
  struct RawEvent {
    Kind kind;
    Vector2 position;
    Vector2 delta = {};  // Scroll only
  };
  EventSystem() = default;
  void HandleDown(Vector2 screen);
  void HandleMove(Vector2 screen);
  void HandleUp(Vector2 screen);
  void HandleScroll(Vector2 screen, Vector2 delta) const;
  void Release(bool allowClick);
  void UpdatePosition(Vector2 screen);

  std::vector<RawEvent> queue_;
  PointerEventData data_;
  bool pressed_ = false;
  Registration slot_;
  Registration hook_;
};

template <class H>
GameObject* EventSystem::GetEventHandler(GameObject* object) {
  for (GameObject* o = object; o; o = o->parent()) {
    for (const auto& c : o->Components()) {
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return o;
    }
  }
  return nullptr;
}

template <class H>
bool EventSystem::Execute(GameObject* object, PointerEventData& data, void (H::*fn)(PointerEventData&)) {
  if (!object) return false;
  // A handler may add or remove components while we go, so walk a snapshot of handles.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->Components()) {
    if (dynamic_cast<H*>(c.get())) targets.emplace_back(c.get());
  }
  bool handled = false;
  for (auto& ref : targets) {
    Component* c = ref.Get();
    if (!c || !c->isActiveAndEnabled()) continue;
    H* handler = dynamic_cast<H*>(c);
    Engine::Guard(c, "pointer event", [&] { (handler->*fn)(data); });
    handled = true;
  }
  return handled;
}

}  // namespace engine
