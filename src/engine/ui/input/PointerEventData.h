// What a pointer handler learns about the press it is part of: where the pointer is, where it went
// down, what it hit and which objects hold the press and the drag.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/canvas/Math2D.h"

namespace engine {

class GameObject;
class Graphic;

// A graphic under the pointer; an empty result (no gameObject) when nothing was hit.
struct RaycastResult {
  Ref<GameObject> gameObject;
  Ref<Graphic> graphic;
  Vector2 screenPosition;  // canvas units, origin top-left, y down
  int sortingOrder = 0;    // of the canvas the graphic is drawn on
  int depth = 0;           // draw order within that canvas; larger is on top
  bool isValid() const { return gameObject.Get() != nullptr; }
};

class PointerEventData {
 public:
  // Screen points are canvas units with the origin at the top-left and y down.
  Vector2 position;
  Vector2 delta;          // since the previous pointer event
  Vector2 pressPosition;  // where the current press went down
  // A scroll event's wheel turn in notches: y positive away from the player (towards the top of
  // a list), x positive to the right.
  Vector2 scrollDelta;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;

  // The object that took the press (nearest down or click handler); it also gets the up.
  Ref<GameObject> pointerPress;
  // The graphic's object the press went down on, whatever handled it.
  Ref<GameObject> rawPointerPress;
  // The object that takes the drag (nearest drag handler), set from the press on.
  Ref<GameObject> pointerDrag;

  bool dragging = false;
  // Cleared when the press stops being a tap (a drag took it over, focus was lost).
  bool eligibleForClick = false;
  // A handler of the potential drag may switch the threshold off to follow the pointer at once.
  bool useDragThreshold = true;
  int clickCount = 0;

  // Lets a handler tell the others it has dealt with the event.
  void Use() { used_ = true; }
  bool used() const { return used_; }
  void Reset() { used_ = false; }

 private:
  bool used_ = false;
};

}  // namespace engine
