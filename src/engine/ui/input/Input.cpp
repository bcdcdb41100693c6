// The polled key and pointer state, kept per frame.
#include "engine/ui/input/Input.h"

#include <vector>

#include "engine/core/ProcessState.h"

namespace engine {
namespace {
struct InputState {
  std::vector<KeyCode> queued;
  std::vector<KeyCode> down;  // this frame
  Vector2 pointer;
  bool pressed = false;
  bool wentDown = false;
  bool wentUp = false;
  int holds = 0;
};
// Counts Resets, so a hold taken before one does not let go of a hold taken after it.
unsigned resets = 0;
void Clear(InputState& state) {
  state = InputState{};
  ++resets;
}
InputState& State() {
  static ProcessLocal<InputState> state(Clear);
  return *state;
}
bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
  for (KeyCode k : keys) {
    if (k == key) return true;
  }
  return false;
}
}  // namespace

void Input::QueueKeyDown(KeyCode key) { State().queued.push_back(key); }

bool Input::GetKeyDown(KeyCode key) { return State().holds == 0 && HeldKeyDown(key); }

bool Input::HeldKeyDown(KeyCode key) {
  const auto& down = State().down;
  if (Contains(down, key)) return true;
  return key == KeyCode::Escape && Contains(down, KeyCode::Back);
}

Registration Input::HoldKeys() {
  ++State().holds;
  // A Reset in between (a new engine) has already let go of every hold.
  return Registration([generation = resets] {
    if (generation == resets && State().holds > 0) --State().holds;
  });
}

bool Input::KeysHeld() { return State().holds > 0; }

Vector2 Input::PointerPosition() { return State().pointer; }
bool Input::PointerPressed() { return State().pressed; }
bool Input::PointerWentDown() { return State().wentDown; }
bool Input::PointerWentUp() { return State().wentUp; }

void Input::BeginFrame() {
  InputState& s = State();
  s.down = std::move(s.queued);
  s.queued.clear();
  s.wentDown = false;
  s.wentUp = false;
}

void Input::SetPointer(Vector2 position, bool pressed) {
  InputState& s = State();
  s.pointer = position;
  if (pressed && !s.pressed) s.wentDown = true;
  if (!pressed && s.pressed) s.wentUp = true;
  s.pressed = pressed;
}

void Input::Reset() { Clear(State()); }

}  // namespace engine
