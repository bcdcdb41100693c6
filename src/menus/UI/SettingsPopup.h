// The popup "settings": the music and sound-effect switches, bound to the sound manager that
// keeps both in the save file, and two buttons that open the privacy-policy page.
#pragma once

#include <string>

#include "engine/core/Listeners.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/Popup.h"
#include "framework/UI/ToggleSlider.h"

namespace Vellum {

class SettingsPopup : public Tamsk::Popup {
  ENGINE_COMPONENT(SettingsPopup)

 public:
  // The page's path on the privacy-policy host.
  static constexpr const char* PrivacyPolicyPath = "/privacy-policy/";

  SettingsPopup() = default;

  // --- scene values ---
  engine::Ref<Tamsk::ToggleSlider> musicToggle;
  engine::Ref<Tamsk::ToggleSlider> soundToggle;
  engine::Ref<engine::Button> dataPrivacyButton;
  engine::Ref<engine::Button> privacyPolicyButton;
  // The host the page lives on (the "privacy_policy_host" setting): a plain host name, or the
  // buttons open nothing.
  std::string privacyPolicyHost;

  void OnMusicValueChanged(bool isOn);
  void OnSoundEffectsValueChanged(bool isOn);
  void DataPrivacyHandler();
  void PrivacyPolicyHandler();

  // "https://" + host + PrivacyPolicyPath, or "" when the host is not a plain host name.
  static std::string PrivacyPolicyUrl(const std::string& host);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void OpenPrivacyPolicy();

  // The popup's own listeners, added while it is enabled.
  engine::Listeners listeners_;
};

}  // namespace Vellum
