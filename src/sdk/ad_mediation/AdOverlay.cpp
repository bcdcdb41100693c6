// The overlay's layout, in the 1080x1920 reference units with y up, anchored to the screen's
// edges so it fills a window of any shape. It is drawn with the engine's own shapes and text:
// the game's layout kit sits above this layer, and an advertisement has its own look anyway.
#include "sdk/ad_mediation/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/widgets/Button.h"
#include "sdk/ad_mediation/AdCreative.h"
#include "sdk/ad_mediation/SimulatedAdNetwork.h"

namespace AdMediation {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::TextAnchor;
using engine::Vector2;

// Builds the advertisement canvas once, with both the banner and the full-screen page hidden, then
// fills them on demand. Each show replaces the creative's content under a fixed frame of badge,
// countdown, close button, reward pill and progress bar. While a page is up, the network passes in
// its state and Refresh compares it with run_, the record of what is on screen, to touch only what
// differs. SecondsUntilChange predicts the next such difference, so its rounding has to match
// Refresh. Taps travel the other way, from the buttons to whichever network is current.
constexpr Color kBadgeYellow = Color::FromBytes(255, 204, 0);
constexpr Color kBadgeInk = Color::FromBytes(40, 32, 0);
constexpr Color kDim = Color(0, 0, 0, 0.38f);
constexpr Color kStarGold = Color::FromBytes(255, 210, 80);
constexpr float kBannerHeight = 168;

// The result is used unchecked throughout, so the object must come from CreateUIObject or
// otherwise own a RectTransform.
engine::RectTransform* Rt(GameObject* o) { return engine::AsRectTransform(o->transform()); }

// A box of size w x h whose pivot sits at (x, y) from the anchor point, y up.
GameObject* Place(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pivot, float x, float y,
                  float w, float h) {
  GameObject* o = engine::CreateUIObject(name, parent);
  engine::RectTransform* rt = Rt(o);
  // With both anchors on one point the box does not stretch with its parent, and the size delta is
  // its size. Anchor and pivot at the top right with an offset of (-40, -40) put the box's top
  // right corner 40 units in from both edges.
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot(pivot);
  rt->SetAnchoredPosition({x, y});
  rt->SetSizeDelta({w, h});
  return o;
}
GameObject* Centred(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
  return Place(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, x, y, w, h);
}
// The four numbers are margins from the parent's edges; left at zero, the child covers the parent
// exactly.
GameObject* Stretched(const std::string& name, GameObject* parent, float left = 0, float bottom = 0, float right = 0,
                      float top = 0) {
  GameObject* o = engine::CreateUIObject(name, parent);
  Rt(o)->Stretch(left, bottom, right, top);
  return o;
}

Image* Paint(GameObject* o, Color color, Image::Shape shape = Image::Shape::None, float parameter = 0,
             bool raycast = false) {
  auto* image = o->AddComponent<Image>();
  image->SetColor(color);
  if (shape != Image::Shape::None) image->SetShape(shape, parameter);
  // Off unless asked for, so decoration and labels drawn over a button or the page do not swallow
  // the taps meant for it.
  image->raycastTarget = raycast;
  return image;
}
Image* Rounded(GameObject* o, Color color, float radius, bool raycast = false) {
  return Paint(o, color, Image::Shape::RoundedRect, radius, raycast);
}
Image* Round(GameObject* o, Color color, bool raycast = false) { return Paint(o, color, Image::Shape::Circle, 0, raycast); }

engine::TextGraphic* Write(GameObject* o, const std::string& text, float size, Color color, bool bold = true,
                           TextAnchor alignment = TextAnchor::MiddleCenter) {
  return engine::TextGraphic::AddLabel(o, text, size, color, bold, alignment);
}

engine::Button* MakeButton(GameObject* o, engine::Graphic* target, void (SimulatedAdNetwork::*press)()) {
  auto* button = o->AddComponent<engine::Button>();
  button->targetGraphic = target;
  // The listener keeps a method, not a network: the network is looked up at the press, so a button
  // never calls one that has since been replaced, and a press with none running does nothing.
  button->onClick.AddListener([press] {
    if (SimulatedAdNetwork* network = SimulatedAdNetwork::Current()) (network->*press)();
  });
  return button;
}

// The artwork at the top of a full-screen advertisement, drawn from shapes.
void BuildArt(GameObject* hero, const AdCreative& creative) {
  switch (creative.art) {
    case AdCreative::Art::Tiles: {
      // Siblings draw in the order they are made, in this picture and the others, so the sun goes
      // first to sit behind the board.
      Round(Centred("adArtSun", hero, 300, 250, 260, 260), Color::FromBytes(255, 230, 140, 230));
      GameObject* board = Centred("adArtBoard", hero, 0, -40, 640, 500);
      Rounded(board, creative.glow, 48);
      const Color tiles[] = {Color::FromBytes(255, 138, 160), Color::FromBytes(255, 214, 92),
                             Color::FromBytes(150, 226, 150), Color::FromBytes(255, 255, 255),
                             Color::FromBytes(120, 200, 255), Color::FromBytes(255, 170, 90)};
      for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) {
          // Centres lie 150 apart, at x -225, -75, 75 and 225 and y 150, 0 and -150, so tiles of
          // 128 leave gaps of 22 and stay inside the 640 by 500 board.
          GameObject* tile = Centred("adArtTile", board, -225 + column * 150.0f, 150 - row * 150.0f, 128, 128);
          // One step right moves five places through the six colours and one step down moves four,
          // so no two touching neighbours in a row or column match: the rows use 0 5 4 3, then 4 3
          // 2 1, then 2 1 0 5.
          Rounded(tile, tiles[(row * 4 + column * 5) % 6], 26);
        }
      }
      break;
    }
    case AdCreative::Art::Planet: {
      const float stars[][3] = {{-360, 280, 14}, {-250, 120, 9}, {330, 300, 12}, {380, -40, 8},
                                {-380, -200, 10}, {240, -300, 14}, {-120, 330, 8}, {60, -340, 9}};
      // The third number is a radius, doubled for the box: 14 gives a star 28 across.
      for (const auto& s : stars) Round(Centred("adArtStar", hero, s[0], s[1], s[2] * 2, s[2] * 2), Color(1, 1, 1, 0.8f));
      // The glow is 620 wide and the planet over it 440, which leaves a halo of 90 all round.
      Round(Centred("adArtGlow", hero, 0, 0, 620, 620), creative.glow.WithAlpha(0.55f));
      Round(Centred("adArtPlanet", hero, 0, 0, 440, 440), creative.accent);
      Round(Centred("adArtCrater", hero, -90, 70, 110, 110), Color(1, 1, 1, 0.18f));
      Round(Centred("adArtCrater", hero, 80, -90, 70, 70), Color(1, 1, 1, 0.14f));
      Paint(Centred("adArtRing", hero, 0, 0, 720, 720), Color(1, 1, 1, 0.5f), Image::Shape::Ring, 0.04f);
      Round(Centred("adArtMoon", hero, 300, 220, 110, 110), Color::FromBytes(220, 220, 240));
      break;
    }
    case AdCreative::Art::Plate: {
      Rounded(Centred("adArtTable", hero, 0, -260, 900, 200), Color(0, 0, 0, 0.15f), 40);
      Round(Centred("adArtPlate", hero, 0, 0, 600, 600), Color::FromBytes(250, 250, 246));
      // Drawn over the plate, the smaller disc leaves a band of 70 showing as the plate's edge.
      Round(Centred("adArtPlateRim", hero, 0, 0, 460, 460), Color::FromBytes(232, 230, 222));
      Round(Centred("adArtFood", hero, -70, 40, 200, 200), Color::FromBytes(255, 176, 60));
      Round(Centred("adArtFood", hero, 90, 60, 150, 150), Color::FromBytes(112, 186, 84));
      Round(Centred("adArtFood", hero, 20, -100, 170, 170), Color::FromBytes(214, 70, 60));
      // A radius of 18 is half the width of 36, so the ends come out fully round.
      Rounded(Centred("adArtSteam", hero, -120, 370, 36, 120), Color(1, 1, 1, 0.35f), 18);
      Rounded(Centred("adArtSteam", hero, 0, 400, 36, 150), Color(1, 1, 1, 0.35f), 18);
      Rounded(Centred("adArtSteam", hero, 120, 370, 36, 120), Color(1, 1, 1, 0.35f), 18);
      break;
    }
  }
}

