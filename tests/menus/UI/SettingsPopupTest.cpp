// The settings popup with the sound manager: switches that show the saved state without a slide
// and change it when tapped, and the two privacy buttons, which open the one page only on a
// plain host name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/platform/Browser.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Sound/SoundManager.h"
#include "framework/UI/ToggleSlider.h"
#include "menus/UI/SettingsPopup.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using Tamsk::SoundManager;
using Tamsk::ToggleSlider;
using SoundType = Tamsk::SoundManager::SoundType;
using testing::ElementsAre;
using testing::IsEmpty;

// Builds a sound manager, a popup manager and the settings popup with its two switches and two
// buttons, then lets the tests work it by tapping canvas points. A tap goes through a switch's own
// button to its slider, and the tests read the outcome from the sound manager, the handle's place,
// the browser's list of opened pages and the captured log. The popup is registered as "settings"
// and stays inactive until Open shows it.
class SettingsPopupTest : public input_test::InputTest {
 protected:
  SettingsPopupTest() {
    // Chosen before the sound manager exists, so the tests need no audio device.
    engine::AudioSystem::UseNullBackend();
    // The list of opened pages is shared between tests, so it is cleared here and again in the
    // destructor.
    engine::Browser::ClearOpened();
    sounds = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    popups = GameObject::Create("PopupManager")->AddComponent<Tamsk::PopupManager>();
    GameObject* o = Box("settings", canvas, 0, 0, 1080, 1920, false);
    o->AddComponent<engine::CanvasGroup>();
    popup = o->AddComponent<Vellum::SettingsPopup>();
    popup->privacyPolicyHost = "www.example.com";
    popup->musicToggle = Switch(o, "musicToggle", 100);
    popup->soundToggle = Switch(o, "soundToggle", 300);
    popup->privacyPolicyButton = Box("privacyPolicyButton", o, 100, 500, 400, 100)->AddComponent<engine::Button>();
    popup->dataPrivacyButton = Box("dataPrivacyButton", o, 100, 700, 400, 100)->AddComponent<engine::Button>();
    o->SetActive(false);
    popups->popupInfos.push_back({"settings", popup});
    Frames(1);
  }
  ~SettingsPopupTest() override { engine::Browser::ClearOpened(); }

  // A 200x100 switch at (100, y) that slides over a fifth of a second when tapped.
  static ToggleSlider* Switch(GameObject* parent, const std::string& name, float y) {
    GameObject* track = Box(name, parent, 100, y, 200, 100);
    auto* slider = track->AddComponent<ToggleSlider>();
    slider->handleAnimSpeed = 0.2f;
    GameObject* area = engine::CreateUIObject("handleSlideArea", track);
    // The handle travels the width of this area around its middle: 40 units give -20 for off and
    // 20 for on, the values the tests expect from HandleX.
    Rt(area)->SetSizeDelta({40, 100});
    slider->handleSlideArea = Rt(area);
    slider->handle = Rt(engine::CreateUIObject("handle", track));
    track->AddComponent<engine::Button>()->onClick.AddPersistent(slider, &ToggleSlider::Toggle);
    return slider;
  }
  void Open() {
    popups->Show("settings");
    Frames(1);
  }
  float HandleX(ToggleSlider* s) const { return s->handle->anchoredPosition().x; }

  SoundManager* sounds = nullptr;
  Tamsk::PopupManager* popups = nullptr;
  Vellum::SettingsPopup* popup = nullptr;
  engine::LogCapture log;
};

TEST_F(SettingsPopupTest, OpeningWithMusicOffShowsItsSwitchOffWithoutASlideAndMusicStaysOff) {
  sounds->SetSoundTypeOnOff(SoundType::Music, false);
  Open();
  EXPECT_FALSE(popup->musicToggle->IsOn);
  EXPECT_FLOAT_EQ(HandleX(popup->musicToggle.Get()), -20);
  // Only one frame has passed since the popup was shown, too short for the 0.2 second slide, so
  // the switch must have been placed at once. The checks on the sound manager below make sure that
  // placing it did not change the saved state.
  EXPECT_FALSE(popup->musicToggle->IsHandleAnimating());
  EXPECT_TRUE(popup->soundToggle->IsOn);
  EXPECT_FLOAT_EQ(HandleX(popup->soundToggle.Get()), 20);
  EXPECT_FALSE(sounds->IsMusicOn());
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
}

TEST_F(SettingsPopupTest, TappingTheSwitchesTurnsMusicAndSoundEffectsOffAndOn) {
  Open();
  // The middle of the music switch, which spans 100 to 300 across and 100 to 200 down. The sound
  // switch lies 200 units lower.
  Tap(200, 150);  // music
  EXPECT_FALSE(sounds->IsMusicOn());
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
  Tap(200, 350);  // sound effects
  EXPECT_FALSE(sounds->IsSoundEffectsOn());
  // Lets the slide finish before the handle's place is read.
  Frames(15);
  EXPECT_FLOAT_EQ(HandleX(popup->musicToggle.Get()), -20);
  Tap(200, 150);
  EXPECT_TRUE(sounds->IsMusicOn());

  // Closed and opened again: the switches keep their place and are bound once, not twice.
  popup->Hide(true);
  Frames(30);
  Open();
  // Sound effects were left off before the popup closed, so this one tap must turn them on, in the
  // manager and on the switch alike.
  Tap(200, 350);
  EXPECT_TRUE(sounds->IsSoundEffectsOn());
  EXPECT_TRUE(popup->soundToggle->IsOn);
}

TEST_F(SettingsPopupTest, BothButtonsOpenThePrivacyPolicyPage) {
  Open();
  Tap(300, 550);
  Tap(300, 750);
  EXPECT_THAT(engine::Browser::Opened(),
              ElementsAre("https://www.example.com/privacy-policy/", "https://www.example.com/privacy-policy/"));
}

// The refused hosts include ones with a path and query, a space, a scheme, a port, a user name and
// a leading hyphen. Each is tried both on the function that builds the address and through a tap
// on the button.
TEST_F(SettingsPopupTest, AHostThatIsNotAPlainHostNameOpensNothingAndLogsAnError) {
  EXPECT_EQ(Vellum::SettingsPopup::PrivacyPolicyUrl("studio.example.org"),
            "https://studio.example.org/privacy-policy/");
  Open();
  for (const char* host : {"", "evil.example.com/phish?", "example.com; rm -rf ~", "file:///etc", "a b.com",
                           "example.com:8080", "user@example.com", "https://example.com", "-x.com"}) {
    EXPECT_EQ(Vellum::SettingsPopup::PrivacyPolicyUrl(host), "") << host;
    popup->privacyPolicyHost = host;
    // Cleared for each host, so the count of 1 belongs to this tap alone.
    log.Clear();
    Tap(300, 550);
    EXPECT_EQ(log.Count(LogLevel::Error, "[SettingsPopup] The privacy-policy host"), 1) << host;
  }
  EXPECT_THAT(engine::Browser::Opened(), IsEmpty());
}

}  // namespace
