// Polled input: keys that went down this frame (the back key above all) and the pointer's state,
// for components that ask instead of handling events. The app and replays feed it; the event
// system turns the queued keys into this frame's keys at the start of each frame's input phase.
#pragma once

#include "engine/core/Registration.h"
#include "engine/ui/canvas/Math2D.h"

namespace engine {

// Escape on a keyboard; Back is the platform's back key (a phone's back button or gesture).
enum class KeyCode { Escape, Back };

class Input {
 public:
  // Queues a key press; it reads as down during the next input phase's frame only.
  static void QueueKeyDown(KeyCode key);
  // The platform back key reads as Escape too, as games poll Escape for "back".
  static bool GetKeyDown(KeyCode key);
  // Escape or the platform back key went down this frame.
  static bool BackPressed() { return GetKeyDown(KeyCode::Escape); }

  // A modal layer drawn over everything (an advertisement) holds the keys while the returned
  // owner lives: GetKeyDown reads false for the screens and popups behind it, so the back key
  // closes nothing there, and the holder reads the keys through HeldKeyDown.
  [[nodiscard]] static Registration HoldKeys();
  static bool KeysHeld();
  // What GetKeyDown would answer without a hold.
  static bool HeldKeyDown(KeyCode key);

  // The pointer as the event system last dispatched it (canvas units, origin top-left, y down).
  static Vector2 PointerPosition();
  static bool PointerPressed();
  // A press began / ended during this frame's dispatch.
  static bool PointerWentDown();
  static bool PointerWentUp();

  // Frame plumbing, called by the event system.
  static void BeginFrame();
  static void SetPointer(Vector2 position, bool pressed);
  // Forgets everything, queued keys included (a new engine, a test).
  static void Reset();
};

}  // namespace engine
