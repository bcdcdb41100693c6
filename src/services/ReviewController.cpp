// The rating prompt's day window, request, launch gate and launch.
#include "services/ReviewController.h"

#include <limits>

#include "config/StatisticsManager.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/Text.h"
#include "services/AndroidNativeUtils.h"
#include "sdk/android/AndroidBridge.h"

namespace Utility {
namespace {

using sdk::store_review::ReviewAnswer;
using sdk::store_review::ReviewErrorCode;

// Microseconds from 1601-01-01 to 1970-01-01.
constexpr int64_t kFileTimeEpochMicros = 11644473600LL * 1000000;
// The last instant a file-time count can name in the calendar (9999-12-31 23:59:59 UTC).
constexpr int64_t kMaxUtcMicros = 253402300799LL * 1000000;
constexpr int kFirstApiLevelWithReviews = 21;

double LocalMicros(int64_t utcMicros) {
  const int64_t seconds = utcMicros / 1000000;
  return static_cast<double>(utcMicros) + 1e6 * engine::WallClock::Get().LocalOffsetSecondsAt(seconds);
}

}  // namespace

int64_t ReviewController::FileTimeNow() { return (engine::WallClock::NowUtcMicros() + kFileTimeEpochMicros) * 10; }

void ReviewController::Start() { reviewManager = std::make_shared<sdk::store_review::ReviewManager>(); }

double ReviewController::GetDaysLastCheck() const {
  const std::string stored = StatisticsManager::LastRateUsShowed();
  if (stored.empty()) return 0;
  int64_t fileTime = 0;
  const bool parsed = engine::Text::ParseNumber(stored, fileTime);
  const int64_t utcMicros = fileTime / 10 - kFileTimeEpochMicros;
  if (!parsed || fileTime < 0 || utcMicros > kMaxUtcMicros) {
    // Only this prompt writes the value; one it cannot read counts as never shown, so the player
    // is not shut out of the prompt by a damaged preference.
    engine::Log::Warning("[ReviewController] The rating-prompt time " + engine::Text::Quote(stored) +
                         " is not a file-time count; taking the prompt as never shown.");
    return 0;
  }
  const double nowLocal = LocalMicros(engine::WallClock::NowUtcMicros());
  return (nowLocal - LocalMicros(utcMicros)) / (86400.0 * 1e6);
}

void ReviewController::ShowRateUs() {
  const double days = GetDaysLastCheck();
  // Less than a day after a launch does not hold the prompt back; one to six days after does.
  if (days <= 1.0 || days > 6.0) StartRoutine(CheckRateUsCoroutine());
}

engine::Routine ReviewController::CheckRateUsCoroutine() {
  co_await RequestReviewInfo();
  ShowReviewPopup();
  co_await engine::WaitForEndOfFrame();
}

engine::Routine ReviewController::RequestReviewInfo() {
  engine::Log::Info("RequestReviewInfo");
  if (!reviewManager) reviewManager = std::make_shared<sdk::store_review::ReviewManager>();
  sdk::Operation<ReviewAnswer> request = reviewManager->RequestReviewFlow();
  auto done = [request] { return request.IsFinished(); };
  co_await engine::WaitUntil(done);
  const ReviewAnswer& answer = request.Result();
  if (!request.IsCompleted() || answer.error != ReviewErrorCode::NoError || !answer.info) {
    const ReviewErrorCode code = answer.error == ReviewErrorCode::NoError ? ReviewErrorCode::ErrorValueNotSet : answer.error;
    engine::Log::Error(std::string("RequestReviewInfo error") + sdk::store_review::ToString(code));
    co_return;
  }
  playReviewInfo = answer.info;
}

void ReviewController::ShowReviewPopup() {
  if (!sdk::android::IsAndroid() ||
      Mosaic_board::Scripts::Utility::AndroidNativeUtils::GetAndroidOSVersion() < kFirstApiLevelWithReviews ||
      !playReviewInfo.has_value())
    return;
  // Stored before the launch, and only when there is one.
  StatisticsManager::SetLastRateUsShowed(std::to_string(FileTimeNow()));
  StartRoutine(LaunchReviewFlow());
}

engine::Routine ReviewController::LaunchReviewFlow() {
  engine::Log::Info("LaunchReviewFlow");
  const sdk::store_review::PlayReviewInfo info = *playReviewInfo;
  sdk::Operation<ReviewAnswer> launch = reviewManager->LaunchReviewFlow(info);
  auto done = [launch] { return launch.IsFinished(); };
  co_await engine::WaitUntil(done);
  playReviewInfo = std::nullopt;
  const ReviewErrorCode code = launch.IsCompleted() ? launch.Result().error : ReviewErrorCode::ErrorValueNotSet;
  if (code != ReviewErrorCode::NoError) engine::Log::Error(std::string("LaunchReviewFlow error") + sdk::store_review::ToString(code));
}

}  // namespace Utility
