// The bonus-word counter: the number of bonus words found in the level, which shakes sideways when
// the player finds one of them again. Its rect is also where a new bonus word flies to.
#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class ExtraWords : public UIMonoBehaviour {
  ENGINE_COMPONENT(ExtraWords)
 public:
  ExtraWords() = default;

  engine::Ref<engine::TextGraphic> extraWordsText;

  // Shows the count in decimal digits.
  void SetNumExtraWordsFound(int value);

  // The shake: to rest + 10, rest - 10, rest + 10, rest - 10 and back to rest, 0.05 s a step.
  // A shake started while another runs takes over from it and keeps the first one's rest position,
  // so however often it is shaken the counter always comes back to where it stood.
  engine::Routine ShakeContainer();
  // Starts ShakeContainer on this counter.
  void Shake();

  // Where the counter stands when no shake moves it.
  bool IsShaking() const { return run_.shaking; }
  float RestX() const { return run_.restX; }

 protected:
  // Routines stop with the object; a shake cut short puts the counter back at rest.
  void OnDisable() override;

 private:
  static constexpr float kShakeAmount = 10;
  static constexpr float kShakeStepTime = 0.05f;
  static constexpr int kShakeSteps = 5;

  struct RunState {
    std::uint64_t shakeGeneration = 0;
    bool shaking = false;
    float restX = 0;
  };
  // A copy is not shaking.
  engine::Transient<RunState> run_;
};

}  // namespace Vellum
