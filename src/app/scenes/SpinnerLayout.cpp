// Layout of the prize wheel's popups in the 1080x1920 reference units: a festive panel with the
// wheel under a gold rim with lights, the pointer at the top, and the prize popups with light rays
// turning behind the prize.
#include "app/scenes/SpinnerLayout.h"

#include <string>
#include <vector>

#include "app/scenes/PopupsLayout.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/widgets/Button.h"
#include "framework/Popup/PopupManager.h"
#include "framework/UI/UIAnimation.h"
#include "game/UI/UiKit.h"
#include "menus/Spinner/SpinPopup.h"
#include "menus/Spinner/SpinRewardPopup.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/Spinner/SpinnerRewardX2Popup.h"
#include "menus/Spinner/SpinnerSectors.h"
#include "menus/Spinner/SpinnerWheelGraphic.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using Vellum::SpinnerController;
using Vellum::SpinnerRewardType;
using Vellum::SpinnerSector;
using Vellum::UiKit;

constexpr float kWheelSize = 800;  // the rim's outer edge
// Leaves (800 - 720) / 2 = 40 units of rim all round the face.
constexpr float kFaceSize = 720;   // the turning face inside the rim
// The wheel therefore covers 200 to 1000 below the container's top. The lines of text under it are
// placed from this value and kWheelSize, so they follow when either changes.
constexpr float kWheelTop = 200;   // below the panel's top: the pointer hangs from the header
// One light each 360 / 18 = 20 degrees. An even number keeps the two alternating colours from
// meeting where the circle closes.
constexpr int kLights = 18;
// The doubled prize's panel: its caption stands well clear of the button under it.
constexpr float kX2Height = 1040;


engine::RectTransform* Rt(GameObject* o) { return UiKit::Rt(o); }

// A sector's prize as the wheel writes it: the amount outward, the coin or the sale tag under it
// towards the hub; upright when the sector is under the pointer.
void SectorLabel(GameObject* face, const SpinnerSector& sector, int index) {
  // Sectors are 60 degrees apart, so index 2 sits at 120. The circle has room for six labels:
  // index 6 would land on index 0.
  const float angle = 60.0f * static_cast<float>(index);
  // The label's centre lies 720 * 0.31, about 223 units, from the hub. Its 220-unit box then
  // reaches from about 113 to 333, clear of the hub's radius of 75 and within the face's 360.
  const engine::Vector2 at = Vellum::SpinnerWheelGraphic::Direction(angle) * (kFaceSize * 0.31f);
  GameObject* label = UiKit::Centred("sectorLabel" + std::to_string(index), face, at.x, at.y, 220, 220);
  // Turns the label by its sector's own angle, so its top faces the rim.
  Rt(label)->SetLocalRotation(-angle);
  const bool coins = sector.reward.rewardType == SpinnerRewardType::coins;
  const std::string amount = std::to_string(sector.reward.rewardCount);
  GameObject* amountBox = UiKit::TopCentred("amount", label, 0, 0, 220, 100);
  // Three or more digits get the smaller size to fit the slice: 150 coins are drawn at 76, 50
  // coins at 86. The length is not considered for a discount, which uses 86.
  const float size = coins && amount.size() > 2 ? 76 : 86;
  const std::string text = coins ? amount : amount + "m";
  // Opposite insets move the shadow 5 units down without resizing its box. It is created before
  // the text so that the text is drawn over it.
  UiKit::Label("amountShadow", UiKit::Stretched("shadow", amountBox, 0, -5, 0, 5), text, size, Color(0, 0, 0, 0.22f));
  UiKit::Label("amountText", amountBox, text, size, Color::White());
  if (coins) {
    UiKit::Coin(UiKit::TopCentred("coin", label, 0, 108, 78, 78));
    // Coin prizes end here; the tag below belongs to the other reward type.
    return;
  }
  GameObject* tag = UiKit::TopCentred("saleTag", label, 0, 112, 140, 64);
  UiKit::Fill(tag, Color::White(), 32);
  UiKit::Label("saleTagText", tag, "\u00bd HINT", 34, UiKit::Ink());
}