// The game's icon: a rounded square in the accent colour with its initial.
void BuildIcon(GameObject* box, const AdCreative& creative, float size) {
  // Corner and letter scale with the size, so the page's 200 icon and the banner's 116 one keep
  // the same look. The size passed must match the box.
  Rounded(box, creative.accent, size * 0.22f);
  // The initial is the name's first byte, so a creative's name must not be empty and must begin
  // with a single-byte character.
  Write(Stretched("adIconLetter", box), std::string(1, creative.name[0]), size * 0.6f, creative.accentText);
}

std::string Stars() { return "\u2605\u2605\u2605\u2605\u2605"; }

}  // namespace

AdOverlay* AdOverlay::Build() {
  GameObject* root = engine::CreateCanvas("AdOverlay", SortingOrder);
  // The network outlives scene changes and keeps a reference to this overlay, so the canvas must
  // not go with the scene that was loaded when it was built.
  engine::Engine::Current().DontDestroyOnLoad(root);
  auto* overlay = root->AddComponent<AdOverlay>();
  // The banner first, so a full-screen advertisement covers it.
  overlay->BuildBanner(root);
  overlay->BuildFullScreen(root);
  return overlay;
}

void AdOverlay::BuildFullScreen(GameObject* root) {
  GameObject* page = Stretched("adFullScreen", root);
  fullScreen = page;
  // The page takes every tap, so nothing behind an advertisement can be pressed.
  Paint(page, Color::Black(), Image::Shape::None, 0, true);
  // An empty holder until the first ShowFullScreen, which swaps it for real content.
  creativeRoot = Stretched("adCreative", page);

  const Vector2 topLeft{0, 1}, topRight{1, 1};
  GameObject* badge = Place("adBadge", page, topLeft, topLeft, 40, -52, 92, 56);
  Rounded(badge, kBadgeYellow, 14);
  Write(Stretched("adBadgeText", badge), "Ad", 34, kBadgeInk);
  Write(Place("adSponsored", page, topLeft, topLeft, 150, -52, 520, 56), "Sponsored \u00b7 Test ad", 34,
        Color(1, 1, 1, 0.8f), false, TextAnchor::MiddleLeft);

  // The countdown and the close button below share one spot and size; Refresh shows one or the
  // other, never both.
  GameObject* countdown = Place("adCountdown", page, topRight, topRight, -40, -40, 120, 120);
  countdownBadge = countdown;
  Round(countdown, kDim);
  Paint(Stretched("adCountdownRing", countdown), Color(1, 1, 1, 0.85f), Image::Shape::Ring, 0.08f);
  countdownText = Write(Stretched("adCountdownText", countdown), "5", 52, Color::White());

  GameObject* close = Place("adCloseButton", page, topRight, topRight, -40, -40, 120, 120);
  closeButton = close;
  // The disc alone takes taps for the close button; the ring and the mark over it let them
  // through.
  Image* closeFace = Round(close, kDim, true);
  Paint(Stretched("adCloseRing", close), Color(1, 1, 1, 0.85f), Image::Shape::Ring, 0.08f);
  Write(Stretched("adCloseMark", close), "\u2715", 56, Color::White());
  MakeButton(close, closeFace, &SimulatedAdNetwork::CloseShowing);

  // The badge row ends 108 units below the top edge, so at 136 the pill starts 28 units beneath
  // it.
  GameObject* pill = Place("adRewardTimer", page, {0.5f, 1}, {0.5f, 1}, 0, -136, 520, 80);
  rewardPill = pill;
  Rounded(pill, kDim, 40);
  rewardText = Write(Stretched("adRewardText", pill), "", 40, Color::White());

  GameObject* bar = Place("adProgress", page, {0.5f, 0}, {0.5f, 0}, 0, 56, 1000, 14);
  progressBar = bar;
  Rounded(bar, Color(1, 1, 1, 0.22f), 7);
  GameObject* fill = Stretched("adProgressFill", bar);
  progressFill = Paint(fill, Color(1, 1, 1, 0.9f));
  // Filled lets fillAmount set how much of the bar is drawn, so progress needs no resizing.
  progressFill->type = Image::Type::Filled;
  progressFill->fillAmount = 0;

  page->SetActive(false);
}

