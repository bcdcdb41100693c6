// What the simulated network puts on screen: a full-screen advertisement (an interstitial with a
// countdown to its close button, or a rewarded video with a countdown to its reward and a close
// button throughout) and a banner along the bottom. It sits on a canvas of its own, sorted above
// every other and kept across scene loads; while a full-screen advertisement is up it takes every
// tap. Buttons are named so replays can press them: "adCloseButton", "adCallToAction", "adBanner".
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"

namespace AdMediation {

class AdOverlay : public engine::Component {
  ENGINE_COMPONENT(AdOverlay)
 public:
  // Above every canvas the game makes.
  static constexpr int SortingOrder = 30000;

  // Creates the overlay's canvas, kept across scene loads, with nothing showing.
  static AdOverlay* Build();

  // What the full-screen advertisement shows this frame.
  struct FullScreenState {
    bool rewarded = false;
    double countdownLeft = 0;
    double countdownTotal = 1;
    bool canClose = false;
    bool rewardEarned = false;
  };
  void ShowFullScreen(int creative, const FullScreenState& state);
  // Changes only what differs from the last state; true when anything on screen changed.
  bool UpdateFullScreen(const FullScreenState& state);
  // Seconds of countdown until the page shows something new (another number, a step of the
  // progress bar, the close button or the reward); kNever when the countdown has run out.
  static double SecondsUntilChange(const FullScreenState& state);
  void HideFullScreen();
  bool FullScreenShown() const;

  void ShowBanner(int creative);
  void HideBanner();
  bool BannerShown() const;

  // The number the countdown shows for seconds left: whole seconds, rounded up.
  static int CountdownNumber(double secondsLeft);

  // The overlay's parts, built once; a copy of the overlay is never made.
  engine::Ref<engine::GameObject> fullScreen;
  engine::Ref<engine::GameObject> creativeRoot;
  engine::Ref<engine::GameObject> countdownBadge;
  engine::Ref<engine::TextGraphic> countdownText;
  engine::Ref<engine::GameObject> closeButton;
  engine::Ref<engine::GameObject> rewardPill;
  engine::Ref<engine::TextGraphic> rewardText;
  engine::Ref<engine::GameObject> progressBar;
  engine::Ref<engine::Image> progressFill;
  engine::Ref<engine::GameObject> banner;
  engine::Ref<engine::GameObject> bannerContent;

 private:
  void BuildFullScreen(engine::GameObject* root);
  void BuildBanner(engine::GameObject* root);
  bool Refresh(const FullScreenState& state, bool all);
  // What the overlay shows now, so a refresh changes only what differs; a copy starts blank.
  struct RunState {
    FullScreenState shown;
    int shownCountdown = -1;
    int shownProgress = -1;
  };
  engine::Transient<RunState> run_;
};

}  // namespace AdMediation
