// The framework's static helpers.
#include "framework/Utilities/Utilities.h"

#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/Utilities/JsonWriter.h"

namespace Tamsk {
namespace {

// The pivot's offset inside the rectangle, measured from the rectangle's own origin.
engine::Vector2 PivotDerivedOffset(const engine::RectTransform* rect) {
  engine::Rect r = rect->rect();
  engine::Vector2 pivot = rect->pivot();
  return {r.width * pivot.x + r.xMin(), r.height * pivot.y + r.yMin()};
}

}  // namespace

engine::Canvas* Utilities::GetCanvas(const engine::Transform* transform) {
  for (const engine::Transform* t = transform; t != nullptr; t = t->parent()) {
    if (auto* canvas = t->GetComponent<engine::Canvas>()) return canvas;
  }
  return nullptr;
}

engine::Vector2 Utilities::SwitchToRectTransform(const engine::RectTransform* from, const engine::RectTransform* to) {
  if (from == nullptr || to == nullptr) return {};
  engine::Vector2 screen = engine::WorldToScreen(from->position()) + PivotDerivedOffset(from);
  engine::Vector2 local;
  engine::ScreenPointToLocalPointInRectangle(to, screen, &local);
  return local - PivotDerivedOffset(to);
}

// Microseconds kept: the count-up animations compute with fractions of a millisecond.
double Utilities::SystemTimeInMilliseconds() { return static_cast<double>(engine::WallClock::NowUtcMicros()) / 1000.0; }

std::string Utilities::ConvertToJsonString(const SaveValue& data, bool addQuoteEscapes) {
  return Tamsk::ConvertToJsonString(data, addQuoteEscapes);
}

}  // namespace Tamsk

namespace Tamsk {

std::string Utilities::Format(std::string_view format, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(format.size());
  size_t i = 0;
  while (i < format.size()) {
    if (format[i] == '{') {
      const size_t close = format.find('}', i + 1);
      size_t index = 0;
      if (close != std::string_view::npos && close - i <= 10 &&
          engine::Text::ParseNumber(format.substr(i + 1, close - i - 1), index) && index < args.size()) {
        out += args[index];
        i = close + 1;
        continue;
      }
    }
    out += format[i++];
  }
  return out;
}

}  // namespace Tamsk
