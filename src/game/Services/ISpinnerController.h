// The game's view of the daily prize wheel: whether a hint discount runs, the request to open the
// wheel, and the notice raised while no discount runs. The scene's prize wheel is injected where
// it is asked for (app/ binds the component behind it); no wheel means no discount.
#pragma once

#include "engine/core/Event.h"

namespace Vellum {

class ISpinnerController {
 public:
  virtual ~ISpinnerController() = default;
  virtual bool HasDiscount() const = 0;
  // Opens the wheel a moment later when a spin is left today.
  virtual void ShowSpinner() = 0;
  // Raised on every fixed step in which no discount runs.
  engine::Event<> OnDiscountTimerFinished;
};

}  // namespace Vellum
