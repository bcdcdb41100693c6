// Plays a sound through the sound manager whenever the button on the same object is clicked.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/widgets/Button.h"

namespace Tamsk {

class ButtonSound : public engine::Component {
  ENGINE_COMPONENT(ButtonSound)

 public:
  ButtonSound() = default;

  std::string soundId;

  // Silent when there is no sound manager.
  void PlaySound();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // The copy subscribes to its own button when it wakes.
  engine::Subscription click_;
};

}  // namespace Tamsk
