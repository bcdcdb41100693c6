// The first scene's component: waits for remote configuration to be ready, or for one 3-second
// wait, then loads the main scene, once.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Registration.h"
#include "engine/core/Routine.h"

namespace app {

class Splash : public engine::Component {
  ENGINE_COMPONENT(Splash)

 public:
  // The single wait, in seconds of game time.
  double _delay = 3;

  bool MenuRequested() const { return _isLoadMenu; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine WaitRemoteConfig();
  void OnRemoteConfigFirebaseInitialized();
  void LoadMenu();

  engine::Transient<engine::RoutineHandle> _waitCoroutine;
  // The routine was started (its handle reads as not running once it ended).
  engine::Transient<bool> waitStarted_;
  engine::Transient<bool> _isLoadMenu;
  engine::Subscription configurationReady_;
  // The start-up's preference changes wait for the menu's load, to be written once with its own.
  engine::Transient<engine::Registration> prefsWritesHeld_;
};

}  // namespace app
