// The store's in-app review stand-in: a request that ends with review information or an error
// code, and a launch that ends with an error code. It records what it was asked and shows
// nothing; whether a dialog would appear is the store's business.
#pragma once

#include <optional>

#include "sdk/common/Operation.h"

namespace sdk::store_review {

enum class ReviewErrorCode { NoError, PlayStoreNotFound, ErrorValueNotSet, InternalError };
const char* ToString(ReviewErrorCode code);

// What a successful request hands back; the launch needs it.
struct PlayReviewInfo {
  int requestNumber = 0;
};

struct ReviewAnswer {
  ReviewErrorCode error = ReviewErrorCode::NoError;
  std::optional<PlayReviewInfo> info;
};

class ReviewManager {
 public:
  // Finishes with info and NoError, or with an error code and no info.
  Operation<ReviewAnswer> RequestReviewFlow();
  Operation<ReviewAnswer> LaunchReviewFlow(const PlayReviewInfo& info);

  // For tests: each call's outcome (a Failure ends with errorCode) and what was asked.
  struct Script {
    Outcome request = Outcome::Succeed();
    Outcome launch = Outcome::Succeed();
    ReviewErrorCode errorCode = ReviewErrorCode::InternalError;
  };
  static Script& TestScript();
  static int Requests();
  static int Launches();
  static void ResetForTests();
};

}  // namespace sdk::store_review
