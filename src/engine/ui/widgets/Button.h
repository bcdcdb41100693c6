// A pressable widget that raises onClick when a press is released over it while interactable.
#pragma once

#include "engine/core/SceneAction.h"
#include "engine/ui/widgets/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
  ENGINE_COMPONENT(Button)
 public:
  Button() = default;

  SceneAction<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