void AdOverlay::BuildBanner(GameObject* root) {
  GameObject* bar = Place("adBanner", root, {0.5f, 0}, {0.5f, 0}, 0, 0, 0, kBannerHeight);
  // Place knows a single anchor point, so the bar is anchored again to both bottom corners. The
  // width delta of 0 then means exactly the parent's width, while the height stays fixed at
  // kBannerHeight.
  Rt(bar)->SetAnchors({0, 0}, {1, 0});
  Rt(bar)->SetSizeDelta({0, kBannerHeight});
  banner = bar;
  Image* face = Paint(bar, Color::FromBytes(252, 252, 250), Image::Shape::None, 0, true);
  MakeButton(bar, face, &SimulatedAdNetwork::ClickBanner);
  GameObject* hairline = Stretched("adBannerEdge", bar);
  // Anchored along the bar's top edge with its pivot at the top, the line hangs 3 units down
  // inside the bar instead of sticking out above it.
  Rt(hairline)->SetAnchors({0, 1}, {1, 1});
  Rt(hairline)->SetPivot({0.5f, 1});
  Rt(hairline)->SetSizeDelta({0, 3});
  Paint(hairline, Color(0, 0, 0, 0.14f));
  bar->SetActive(false);
}

void AdOverlay::ShowFullScreen(int creativeIndex, const FullScreenState& state) {
  const AdCreative& creative = CreativeAt(creativeIndex);
  // The previous creative is kept after its page closes and goes only here. Hiding it first keeps
  // it from being drawn with the new content, even if the destruction takes effect later.
  if (GameObject* old = creativeRoot.Get()) {
    old->SetActive(false);
    engine::Destroy(old);
  }
  GameObject* page = fullScreen.Get();
  GameObject* content = Stretched("adCreative", page);
  // A new child would come last and cover the badge, the close button and the timers; at index 0
  // it lies beneath them all.
  content->transform()->SetSiblingIndex(0);
  creativeRoot = content;
  if (auto* image = page->GetComponent<Image>()) image->SetColor(creative.background);

  // Soft shapes on the page behind the artwork.
  Round(Place("adGlowTop", content, {0, 1}, {0.5f, 0.5f}, 120, -260, 760, 760), creative.glow.WithAlpha(0.35f));
  Round(Place("adGlowBottom", content, {1, 0}, {0.5f, 0.5f}, -60, 420, 620, 620), creative.glow.WithAlpha(0.25f));

  // The artwork spans y -10 to 750 and the icon starts at -20, so the two do not touch. A change
  // to one height or offset needs the others checked.
  BuildArt(Centred("adArt", content, 0, 370, 900, 760), creative);
  BuildIcon(Centred("adIcon", content, 0, -120, 200, 200), creative, 200);
  Write(Centred("adTitle", content, 0, -290, 1000, 100), creative.name, 78, Color::White());
  Write(Centred("adTagline", content, 0, -378, 1000, 60), creative.tagline, 40, Color(1, 1, 1, 0.88f), false);
  Write(Centred("adRating", content, 0, -450, 1000, 54),
        Stars() + "  " + creative.rating + "  \u00b7  " + creative.downloads, 36, kStarGold, false);

  GameObject* cta = Place("adCallToAction", content, {0.5f, 0}, {0.5f, 0}, 0, 150, 760, 150);
  // Unlike the banner's button this one takes its own taps, because the page behind it catches
  // them without acting on them.
  Image* ctaFace = Rounded(cta, creative.accent, 75, true);
  Write(Stretched("adCallToActionText", cta), creative.callToAction, 58, creative.accentText);
  MakeButton(cta, ctaFace, &SimulatedAdNetwork::ClickShowing);

  // Everything is set before the first frame shows it, so the page never flashes a stale state.
  run_.shownCountdown = -1;
  // Neither -1 can be a real value, as the number is at least 0 and the progress runs from 0 to
  // 500. That makes Refresh write the texts and the bar even when the last advertisement ended on
  // the same figures; its second argument forces only the visibility.
  run_.shownProgress = -1;
  Refresh(state, true);
  page->SetActive(true);
}

