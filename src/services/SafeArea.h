// Keeps an element out of the screen's unsafe top (and, when asked, bottom) strips, once, on its
// first frame.
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/canvas/RectTransform.h"

namespace UI::Utils {

class SafeArea : public engine::Component {
  ENGINE_COMPONENT(SafeArea)

 public:
  // Shares of the top and bottom insets applied.
  float _top = 1.0f;
  float _bottom = 0.0f;

  // The offsets for an element h units high on a screen H pixels high whose safe area starts y
  // pixels above the bottom and is s pixels high: {bottom offset, top offset}. Nothing for a
  // screen without height, whose insets cannot be scaled.
  static std::optional<engine::Vector2> Offsets(float h, float H, float y, float s, float top, float bottom);

 protected:
  void Start() override;

 private:
  engine::Ref<engine::RectTransform> _rectTransform;
};

}  // namespace UI::Utils
