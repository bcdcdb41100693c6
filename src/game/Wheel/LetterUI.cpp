// Keeps a copied tile pointing at its own letter and indicator.
#include "game/Wheel/LetterUI.h"

#include "engine/core/RefRemapper.h"

namespace Vellum {

void LetterUI::RemapReferences(engine::RefRemapper& map) {
  map.Map(letterText);
  map.Map(selectedIndicator);
}

}  // namespace Vellum