bool AdOverlay::UpdateFullScreen(const FullScreenState& state) { return Refresh(state, false); }

double AdOverlay::SecondsUntilChange(const FullScreenState& state) {
  const double left = state.countdownLeft;
  // Written as a negation so that NaN also counts as a countdown that has run out.
  if (!(left > 0)) return engine::Time::kNever;
  // The number drops when the time left reaches the next whole second (CountdownNumber's hair
  // above it is left to rounding); at zero the close button or the reward shows.
  const int number = CountdownNumber(left);
  // With 4.3 seconds left the page shows 5 and changes in 0.3, when 4 remain. With 0.7 left it
  // shows 1 and the next change is the end itself, 0.7 away.
  double until = number > 1 ? left - (number - 1) : left;
  // An interstitial's bar is hidden, so its steps are no reason to wake early.
  if (state.rewarded) {
    // The bar's next step, as Refresh rounds it.
    const double total = std::max(state.countdownTotal, 1e-9);
    // The step count of 500 and the rounding must stay equal to those in Refresh, or the frame
    // would come before the bar moves or after it should have.
    const int progress = static_cast<int>(std::floor(std::clamp(1 - left / total, 0.0, 1.0) * 500));
    // Of 15 seconds one step is 0.03. With 14.98 left the progress is 0 and step 1 falls at 14.97,
    // so the wait is 0.01.
    until = std::min(until, left - total * (1 - (progress + 1) / 500.0));
  }
  // Rounding can put a step that is just due slightly in the past; the wait is then zero, not
  // negative.
  return std::max(until, 0.0);
}