// The wheel: shadow, the gold rim, the turning face with its prizes, the lights on the rim, the
// hub and the pointer. Returns the turning face.
GameObject* Wheel(GameObject* container, const std::vector<SpinnerSector>& sectors) {
  // Holds the parts that stand still. The turning face is one child among them, so the rim,
  // lights, hub and pointer do not rotate with it. Later children are drawn over earlier ones,
  // which makes the order of creation below the order of the layers.
  GameObject* area = UiKit::TopCentred("wheel", container, 0, kWheelTop, kWheelSize, kWheelSize);
  UiKit::Circle(UiKit::Centred("shadow", area, 0, -18, kWheelSize, kWheelSize), UiKit::Shadow());
  UiKit::Circle(UiKit::Stretched("rim", area), UiKit::CoinRim());
  engine::Image* rimFace = UiKit::Circle(UiKit::Stretched("rimFace", area, 10, 10, 10, 10), UiKit::CoinFace());
  rimFace->SetShape(engine::Image::Shape::Ring, 0.085f);

  // The one part that turns; BuildSpinPopup hands it to the controller as rouletteWheel. Prize
  // labels must be its children to travel with their slices.
  GameObject* face = UiKit::Centred("rouletteWheel", area, 0, 0, kFaceSize, kFaceSize);
  std::vector<Color> colors;
  // The wheel gets its full number of slices even when fewer prizes were loaded. The missing ones
  // are grey and carry no label, so an empty list gives a plain grey wheel.
  for (int i = 0; i < SpinnerController::SectorCount; ++i) {
    colors.push_back(i < static_cast<int>(sectors.size()) ? sectors[i].color : Color::FromBytes(190, 184, 172));
  }
  face->AddComponent<Vellum::SpinnerWheelGraphic>()->SetSectorColors(colors);
  for (size_t i = 0; i < sectors.size(); ++i) SectorLabel(face, sectors[i], static_cast<int>(i));
  // The rim's inner edge, drawn over the face's, so the slices end in a smooth circle.
  engine::Image* lip = UiKit::Circle(UiKit::Centred("rimLip", area, 0, 0, kFaceSize + 16, kFaceSize + 16), UiKit::CoinRim());
  // The ring is 736 across, 8 units beyond the face on each side, and its open middle leaves the
  // slices visible.
  lip->SetShape(engine::Image::Shape::Ring, 0.05f);

  // Gives a radius of 378. A light 26 wide then covers 365 to 391, inside the rim's band from 360
  // to 400.
  const float lightRadius = (kWheelSize - 44) / 2;
  for (int i = 0; i < kLights; ++i) {
    // The offset of 10 puts the lights at 10, 30 and so on up to 350 degrees, so angle 0 falls
    // midway between two of them.
    const engine::Vector2 at = Vellum::SpinnerWheelGraphic::Direction(360.0f * i / kLights + 10) * lightRadius;
    GameObject* light = UiKit::Centred("light", area, at.x, at.y, 26, 26);
    UiKit::Circle(light, i % 2 ? Color::White() : Color::FromBytes(255, 244, 180));
  }

  // Added after the face, so it covers the point where the slices meet.
  GameObject* hub = UiKit::Centred("hub", area, 0, 0, 150, 150);
  UiKit::Circle(UiKit::Centred("hubShadow", hub, 0, -6, 150, 150), UiKit::Shadow());
  UiKit::Circle(UiKit::Stretched("hubRim", hub), UiKit::CoinRim());
  UiKit::Circle(UiKit::Stretched("hubFace", hub, 14, 14, 14, 14), UiKit::Cream());
  UiKit::Label("hubStar", hub, "\u2605", 70, UiKit::Violet());

  // The box starts 40 above the wheel's top edge and ends 90 below it. The face begins 40 below
  // that edge, so the pointer reaches over the slices.
  GameObject* pointer = UiKit::TopCentred("pointer", area, 0, -40, 130, 130);
  UiKit::Label("pointerShadow", UiKit::Stretched("shadow", pointer, 0, -8, 0, 8), "\u25bc", 120, UiKit::Shadow());
  UiKit::Label("pointerRim", pointer, "\u25bc", 120, Color::White());
  // The smaller red glyph on the larger white one leaves a white border. The uneven insets lift it
  // 6 units to sit within the triangle.
  UiKit::Label("pointerFace", UiKit::Stretched("face", pointer, 14, 18, 14, 6), "\u25bc", 88, UiKit::Red());
  return face;
}

