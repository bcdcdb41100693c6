// Layout of the rewarded-video button and of "reward_ad_granted" in the 1080x1920 reference units.
#include "app/scenes/RewardAdLayout.h"

#include <cmath>
#include <string>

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
const Color kVideo = UiKit::Violet();
const Color kVideoDark = Color::FromBytes(88, 60, 196);
constexpr float kGlowTurnSeconds = 14;
// The small pill beside the coin counter is as wide as the counter; the wide one is the popups'.
constexpr float kPillWidth = 300, kPillHeight = 104;
constexpr float kWideWidth = 680, kWideHeight = 150;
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

// What a video pays, "+100" and a coin, kept together in the middle of box with a gap between
// them whatever the amount's width.
void Payout(GameObject* box, const std::string& amount, float textSize, float coinSize, float gap) {
  UiKit::CentredRow(box, gap);
  UiKit::AddText(UiKit::Centred("rewardText", box, 0, 0, 0, textSize * 1.3f), amount, textSize, Color::White());
  GameObject* coin = UiKit::Centred("coin", box, 0, 0, coinSize, coinSize);
  UiKit::FixedWidth(coin, coinSize);
  UiKit::Coin(coin);
}

}  // namespace

GameObject* BuildRewardAdButton(GameObject* parent, bool wide) {
  const float w = wide ? kWideWidth : kPillWidth, h = wide ? kWideHeight : kPillHeight;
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
    UiKit::Rt(tag)->SetSizeDelta({200, 70});
    UiKit::Rt(tag)->SetAnchoredPosition({-70, 4});
    UiKit::Fill(UiKit::Stretched("shadow", tag, -2, -6, -2, 2), UiKit::Shadow(), 35);
    UiKit::Fill(UiKit::Stretched("face", tag), UiKit::Amber(), 35);
    Payout(UiKit::Stretched("amount", tag), amount, 36, 48, 10);
  } else {
    // Between the play mark and the pill's right end, as far in as the mark is from the left.
    Payout(UiKit::Stretched("reward", box, 13 + disc + 8, 0, 13, 0), amount, 40, 46, 12);
  }
  return box;
}

GameObject* BuildGameScreenRewardAdButton(GameObject* screen, float topBarHeight) {
  // The coin counter's pill is 300 wide, 44 from the right edge; this sits 24 to its left.
  constexpr float kCounterRight = 44, kCounterWidth = 300, kGap = 24;
  GameObject* slot = engine::CreateUIObject("rewardAdSlot", screen);
  UiKit::Rt(slot)->SetAnchors({1, 1}, {1, 1});
  UiKit::Rt(slot)->SetSizeDelta({0, 0});
  UiKit::Rt(slot)->SetAnchoredPosition({-(kCounterRight + kCounterWidth + kGap + kPillWidth / 2), -topBarHeight / 2});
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