bool AdOverlay::Refresh(const FullScreenState& state, bool all) {
  bool changed = false;
  const int number = CountdownNumber(state.countdownLeft);
  // Visibility depends on these two flags alone. The comparison is with the last state, which on a
  // new show belongs to the previous advertisement, so that call passes all.
  if (all || state.canClose != run_.shown.canClose || state.rewarded != run_.shown.rewarded) {
    // An interstitial shows its countdown until it may be closed; a rewarded video may be closed
    // at any time, and counts down to its reward in the pill instead.
    closeButton->SetActive(state.canClose);
    countdownBadge->SetActive(!state.canClose);
    rewardPill->SetActive(state.rewarded);
    progressBar->SetActive(state.rewarded);
    changed = true;
  }
  // The earned flag is compared as well as the number, since the pill's wording can change while
  // the number stays the same.
  if (number != run_.shownCountdown || state.rewardEarned != run_.shown.rewardEarned) {
    countdownText->text = std::to_string(number);
    rewardText->text = state.rewardEarned ? "\u2713  Reward earned" : "Reward in " + std::to_string(number) + " s";
    run_.shownCountdown = number;
    changed = true;
  }
  // The bar moves in whole pixels' worth of steps, so a frame only changes when it shows.
  const double total = std::max(state.countdownTotal, 1e-9);
  // With 7.5 of 15 seconds left this gives 250 and the bar is half full. The clamp holds it within
  // 0 to 500 when the time left exceeds the total or drops below zero.
  const int progress = static_cast<int>(std::floor(std::clamp(1 - state.countdownLeft / total, 0.0, 1.0) * 500));
  if (progress != run_.shownProgress) {
    progressFill->fillAmount = static_cast<float>(progress) / 500.0f;
    // The amount is assigned directly, so the image is told separately that its shape must be
    // built again.
    progressFill->SetVerticesDirty();
    run_.shownProgress = progress;
    changed = true;
  }
  // Recorded last: stored any earlier, the new state would be compared with itself and flag
  // changes would go unnoticed.
  run_.shown = state;
  return changed;
}