// A wide button of its own colour.
engine::Button* WideButton(GameObject* parent, const std::string& name, float x, float yFromBottom, float width,
                           Color color, Color lip, const std::string& label) {
  // The corner radius of 75 is half the height of 150, which gives fully round ends. The button
  // has no click handler yet; callers store it in the fields of the popup and the controller.
  GameObject* box = UiKit::BottomCentred(name, parent, x, yFromBottom, width, 150);
  engine::Button* button = UiKit::RaiseButton(box, color, lip, 75);
  UiKit::Label(name + "Text", box, label, 58, Color::White());
  return button;
}

// Light rays turning slowly behind a prize, centred centreFromTop below the panel's top; they
// show only below the header, whose title they would otherwise wash out.
void Rays(GameObject* container, float centreFromTop, float size) {
  GameObject* area = UiKit::Stretched("raysArea", container, 0, 0, 0, kPopupHeaderHeight);
  // Clips the rays to the area below the header while they turn.
  area->AddComponent<engine::RectMask2D>();
  // The area starts under the header, so the centre given from the panel's top is converted to the
  // area's own origin.
  const float centre = centreFromTop - kPopupHeaderHeight;
  GameObject* rays = UiKit::TopCentred("rays", area, 0, centre - size / 2, size, size);
  // Rotation goes round the pivot, so it has to be the middle of the square. Moving the pivot
  // changes what the position refers to, which is why the position is set again to the centre; y
  // is negative going down.
  Rt(rays)->SetPivot({0.5f, 0.5f});
  Rt(rays)->SetAnchoredPosition({0, -centre});
  std::vector<Color> colors;
  // Sixteen sectors of 22.5 degrees alternate between see-through and faint gold, giving eight
  // rays. Both share one RGB value and differ in alpha alone.
  for (int i = 0; i < 16; ++i) colors.push_back(i % 2 ? Color(1, 0.86f, 0.4f, 0) : Color(1, 0.86f, 0.4f, 0.38f));
  auto* graphic = rays->AddComponent<Vellum::SpinnerWheelGraphic>();
  // Divider lines would draw the edges of the see-through sectors.
  graphic->dividerWidth = 0;
  graphic->hubLight = 0.5f;
  graphic->stepsPerSector = 4;
  graphic->SetSectorColors(colors);
  auto* turn = rays->AddComponent<Tamsk::UIAnimation>();
  turn->type = Tamsk::UIAnimation::Type::RotationZ;
  turn->fromValue = 0;
  // A full turn ends in the orientation it started from, so the repeat shows no jump. Over 24
  // seconds this is 15 degrees a second.
  turn->toValue = -360;
  turn->duration = 24;
  turn->loopType = Tamsk::UIAnimation::LoopType::Repeat;
  turn->playOnStart = true;
}

// The sale badge of a discount prize: a red disc with the half-price mark.
engine::Image* SaleBadge(GameObject* parent, float y, float size, engine::TextGraphic** text) {
  // All parts hang from this one object, so switching it shows or hides the complete badge. Sizes
  // inside are fractions of size: at 280 the "-50%" is 70 high.
  GameObject* badge = UiKit::TopCentred("discountImage", parent, 0, y, size, size);
  // The disc is a child drawn after its shadow: on the badge itself the shadow would cover it.
  UiKit::Circle(UiKit::Centred("shadow", badge, 0, -10, size, size), UiKit::Shadow());
  GameObject* disc = UiKit::Stretched("disc", badge);
  UiKit::Circle(disc, UiKit::Red());
  engine::Image* ring = UiKit::Circle(UiKit::Stretched("ring", disc, 12, 12, 12, 12), Color(1, 1, 1, 0.85f));
  ring->SetShape(engine::Image::Shape::Ring, 0.06f);
  // The mark is handed back through text, which is written without a null test, so callers must
  // pass a valid address.
  GameObject* mark = UiKit::Stretched("discountText", badge);
  *text = UiKit::Title(mark, "-50%", size * 0.25f, Color::White());
  UiKit::Label("hintsText", UiKit::BottomCentred("hints", badge, 0, size * 0.16f, size, size * 0.2f), "HINTS",
               size * 0.13f, Color::White());
  // Gives the caller an Image on the badge's root to hold. It is clear because the visible art is
  // in the children.
  return UiKit::Fill(badge, Color::Clear());
}

