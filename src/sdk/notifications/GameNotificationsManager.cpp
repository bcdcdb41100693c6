// The notifications stand-in.
#include "engine/core/ProcessState.h"
#include "sdk/notifications/GameNotificationsManager.h"

#include <stdexcept>

#include "sdk/common/JsonLinesFile.h"

namespace sdk::notifications {
namespace {

struct State {
  Outcome initialize = Outcome::Succeed();
  std::vector<GameNotificationChannel> registered;
  JsonLinesFile file{GameNotificationsManager::FileName};
};

State& TheState() {
  static engine::ProcessLocal<State> state;
  return *state;
}

}  // namespace

engine::Routine GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
  const Outcome outcome = TheState().initialize;
  if (outcome.kind == Outcome::Kind::Exception) throw std::runtime_error(outcome.error);
  // A lambda without captures, its state in its parameters: clang 14 cannot emit a free-function
  // coroutine under the fuzzers' coverage instrumentation.
  auto registration = [](std::vector<GameNotificationChannel> list, Outcome scripted) -> engine::Routine {
    // A wait of 0 ends on the next frame.
    co_await engine::WaitForSecondsRealtime(scripted.delaySeconds > 0 ? scripted.delaySeconds : 0);
    if (scripted.kind == Outcome::Kind::Failure) throw std::runtime_error(scripted.error);
    if (scripted.kind == Outcome::Kind::Never || scripted.kind == Outcome::Kind::NotCompleted) co_return;
    for (const GameNotificationChannel& channel : list) {
      TheState().registered.push_back(channel);
      TheState().file.Append({{"channel", channel.id},
                              {"name", channel.name},
                              {"description", channel.description},
                              {"importance", channel.importance},
                              {"visibility", static_cast<int>(channel.visibility)}});
    }
  };
  return registration(std::move(channels), outcome);
}

Outcome& GameNotificationsManager::InitializeScript() { return TheState().initialize; }
const std::vector<GameNotificationChannel>& GameNotificationsManager::Registered() { return TheState().registered; }
void GameNotificationsManager::ResetForTests() { TheState() = State(); }

}  // namespace sdk::notifications
