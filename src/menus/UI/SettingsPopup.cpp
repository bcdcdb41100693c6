// The settings popup's bindings: switches to the sound manager, buttons to the privacy page.
#include "menus/UI/SettingsPopup.h"

#include "engine/core/Log.h"
#include "engine/io/Text.h"
#include "engine/ui/platform/Browser.h"
#include "framework/Sound/SoundManager.h"

namespace Vellum {

using Tamsk::SoundManager;

// Ties the popup's switches to the sound manager and its two buttons to one web page. Listeners
// exist only between OnEnable and OnDisable, while Start copies the saved sound state into the
// switches once. The page address is built here from the configured host, and an empty result is
// the sign that the host was refused.
std::string SettingsPopup::PrivacyPolicyUrl(const std::string& host) {
  if (!engine::Browser::IsPlainHostName(host)) return {};
  return "https://" + host + PrivacyPolicyPath;
}

// Each control is optional, and one that is not set is skipped without affecting the others.
void SettingsPopup::OnEnable() {
  if (engine::Button* button = dataPrivacyButton.Get()) {
    listeners_.Add(button->onClick, this, &SettingsPopup::DataPrivacyHandler);
  }
  if (engine::Button* button = privacyPolicyButton.Get()) {
    listeners_.Add(button->onClick, this, &SettingsPopup::PrivacyPolicyHandler);
  }
  if (Tamsk::ToggleSlider* toggle = musicToggle.Get()) {
    listeners_.Add(toggle->OnValueChanged, this, &SettingsPopup::OnMusicValueChanged);
  }
  if (Tamsk::ToggleSlider* toggle = soundToggle.Get()) {
    listeners_.Add(toggle->OnValueChanged, this, &SettingsPopup::OnSoundEffectsValueChanged);
  }
}

// Dropping the listeners here keeps a popup that is enabled again from handling one click or
// change twice.
void SettingsPopup::OnDisable() { listeners_.Clear(); }

void SettingsPopup::Start() {
  // Without a sound manager both switches show on, and the change handlers then do nothing.
  SoundManager* sounds = SoundManager::TryInstance();
  // The switches show the saved state without sliding; the change events they raise reach the
  // handlers, and the sound manager ignores a value it already has.
  if (Tamsk::ToggleSlider* toggle = musicToggle.Get()) toggle->SetToggle(sounds ? sounds->IsMusicOn() : true, false);
  if (Tamsk::ToggleSlider* toggle = soundToggle.Get()) {
    toggle->SetToggle(sounds ? sounds->IsSoundEffectsOn() : true, false);
  }
}

void SettingsPopup::OnMusicValueChanged(bool isOn) {
  if (SoundManager* sounds = SoundManager::TryInstance()) sounds->SetSoundTypeOnOff(SoundManager::SoundType::Music, isOn);
}

void SettingsPopup::OnSoundEffectsValueChanged(bool isOn) {
  if (SoundManager* sounds = SoundManager::TryInstance()) {
    sounds->SetSoundTypeOnOff(SoundManager::SoundType::SoundEffect, isOn);
  }
}

void SettingsPopup::DataPrivacyHandler() { OpenPrivacyPolicy(); }
void SettingsPopup::PrivacyPolicyHandler() { OpenPrivacyPolicy(); }

void SettingsPopup::OpenPrivacyPolicy() {
  // Host and path are joined on every click, so a changed privacyPolicyHost takes effect at the
  // next press.
  const std::string url = PrivacyPolicyUrl(privacyPolicyHost);
  if (url.empty()) {
    engine::Log::Error("[SettingsPopup] The privacy-policy host " + engine::Text::Quote(privacyPolicyHost) +
                       " is not a plain host name; nothing was opened.");
    return;
  }
  engine::Browser::OpenURL(url, "[SettingsPopup]");
}

}  // namespace Vellum
