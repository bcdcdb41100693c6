// The prize wheel the main scene runs with until the real one is built: there is no wheel to
// open, so no hint discount ever runs.
#pragma once

#include "engine/core/Component.h"
#include "game/Services/ISpinnerController.h"

namespace Vellum {

class NoSpinnerController : public engine::Component, public ISpinnerController {
  ENGINE_COMPONENT(NoSpinnerController)

 public:
  bool HasDiscount() const override { return false; }
  void ShowSpinner() override {}
};

}  // namespace Vellum
