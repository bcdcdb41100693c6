// Letter count of an answer word; lengths count code points, never bytes.
#include "game/Data/WordData.h"

#include "engine/io/Text.h"

namespace Vellum {

int WordData::Length() const { return static_cast<int>(engine::Text::CodePointLength(Word)); }

}  // namespace Vellum