// Fills fields of both the popup and the controller with the same objects, so spinner must exist
// before this runs.
Vellum::SpinPopup* BuildSpinPopup(GameObject* parent, const std::vector<SpinnerSector>& sectors,
                                  SpinnerController* spinner) {
  auto* popup = PopupRoot<Vellum::SpinPopup>(parent, "spin");
  GameObject* container = Panel(popup, 1420, 10, UiKit::Violet(), "DAILY SPIN");

  GameObject* face = Wheel(container, sectors);
  spinner->rouletteWheel = Rt(face);

  // Comes to 200 + 800 + 24 = 1024 below the container's top, just under the wheel.
  GameObject* spinsLeft = UiKit::TopCentred("spinsLeft", container, 0, kWheelTop + kWheelSize + 24, 700, 56);
  popup->spinsLeftText = UiKit::Label("spinsLeftText", spinsLeft, "", 44, UiKit::InkSoft());

  // One line of state above the buttons: a spin is ready, the wait, or the next day.
  const float stateTop = kWheelTop + kWheelSize + 90;
  // This line, the wait group and the next-day line share one 760 by 80 box at 1090 from the top.
  // Two of them visible together would overprint; the choice is not made in this function.
  GameObject* next = UiKit::TopCentred("nextSpinHolder", container, 0, stateTop, 760, 80);
  UiKit::Label("nextSpinText", next, "Spin the wheel for a prize!", 50, UiKit::Ink());
  popup->nextSpinHolder = next;

  // The wait's words and its clock, one group in the middle.
  GameObject* wait = UiKit::TopCentred("skipTimerHolder", container, 0, stateTop, 760, 80);
  // Lays out the words and the clock side by side, 20 apart and centred as a group, so neither
  // needs a position of its own.
  UiKit::CentredRow(wait, 20);
  UiKit::AddText(UiKit::Centred("waitText", wait, 0, 0, 0, 80), "Next spin in", 46, UiKit::InkSoft());
  GameObject* clock = UiKit::Centred("timer", wait, 0, 0, 220, 80);
  // Keeps the clock's width steady in the row while its digits change.
  UiKit::FixedWidth(clock, 220);
  UiKit::Fill(clock, UiKit::Tile(), 40);
  popup->spinSkipTimerText = UiKit::Label("spinSkipTimerText", clock, "10:00", 52, UiKit::Ink());
  popup->skipTimerHolder = wait;

  GameObject* nextDay = UiKit::TopCentred("nextDay", container, 0, stateTop, 760, 80);
  popup->nextDayTimer = UiKit::Label("nextDayTimer", nextDay, "", 46, UiKit::InkSoft());

  engine::Button* spin = WideButton(container, "spinButton", 0, 70, 620, UiKit::Amber(), UiKit::AmberDark(), "SPIN!");
  popup->spinButton = spin;
  spinner->spinButton = spin;
  // Has the same place and size as the spin button and is created after it, so with both active
  // this one covers "SPIN!".
  engine::Button* skip =
      WideButton(container, "spinSkipTimerButton", 0, 70, 620, UiKit::Leaf(), UiKit::LeafDark(), "\u25b6  SPIN NOW");
  popup->spinSkipTimerButton = skip;
  spinner->skipTimerButton = skip;
  popup->closeButton = CornerCloseButton(container);

  popup->gameObject()->SetActive(false);
  return popup;
}

