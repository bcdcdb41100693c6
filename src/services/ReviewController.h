// The store-rating prompt: asks the store's review API for a review flow and, on Android from API
// level 21 on, launches it and records when. It does not ask again between one and six days after
// the last launch.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "framework/Utilities/MonoSingleton.h"
#include "sdk/store_review/ReviewManager.h"

namespace Utility {

class ReviewController : public MonoSingleton<ReviewController> {
  ENGINE_COMPONENT(ReviewController)

 public:
  // Applies the day window and, when it allows, starts the prompt routine; returns at once.
  void ShowRateUs();
  // Days from the last launch to now on the local clock, with the fraction; 0 when never launched
  // (or when the stored time cannot be read, which is logged).
  double GetDaysLastCheck() const;

  // The moment now as the stored form: 100-nanosecond intervals since 1601-01-01 UTC.
  static int64_t FileTimeNow();

 protected:
  void Start() override;

 private:
  engine::Routine CheckRateUsCoroutine();
  engine::Routine RequestReviewInfo();
  void ShowReviewPopup();
  engine::Routine LaunchReviewFlow();

  engine::Transient<std::shared_ptr<sdk::store_review::ReviewManager>> reviewManager;
  engine::Transient<std::optional<sdk::store_review::PlayReviewInfo>> playReviewInfo;
};

}  // namespace Utility
