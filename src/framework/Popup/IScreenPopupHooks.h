// The points where the screens and the popup manager hand over to the game's services (screen
// reports, level events, rating requests, the banner). The framework cannot see those services,
// so the app registers an implementation in engine::Slot<IScreenPopupHooks>; until then every
// hook does nothing.
#pragma once

#include <string>

namespace Tamsk {

class Screen;

class IScreenPopupHooks {
 public:
  virtual ~IScreenPopupHooks() = default;

  // Once per listed screen, on the screen manager's first frame, before the screen is first hidden.
  virtual void OnScreenInitialize(Screen& /*screen*/) {}
  // Last step of showing a screen: its transition has started and its banner step has run, and
  // the manager's showing event has not been raised yet.
  virtual void OnScreenShowing(Screen& /*screen*/) {}
  // The banner step: false first thing when any screen hides, true when a screen shows.
  virtual void OnScreenBanner(Screen& /*screen*/, bool /*isVisible*/) {}
  // First step of every popup opening by id, before the id is looked up, so it also runs for an
  // id that no popup is configured under.
  virtual void OnPopupOpening(const std::string& /*popupId*/) {}

  // What an empty slot answers: hooks that do nothing.
  static IScreenPopupHooks& SlotDefault();
};

}  // namespace Tamsk
