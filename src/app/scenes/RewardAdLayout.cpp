// Layout of the rewarded-video button and of "reward_ad_granted" in the 1080x1920 reference units.
#include "app/scenes/RewardAdLayout.h"

#include <cmath>
#include <string>

#include "app/scenes/PopupsLayout.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/UIAnimation.h"
#include "game/UI/UiKit.h"
#include "menus/UI/RewardAdButton.h"
#include "menus/UI/RewardAdGrantedPopup.h"
#include "sdk/common/SdkSettings.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using Vellum::UiKit;

// Rewards from videos wear the bonus words' violet, so a player learns what the colour pays.
const Color kVideo = Color::FromBytes(124, 92, 240);
const Color kVideoDark = Color::FromBytes(88, 60, 196);
constexpr float kGlowTurnSeconds = 14;
// The test mode grants coins without a video; a tester switches it on in the settings file.
constexpr const char* kTestModeSetting = "reward_ad_test_mode";
constexpr int kTestModeCoins = 50;

// Soft rays turning slowly behind the coin.
void Glow(GameObject* parent, float y) {
  GameObject* glow = UiKit::TopCentred("glow", parent, 0, y, 440, 440);
  UiKit::Circle(UiKit::Stretched("halo", glow, 50, 50, 50, 50), Color(1, 0.86f, 0.35f, 0.35f));
  GameObject* rays = UiKit::Stretched("rays", glow);
  for (int i = 0; i < 6; ++i) {
    GameObject* ray = UiKit::Centred("ray", rays, 0, 0, 440, 50);
    UiKit::Rt(ray)->SetLocalRotation(30.0f * static_cast<float>(i));
    UiKit::Fill(ray, Color(1, 0.8f, 0.25f, 0.22f), 25);
  }
  auto* spin = rays->AddComponent<Tamsk::UIAnimation>();
  spin->type = Tamsk::UIAnimation::Type::RotationZ;
  spin->fromValue = 0;
  spin->toValue = -360;
  spin->duration = kGlowTurnSeconds;
  spin->loopType = Tamsk::UIAnimation::LoopType::Repeat;
  spin->playOnStart = true;
}

// A small coin beside an amount.
void SmallCoin(GameObject* parent, float x, float size) { UiKit::Coin(UiKit::Centred("coin", parent, x, 0, size, size)); }

}  // namespace

GameObject* BuildRewardAdButton(GameObject* parent, bool wide) {
  const float w = wide ? 680 : 280, h = wide ? 150 : 104;
  GameObject* box = UiKit::Centred("showRewardAdButton", parent, 0, 0, w, h);
  engine::Button* button = UiKit::RaiseButton(box, kVideo, kVideoDark, h / 2);
  // One button both asks for the video and, in test mode, grants the test coins.
  auto* reward = box->AddComponent<Vellum::RewardAdButton>();
  reward->showRewardAdButton = button;
  reward->coinsToReward = kTestModeCoins;
  reward->testMode = sdk::SdkSettings::GetBool(kTestModeSetting, false);
  // The play mark in a white disc at the left end.
  const float disc = h - 26;
  GameObject* play = UiKit::Centred("playMark", box, -w / 2 + 13 + disc / 2, 0, disc, disc);
  UiKit::Circle(play, Color::White());
  UiKit::Label("playMarkText", UiKit::Stretched("triangle", play, disc * 0.12f, 0, 0, 0), "\u25b6", disc * 0.5f,
               kVideo);
  // Appended rather than "+" + text: GCC 12's -Wrestrict misreads that form at -O3.
  std::string amount = "+";
  amount += std::to_string(Vellum::RewardAdButton::VideoRewardCoins);
  if (wide) {
    // The label beside the play mark, and what it pays on a tag over the button's corner.
    GameObject* label = UiKit::Stretched("label", box, disc + 26, 0, 20, 0);
    UiKit::Label("labelText", label, "WATCH VIDEO", 50, Color::White(), true, engine::TextAnchor::MiddleCenter);
    GameObject* tag = engine::CreateUIObject("reward", box);
    UiKit::Rt(tag)->SetAnchors({1, 1}, {1, 1});
    UiKit::Rt(tag)->SetSizeDelta({176, 70});
    UiKit::Rt(tag)->SetAnchoredPosition({-70, 4});
    UiKit::Fill(UiKit::Stretched("shadow", tag, -2, -6, -2, 2), UiKit::Shadow(), 35);
    UiKit::Fill(UiKit::Stretched("face", tag), UiKit::Amber(), 35);
    UiKit::Label("rewardText", UiKit::Stretched("amount", tag, 8, 0, 66, 0), amount, 38, Color::White());
    SmallCoin(tag, 52, 48);
  } else {
    GameObject* pay = UiKit::Stretched("reward", box, disc + 14, 0, 0, 0);
    UiKit::Label("rewardText", UiKit::Stretched("amount", pay, 0, 0, 62, 0), amount, 42, Color::White(), true,
                 engine::TextAnchor::MiddleCenter);
    GameObject* coin = engine::CreateUIObject("coinSlot", pay);
    UiKit::Rt(coin)->SetAnchors({1, 0.5f}, {1, 0.5f});
    UiKit::Rt(coin)->SetSizeDelta({0, 0});
    UiKit::Rt(coin)->SetAnchoredPosition({-38, 0});
    SmallCoin(coin, 0, 46);
  }
  return box;
}

GameObject* BuildGameScreenRewardAdButton(GameObject* screen, float topBarHeight) {
  // The coin counter's pill is 300 wide, 44 from the right edge; this sits 24 to its left.
  constexpr float kCounterRight = 44, kCounterWidth = 300, kGap = 24;
  GameObject* slot = engine::CreateUIObject("rewardAdSlot", screen);
  UiKit::Rt(slot)->SetAnchors({1, 1}, {1, 1});
  UiKit::Rt(slot)->SetSizeDelta({0, 0});
  UiKit::Rt(slot)->SetAnchoredPosition({-(kCounterRight + kCounterWidth + kGap + 140), -topBarHeight / 2});
  return BuildRewardAdButton(slot, false);
}

Tamsk::Popup* BuildRewardAdGrantedPopup(GameObject* parent) {
  auto* popup = PopupRoot<Vellum::RewardAdGrantedPopup>(parent, "reward_ad_granted");
  GameObject* container = Panel(popup, 1040, 20, kVideo, "FREE COINS!");

  Glow(container, 190);
  GameObject* coin = UiKit::TopCentred("coinMarker", container, 0, 300, 220, 220);
  UiKit::Coin(coin);
  popup->coinMarker = UiKit::Rt(coin);

  GameObject* amount = UiKit::TopCentred("coinsRewarded", container, 0, 560, 700, 110);
  popup->coinsRewardedText = UiKit::Label("coinsRewardedText", amount, "", 96, UiKit::Ink());
  GameObject* thanks = UiKit::TopCentred("thanks", container, 0, 672, 700, 60);
  UiKit::Label("thanksText", thanks, "Thanks for watching!", 42, UiKit::InkSoft(), false);

  ActionButton(container, "claimButton", "CLAIM")
      ->onClick.AddPersistent(popup, &Vellum::RewardAdGrantedPopup::OnClaimButtonClicked);
  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace app