void AdOverlay::HideFullScreen() {
  // Only the page is switched off; its frame and creative remain for the next show to reuse or
  // replace.
  if (GameObject* page = fullScreen.Get()) page->SetActive(false);
}

bool AdOverlay::FullScreenShown() const { return fullScreen && fullScreen->activeSelf(); }

void AdOverlay::ShowBanner(int creativeIndex) {
  const AdCreative& creative = CreativeAt(creativeIndex);
  // This also runs while the banner is visible, when a fresh load brings another creative, so the
  // old content must go before the new is added.
  if (GameObject* old = bannerContent.Get()) {
    old->SetActive(false);
    engine::Destroy(old);
  }
  GameObject* content = Stretched("adBannerContent", banner.Get());
  bannerContent = content;
  GameObject* badge = Place("adBannerBadge", content, {0, 1}, {0, 1}, 0, 0, 56, 34);
  Rounded(badge, kBadgeYellow, 6);
  Write(Stretched("adBannerBadgeText", badge), "Ad", 22, kBadgeInk);
  // The icon spans 70 to 186 from the left edge and the texts start at 214, leaving 28 between
  // them.
  BuildIcon(Place("adBannerIcon", content, {0, 0.5f}, {0, 0.5f}, 70, 0, 116, 116), creative, 116);
  Write(Place("adBannerTitle", content, {0, 0.5f}, {0, 0.5f}, 214, 24, 560, 56), creative.name, 42,
        Color::FromBytes(30, 30, 36), true, TextAnchor::MiddleLeft);
  Write(Place("adBannerTagline", content, {0, 0.5f}, {0, 0.5f}, 214, -30, 600, 44),
        Stars() + " " + creative.rating + "  \u00b7  Free", 30, Color::FromBytes(110, 110, 120), false,
        TextAnchor::MiddleLeft);
  GameObject* cta = Place("adBannerCallToAction", content, {1, 0.5f}, {1, 0.5f}, -40, 0, 230, 92);
  // It looks like a button but takes no taps: they fall through to the bar, whose own button
  // covers the whole banner.
  Rounded(cta, creative.accent, 46);
  Write(Stretched("adBannerCallToActionText", cta), "OPEN", 38, creative.accentText);
  // Switched on after the content is complete; when the bar is already showing this changes
  // nothing.
  banner->SetActive(true);
}

void AdOverlay::HideBanner() {
  if (GameObject* bar = banner.Get()) bar->SetActive(false);
}

// The reference is tested first, so a bar that no longer exists counts as not shown.
bool AdOverlay::BannerShown() const { return banner && banner->activeSelf(); }

// SecondsUntilChange and Refresh both use this, which keeps the predicted change and the displayed
// number in step. 4.2 gives 5, 5.0000001 still gives 5, and 5.1 gives 6.
int AdOverlay::CountdownNumber(double secondsLeft) {
  // Zero, negative and NaN inputs all read as 0.
  if (!(secondsLeft > 0)) return 0;
  // A hair under a whole second still reads as that second, so floating error never shows "6" at 5.
  return static_cast<int>(std::ceil(secondsLeft - 1e-6));
}

}  // namespace AdMediation
