// The screen-view reporting of "Main_Grid": a monitor on every screen and popup, one on every
// button and toggle inside them, the controller that knows them all, and the banner screens.
#pragma once

namespace Tamsk {
class PopupManager;
class ScreenManager;
}  // namespace Tamsk

namespace app {

// Runs after the screens and popups are built and listed with their managers.
void WireScreenAnalytics(Tamsk::ScreenManager& screens, Tamsk::PopupManager& popups);

}  // namespace app
