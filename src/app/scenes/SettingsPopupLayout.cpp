// Layout of "settings" in the 1080x1920 reference units: two switch rows with their icons, the
// privacy buttons under a divider, and the version at the foot of the panel.
#include "app/scenes/SettingsPopupLayout.h"

#include <string>

#include "engine/ui/widgets/Button.h"
#include "framework/UI/ToggleSlider.h"
#include "framework/UI/ToggleSliderHandle.h"
#include "game/UI/UiKit.h"
#include "menus/UI/SettingsPopup.h"
#include "sdk/common/SdkSettings.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Vellum::UiKit;

// The host of the privacy-policy page, and its placeholder until a real one is set.
constexpr const char* kPrivacyHostSetting = "privacy_policy_host";
constexpr const char* kPrivacyHostDefault = "www.example.com";

constexpr float kTrackWidth = 210, kTrackHeight = 100, kHandleSize = 84;
// The handle's centre stops this far from the track's centre, a small gap from the track's end.
constexpr float kHandleOffset = (kTrackWidth - kHandleSize) / 2 - 8;
constexpr float kSlideSeconds = 0.18f;

const Color kTrackOff = Color::FromBytes(196, 188, 170);
const Color kDivider = Color::FromBytes(232, 222, 198);

// A switch on the right of its row: the track takes the blended colour, the handle slides over
// the label of the other state.
Tamsk::ToggleSlider* Switch(GameObject* row, const char* name) {
  GameObject* o = engine::CreateUIObject(name, row);
  UiKit::Rt(o)->SetAnchors({1, 0.5f}, {1, 0.5f});
  UiKit::Rt(o)->SetPivot({1, 0.5f});
  UiKit::Rt(o)->SetSizeDelta({kTrackWidth, kTrackHeight});
  auto* slider = o->AddComponent<Tamsk::ToggleSlider>();
  slider->offset = kHandleOffset;
  slider->handleAnimSpeed = kSlideSeconds;
  slider->handleOnColor = UiKit::Leaf();
  slider->handleOffColor = kTrackOff;
  slider->handleColorGraphic = UiKit::Fill(o, kTrackOff, kTrackHeight / 2, true);

  GameObject* area = UiKit::Centred("handleSlideArea", o, 0, 0, 2 * kHandleOffset, kTrackHeight);
  slider->handleSlideArea = UiKit::Rt(area);
  slider->onText = UiKit::Label("onText", UiKit::Centred("onLabel", o, -46, 0, 90, 60), "ON", 34, Color::White());
  slider->offText =
      UiKit::Label("offText", UiKit::Centred("offLabel", o, 46, 0, 90, 60), "OFF", 34, Color::White());

  GameObject* handle = UiKit::Centred("handle", o, -kHandleOffset, 0, kHandleSize, kHandleSize);
  UiKit::Circle(UiKit::Centred("handleShadow", handle, 0, -5, kHandleSize, kHandleSize), UiKit::Shadow());
  engine::Image* knob = UiKit::Circle(UiKit::Stretched("knob", handle), Color::White(), true);
  handle->AddComponent<Tamsk::ToggleSliderHandle>();
  slider->handle = UiKit::Rt(handle);

  // A tap anywhere on the switch flips it; the knob darkens while pressed.
  UiKit::AddButton(o, knob)->onClick.AddPersistent(slider, &Tamsk::ToggleSlider::Toggle);
  return slider;
}

// A round badge for a row's icon.
GameObject* IconBadge(GameObject* row, Color colour) {
  GameObject* badge = UiKit::LeftCentred("icon", row, 0, 0, 108, 108);
  UiKit::Circle(badge, colour);
  return badge;
}

// A loudspeaker: the box and cone, and two sound waves.
void SpeakerIcon(GameObject* badge) {
  UiKit::Fill(UiKit::Centred("speakerBox", badge, -22, 0, 18, 28), Color::White(), 3);
  UiKit::Label("speakerCone", UiKit::Centred("cone", badge, -12, 0, 50, 64), "\u25c0", 52, Color::White());
  UiKit::Label("speakerWaves", UiKit::Centred("waves", badge, 22, 2, 50, 70), ")", 46, Color::White());
  UiKit::Label("speakerWavesOuter", UiKit::Centred("wavesOuter", badge, 34, 2, 50, 80), ")", 60, Color::White());
}

// One row: its icon, its name and its switch.
Tamsk::ToggleSlider* SwitchRow(GameObject* container, const char* name, const char* label, float y,
                               GameObject** badge) {
  GameObject* row = UiKit::TopCentred(std::string(name) + "Row", container, 0, y, 780, 130);
  *badge = IconBadge(row, UiKit::Leaf());
  GameObject* text = UiKit::Stretched("label", row, 136, 0, 226, 0);
  UiKit::Label("labelText", text, label, 52, UiKit::Ink(), true, TextAnchor::MiddleLeft);
  return Switch(row, name);
}

}  // namespace

Tamsk::Popup* BuildSettingsPopup(GameObject* parent) {
  auto* popup = PopupRoot<Vellum::SettingsPopup>(parent, "settings");
  popup->privacyPolicyHost = sdk::SdkSettings::GetString(kPrivacyHostSetting, kPrivacyHostDefault);
  GameObject* container = Panel(popup, 1060, 40, UiKit::Leaf(), "SETTINGS");

  GameObject* musicBadge = nullptr;
  GameObject* soundBadge = nullptr;
  popup->musicToggle = SwitchRow(container, "musicToggle", "Music", 230, &musicBadge);
  UiKit::Label("musicIcon", musicBadge, "\u266b", 64, Color::White());
  popup->soundToggle = SwitchRow(container, "soundToggle", "Sound effects", 390, &soundBadge);
  SpeakerIcon(soundBadge);

  UiKit::Fill(UiKit::TopCentred("divider", container, 0, 560, 760, 4), kDivider, 2);

  GameObject* policy = UiKit::TopCentred("privacyPolicyButton", container, 0, 610, 640, 130);
  popup->privacyPolicyButton = UiKit::RaiseButton(policy, UiKit::Amber(), UiKit::AmberDark(), 65);
  UiKit::Label("privacyPolicyButtonText", policy, "Privacy policy", 54, Color::White());

  GameObject* data = UiKit::TopCentred("dataPrivacyButton", container, 0, 784, 640, 120);
  popup->dataPrivacyButton = UiKit::RaiseButton(data, Color::White(), UiKit::CreamDark(), 60);
  UiKit::Label("dataPrivacyButtonText", data, "Data privacy", 50, UiKit::LeafDark());

  GameObject* version = UiKit::BottomCentred("version", container, 0, 44, 600, 60);
  UiKit::Label("versionText", version, "Word Wheel 1.0", 38, UiKit::InkSoft(), false);

  CloseOnClick(popup, CornerCloseButton(container));
  popup->gameObject()->SetActive(false);  // popups wait closed until they are opened
  return popup;
}

}  // namespace app
