// The popup "settings": the music and sound switches, the two privacy buttons and the version.
#pragma once

// Built from the popup pieces every popup of the scene shares.
#include "app/scenes/PopupsLayout.h"

namespace app {

// Named after the popup's fields: `musicToggle`, `soundToggle` (each a switch with its handle
// "handle" and labels "onText", "offText"), `dataPrivacyButton`, `privacyPolicyButton`, and the
// corner `closeButton`. The privacy host comes from the "privacy_policy_host" setting.
Tamsk::Popup* BuildSettingsPopup(engine::GameObject* parent);

}  // namespace app