// Builds the coin prize and the discount prize over each other in one panel, each part in its own
// popup field so that the popup can show the set that was won.
Vellum::SpinRewardPopup* BuildSpinRewardPopup(GameObject* parent) {
  auto* popup = PopupRoot<Vellum::SpinRewardPopup>(parent, "spin_reward");
  // The prize is always collected or doubled: the back key leaves it open.
  popup->canAndroidBackClosePopup = false;
  GameObject* container = Panel(popup, 1060, 0, UiKit::Amber(), "YOU WON!");

  // The centre at 430 is that of both prizes: the coin's is 300 + 260 / 2 and the badge's 290 +
  // 280 / 2. Created first, the rays lie behind them.
  Rays(container, 430, 620);
  GameObject* coin = UiKit::TopCentred("coinsImage", container, 0, 300, 260, 260);
  UiKit::Circle(UiKit::Centred("shadow", coin, 0, -12, 260, 260), UiKit::Shadow());
  UiKit::Coin(UiKit::Centred("coin", coin, 0, 0, 260, 260));
  // A clear Image on the coin's root, as in SaleBadge: the field needs a graphic there, while the
  // shadow and coin are children.
  popup->coinsImage = UiKit::Fill(coin, Color::Clear());
  GameObject* coinsAmount = UiKit::TopCentred("coinsText", container, 0, 580, 700, 110);
  popup->coinsText = UiKit::AddText(coinsAmount, "", 100, UiKit::Ink());
  GameObject* coinsInfo = UiKit::TopCentred("coinsInfoText", container, 0, 690, 760, 70);
  popup->coinsInfoText = UiKit::AddText(coinsInfo, "", 44, UiKit::InkSoft(), false);

  engine::TextGraphic* saleText = nullptr;
  // The badge's own "-50%" text becomes discountText here.
  popup->discountImage = SaleBadge(container, 290, 280, &saleText);
  popup->discountText = saleText;
  GameObject* time = UiKit::TopCentred("discountTimeHolder", container, 0, 590, 300, 96);
  UiKit::Fill(time, UiKit::Tile(), 48);
  popup->discountTimeText = UiKit::Label("discountTimeText", time, "", 54, UiKit::Ink());
  popup->discountTimeHolder = time;
  GameObject* discountInfo = UiKit::TopCentred("discountInfoText", container, 0, 700, 760, 70);
  popup->discountInfoText = UiKit::AddText(discountInfo, "", 44, UiKit::InkSoft(), false);

  // The two buttons span -390 to -10 and 10 to 390, leaving a gap of 20 in the middle.
  popup->collectButton = WideButton(container, "collectButton", -200, 70, 380, UiKit::Amber(), UiKit::AmberDark(), "COLLECT");
  popup->claimX2Button =
      WideButton(container, "claimX2Button", 200, 70, 380, UiKit::Leaf(), UiKit::LeafDark(), "\u25b6  x2");

  popup->gameObject()->SetActive(false);
  return popup;
}

Vellum::SpinnerRewardX2Popup* BuildSpinRewardX2Popup(GameObject* parent) {
  auto* popup = PopupRoot<Vellum::SpinnerRewardX2Popup>(parent, "spin_reward_x2");
  GameObject* container = Panel(popup, kX2Height, 0, UiKit::Leaf(), "DOUBLED!");
  // Placed outside both holders below, so the rays stay whichever prize is shown.
  Rays(container, 430, 620);

  // The holder is as large as the panel, so its children keep panel coordinates and one switch
  // shows or hides the whole group.
  GameObject* coins = UiKit::TopCentred("coinsHolder", container, 0, 0, kPopupPanelWidth, kX2Height);
  GameObject* coin = UiKit::TopCentred("coinMarker", coins, 0, 300, 260, 260);
  UiKit::Circle(UiKit::Centred("shadow", coin, 0, -12, 260, 260), UiKit::Shadow());
  UiKit::Coin(UiKit::Centred("coin", coin, 0, 0, 260, 260));
  popup->coinMarker = Rt(coin);
  popup->coinsText = UiKit::AddText(UiKit::TopCentred("coinsText", coins, 0, 570, 700, 110), "", 100, UiKit::Ink());
  UiKit::AddText(UiKit::TopCentred("coinsCaption", coins, 0, 676, 760, 56), "Coins added to your purse", 42,
                 UiKit::InkSoft(), false);
  popup->coinsHolder = coins;

  GameObject* discount = UiKit::TopCentred("discountHolder", container, 0, 0, kPopupPanelWidth, kX2Height);
  // Needed because SaleBadge writes through the pointer; the value is not used again. Here
  // discountText is the line below the badge, not the badge's mark.
  engine::TextGraphic* saleText = nullptr;
  SaleBadge(discount, 290, 280, &saleText);
  popup->discountText =
      UiKit::AddText(UiKit::TopCentred("discountText", discount, 0, 570, 700, 110), "", 88, UiKit::Ink());
  UiKit::AddText(UiKit::TopCentred("discountCaption", discount, 0, 676, 760, 56), "of half-price hints", 42,
                 UiKit::InkSoft(), false);
  popup->discountHolder = discount;

  engine::Button* close = ActionButton(container, "closeButton", "GREAT!");
  popup->closeButton = close;
  popup->gameObject()->SetActive(false);
  return popup;
}

