// The "ad" replay verb over the ad front.
#include "app/AdReplayVerbs.h"

#include <optional>
#include <string>

#include "ads/AdsShower.h"
#include "app/ReplayScript.h"
#include "engine/core/Log.h"
#include "engine/io/Text.h"

namespace app {
namespace {

// Carries out the "ad" lines of a replay script by calling the ad front. Parse checks a line's
// words and answers with an error text, or an empty string when the line is good. Play acts on the
// line and relies on those checks, reading the first argument and the placement without testing
// them again. Both turn a placement's name into its value through PlacementNamed, and
// RegisterAdReplayVerbs hands the pair to ReplayScript.
std::optional<AdsPlacement> PlacementNamed(const std::string& name) {
  // The search covers the values from 0 to StartLevelInterstitial, so a placement numbered after
  // that one is not found until this bound moves.
  for (int value = 0; value <= static_cast<int>(AdsPlacement::StartLevelInterstitial); ++value) {
    const auto placement = static_cast<AdsPlacement>(value);
    if (ToString(placement) == name) return placement;
  }
  return std::nullopt;
}

std::string Parse(ReplayEvent& e) {
  const char* usage = "'ad' takes interstitial [PLACEMENT], rewarded [PLACEMENT], banner or nobanner";
  if (e.args.empty() || e.args.size() > 2) return usage;
  const std::string& kind = e.args[0];
  // Play fixes the banner's placement itself, so a second word here is a usage error.
  if (kind == "banner" || kind == "nobanner") return e.args.size() == 1 ? "" : usage;
  if (kind != "interstitial" && kind != "rewarded") return usage;
  if (e.args.size() == 2 && !PlacementNamed(e.args[1])) return engine::Text::Quote(e.args[1]) + " is not an ad placement";
  return {};
}

void Play(const ReplayEvent& e) {
  AdsShower* front = AdsShower::Instance();
  // The callbacks below capture this prefix by copy, because they may run after Play has returned.
  const std::string line = "[Replay] line " + std::to_string(e.line) + ": ";
  if (!front) {
    engine::Log::Error(line + "there is no ad front to ask.");
    return;
  }
  const std::string& kind = e.args[0];
  if (kind == "banner") return front->ShowAd(AdType::Banner, AdsPlacement::GamePlayBanner);
  if (kind == "nobanner") return front->HideAd(AdType::Banner);
  if (kind == "interstitial") {
    // Dereferenced without a test: Parse refuses a name that PlacementNamed cannot find.
    const AdsPlacement placement = e.args.size() == 2 ? *PlacementNamed(e.args[1]) : AdsPlacement::LevelNext;
    return front->ShowAd(AdType::Interstitial, placement,
                         [line] { engine::Log::Info(line + "the interstitial is over."); });
  }
  const AdsPlacement placement = e.args.size() == 2 ? *PlacementNamed(e.args[1]) : AdsPlacement::GamePlayGetCoins;
  // Asked first, so that a replay without a video at hand logs a warning and goes on instead of
  // requesting one.
  if (!front->IsRewardedAvailable(placement)) {
    engine::Log::Warning(line + "no rewarded video is available at " + std::string(ToString(placement)) + ".");
    return;
  }
  front->RewardedVideoAdController()->ShowRewardVideo(
      [line](bool earned) {
        engine::Log::Info(line + "the rewarded video closed " + (earned ? "with its reward." : "without a reward."));
      },
      placement);
}

}  // namespace

void RegisterAdReplayVerbs() { ReplayScript::RegisterVerb("ad", {Parse, Play}); }

}  // namespace app
