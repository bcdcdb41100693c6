// The review stand-in.
#include "engine/core/ProcessState.h"
#include "sdk/store_review/ReviewManager.h"

#include "sdk/common/JsonLinesFile.h"

namespace sdk::store_review {
namespace {

struct State {
  ReviewManager::Script script;
  int requests = 0;
  int launches = 0;
  JsonLinesFile file{"store_review.jsonl"};
};

State& TheState() {
  static engine::ProcessLocal<State> state;
  return *state;
}

// A Failure outcome ends completed, with the scripted error code instead of info.
Operation<ReviewAnswer> Answer(const Outcome& outcome, ReviewAnswer success, const char* what) {
  if (outcome.kind != Outcome::Kind::Failure) return Operation<ReviewAnswer>::Scripted(outcome, success, what);
  ReviewAnswer failed;
  failed.error = TheState().script.errorCode;
  return Operation<ReviewAnswer>::Scripted(Outcome::Succeed(outcome.delaySeconds), failed, what);
}

}  // namespace

const char* ToString(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError: return "NoError";
    case ReviewErrorCode::PlayStoreNotFound: return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorValueNotSet: return "ErrorValueNotSet";
    case ReviewErrorCode::InternalError: return "InternalError";
  }
  return "InternalError";
}

Operation<ReviewAnswer> ReviewManager::RequestReviewFlow() {
  State& state = TheState();
  ++state.requests;
  state.file.Append({{"call", "request_review_flow"}});
  ReviewAnswer answer;
  answer.info = PlayReviewInfo{state.requests};
  return Answer(state.script.request, answer, "A review-flow request");
}

Operation<ReviewAnswer> ReviewManager::LaunchReviewFlow(const PlayReviewInfo& info) {
  State& state = TheState();
  ++state.launches;
  state.file.Append({{"call", "launch_review_flow"}, {"request", info.requestNumber}});
  return Answer(state.script.launch, ReviewAnswer{}, "A review-flow launch");
}

ReviewManager::Script& ReviewManager::TestScript() { return TheState().script; }
int ReviewManager::Requests() { return TheState().requests; }
int ReviewManager::Launches() { return TheState().launches; }
void ReviewManager::ResetForTests() { TheState() = State(); }

}  // namespace sdk::store_review