// The running discount, under the coin counter on every screen.
void BuildDiscountHolder(GameObject* canvas, GameObject* popupRoot, SpinnerController* spinner) {
  // A child of the canvas rather than of one screen, so a screen change does not take it away.
  GameObject* holder = engine::CreateUIObject("discountHolder", canvas);
  Rt(holder)->SetAnchors({1, 1}, {1, 1});
  Rt(holder)->SetPivot({1, 1});
  // Measured from the canvas's top right corner to the holder's own: 44 in from the right and 214
  // down, whatever the canvas's width.
  Rt(holder)->SetAnchoredPosition({-44, -214});
  Rt(holder)->SetSizeDelta({372, 76});
  UiKit::Raise(holder, UiKit::Red(), 38, 6);
  UiKit::Label("discountLabel", UiKit::Stretched("label", holder, 26, 0, 180, 0), "\u00bd HINTS", 34, Color::White(),
               true, engine::TextAnchor::MiddleLeft);
  // The timer takes x from 200 to 362 of the holder's 372. The label's right inset of 180 ends it
  // at 192, 8 units before the timer.
  GameObject* timer = UiKit::Stretched("timer", holder, 200, 10, 10, 10);
  UiKit::Fill(timer, Color(0, 0, 0, 0.18f), 28);
  spinner->discountTimerText = UiKit::Label("discountTimerText", timer, "00:00", 38, Color::White());
  spinner->discountHolder = holder;
  // Starts hidden; the controller receives the holder and its timer text through the fields set
  // above.
  holder->SetActive(false);
  // Under the popups, over the screens.
  holder->SetSiblingIndex(popupRoot->SiblingIndex());
}

}  // namespace

// Creates the controller first, since the layout functions store their widgets in it, then
// registers each popup under the id it was built with.
SpinnerController* BuildSpinner(GameObject* canvas, GameObject* popupRoot, Tamsk::PopupManager* popups) {
  auto* spinner = GameObject::Create("SpinnerController")->AddComponent<SpinnerController>();
  engine::Result<std::vector<SpinnerSector>> sectors = Vellum::SpinnerSectors::Load();
  // A failed load is logged and the build goes on with an empty list, so the popups and the
  // controller still exist. The error is read before the result is moved from on the next line.
  if (!sectors) engine::Log::Error("[SpinnerController] " + sectors.Error() + "; the wheel has no prizes.");
  const std::vector<SpinnerSector> wheel = std::move(sectors).ValueOr({});
  // Rewards are added in the order of the slices, so an index into spinnerRewards names the same
  // sector on the wheel.
  for (const SpinnerSector& sector : wheel) spinner->spinnerRewards.push_back(sector.reward);

  // The popup root must already be in the canvas, because the holder takes its place in the order
  // from it.
  BuildDiscountHolder(canvas, popupRoot, spinner);
  popups->popupInfos.push_back({"spin", BuildSpinPopup(popupRoot, wheel, spinner)});
  popups->popupInfos.push_back({"spin_reward", BuildSpinRewardPopup(popupRoot)});
  popups->popupInfos.push_back({"spin_reward_x2", BuildSpinRewardX2Popup(popupRoot)});
  return spinner;
}

}  // namespace app
