// Layout of "not_enough_coins" in the 1080x1920 reference units: a heap of coins, the reason,
// the ways to earn more with the video button, and the button that closes it.
#include "app/scenes/NotEnoughCoinsPopupLayout.h"

#include "app/scenes/RewardAdLayout.h"
#include "engine/ui/widgets/Button.h"
#include "game/UI/UiKit.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using engine::TextAnchor;
using Vellum::UiKit;

}  // namespace

Tamsk::Popup* BuildNotEnoughCoinsPopup(GameObject* parent) {
  Tamsk::Popup* popup = PopupRoot<Tamsk::Popup>(parent, "not_enough_coins");
  GameObject* container = Panel(popup, 1060, 40, UiKit::Amber(), "OUT OF COINS");

  // Three coins in a little heap, the middle one in front.
  GameObject* heap = UiKit::TopCentred("coins", container, 0, 210, 300, 170);
  for (float x : {-70.0f, 70.0f}) UiKit::Coin(UiKit::Centred("coin", heap, x, -12, 120, 120));
  UiKit::Coin(UiKit::Centred("coin", heap, 0, 12, 140, 140));

  GameObject* message = UiKit::TopCentred("message", container, 0, 400, 740, 70);
  UiKit::Label("messageText", message, "Not enough coins for this hint", 48, UiKit::Ink());
  GameObject* advice = UiKit::TopCentred("advice", container, 0, 474, 720, 110);
  engine::TextGraphic* adviceText =
      UiKit::Label("adviceText", advice, "Watch a short video for free coins, or find bonus words to earn more.", 40,
                   UiKit::InkSoft(), false, TextAnchor::UpperCenter);
  adviceText->wrap = true;
  adviceText->lineSpacing = 1.1f;

  GameObject* video = UiKit::BottomCentred("rewardAd", container, 0, 250, 680, 150);
  GameObject* videoButton = BuildRewardAdButton(video, true);
  UiKit::Rt(videoButton)->Stretch();
  // The video (or the test grant's popup) takes over from here: this popup steps aside.
  CloseOnClick(popup, videoButton->GetComponent<engine::Button>());

  GameObject* ok = UiKit::BottomCentred("okButton", container, 0, 70, 680, 120);
  CloseOnClick(popup, UiKit::RaiseButton(ok, Color::White(), UiKit::CreamDark(), 60));
  UiKit::Label("okButtonText", ok, "NOT NOW", 50, UiKit::LeafDark());
  CloseOnClick(popup, CornerCloseButton(container));
  popup->gameObject()->SetActive(false);
  return popup;
}

}  // namespace app
