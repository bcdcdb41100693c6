// The social-SDK stand-in.
#include "engine/core/ProcessState.h"
#include "sdk/social/Social.h"

#include "sdk/common/JsonLinesFile.h"

namespace sdk::social {
namespace {

struct State {
  bool initialized = false;
  Outcome init = Outcome::Succeed();
  int inits = 0;
  int activations = 0;
  JsonLinesFile file{Social::FileName};
};

State& TheState() {
  static engine::ProcessLocal<State> state;
  return *state;
}

}  // namespace

bool Social::IsInitialized() { return TheState().initialized; }

void Social::Init(std::function<void()> onInitComplete) {
  ++TheState().inits;
  TheState().file.Append({{"call", "init"}});
  Operation<> operation = Operation<>::Scripted(TheState().init, {}, "The social SDK's start",
                                                [] { TheState().initialized = true; });
  operation.ContinueWithOnMainThread([onInitComplete](const Operation<>& done) {
    if (done.IsCompleted() && !done.IsFaulted() && onInitComplete) onInitComplete();
  });
}

void Social::ActivateApp() {
  ++TheState().activations;
  TheState().file.Append({{"call", "activate_app"}});
}

Outcome& Social::InitScript() { return TheState().init; }
int Social::Inits() { return TheState().inits; }
int Social::Activations() { return TheState().activations; }

}  // namespace sdk::social
