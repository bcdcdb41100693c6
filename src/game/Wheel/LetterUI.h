// One letter tile of the wheel: the letter and the disc shown behind it while it is selected.
#pragma once

#include "engine/core/Object.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/Utilities/UIMonoBehaviour.h"

namespace Vellum {

class LetterUI : public UIMonoBehaviour {
  ENGINE_COMPONENT(LetterUI)

 public:
  LetterUI() = default;

  engine::Ref<engine::TextGraphic> letterText;
  engine::Ref<engine::Image> selectedIndicator;
};

}  // namespace Vellum
