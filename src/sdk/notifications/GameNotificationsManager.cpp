// The notifications stand-in.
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
  static State state;
  return state;
}

engine::Routine Register(std::vector<GameNotificationChannel> channels, Outcome outcome) {
  if (outcome.delaySeconds > 0) {
    co_await engine::WaitForSecondsRealtime(outcome.delaySeconds);
  } else {
    co_await engine::NextFrame();
  }
  if (outcome.kind == Outcome::Kind::Failure) throw std::runtime_error(outcome.error);
  if (outcome.kind == Outcome::Kind::Never || outcome.kind == Outcome::Kind::NotCompleted) co_return;
  for (const GameNotificationChannel& channel : channels) {
    TheState().registered.push_back(channel);
    TheState().file.Append({{"channel", channel.id},
                            {"name", channel.name},
                            {"description", channel.description},
                            {"importance", channel.importance},
                            {"visibility", static_cast<int>(channel.visibility)}});
  }
}

}  // namespace

engine::Routine GameNotificationsManager::Initialize(std::vector<GameNotificationChannel> channels) {
  const Outcome outcome = TheState().initialize;
  if (outcome.kind == Outcome::Kind::Exception) throw std::runtime_error(outcome.error);
  return Register(std::move(channels), outcome);
}

Outcome& GameNotificationsManager::InitializeScript() { return TheState().initialize; }
const std::vector<GameNotificationChannel>& GameNotificationsManager::Registered() { return TheState().registered; }
void GameNotificationsManager::ResetForTests() { TheState() = State(); }

}  // namespace sdk::notifications
