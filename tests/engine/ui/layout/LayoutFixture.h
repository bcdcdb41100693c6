// A canvas for layout tests, and helpers that build elements and read where a layout put them,
// measured from the container's top-left corner with y down (the way layouts place children).
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"
#include "support/EngineFixture.h"

namespace layout_test {

inline engine::RectTransform* Rt(engine::GameObject* o) { return static_cast<engine::RectTransform*>(o->transform()); }

struct Placement {
  float left, top, width, height;
};

// Where child sits inside container (both unturned), in canvas units.
inline Placement PlacementIn(const engine::RectTransform* container, const engine::RectTransform* child) {
  auto outer = container->GetWorldCorners();
  auto inner = child->GetWorldCorners();
  return {inner[1].x - outer[1].x, outer[1].y - inner[1].y, inner[2].x - inner[1].x, inner[1].y - inner[0].y};
}

class LayoutTest : public testing_support::EngineTest {
 protected:
  LayoutTest() {
    engine::Canvas::SetScreenPixels(540, 960);
    canvas = engine::CreateCanvas("Canvas");
  }
  // A centred container of the given size under the canvas.
  engine::RectTransform* Container(const std::string& name, engine::Vector2 size, engine::GameObject* parent = nullptr) {
    engine::RectTransform* rt = Rt(engine::CreateUIObject(name, parent ? parent : canvas));
    rt->SetSizeDelta(size);
    return rt;
  }
  // A child with its own size and, when any wish is given, a layout element.
  static engine::RectTransform* Child(engine::RectTransform* parent, const std::string& name, engine::Vector2 size) {
    engine::RectTransform* rt = Rt(engine::CreateUIObject(name, parent->gameObject()));
    rt->SetSizeDelta(size);
    return rt;
  }
  static engine::LayoutElement* Wishes(engine::RectTransform* rt, engine::Vector2 min, engine::Vector2 preferred,
                                       engine::Vector2 flexible = {-1, -1}) {
    auto* e = rt->gameObject()->AddComponent<engine::LayoutElement>();
    e->SetMinWidth(min.x);
    e->SetMinHeight(min.y);
    e->SetPreferredWidth(preferred.x);
    e->SetPreferredHeight(preferred.y);
    e->SetFlexibleWidth(flexible.x);
    e->SetFlexibleHeight(flexible.y);
    return e;
  }
  engine::GameObject* canvas = nullptr;
};

}  // namespace layout_test

#define EXPECT_PLACED(container, child, l, t, w, h)                      \
  do {                                                                   \
    ::layout_test::Placement p_ = ::layout_test::PlacementIn(container, child); \
    EXPECT_NEAR(p_.left, (l), 1e-3f) << "left of " << (child)->name();   \
    EXPECT_NEAR(p_.top, (t), 1e-3f) << "top of " << (child)->name();     \
    EXPECT_NEAR(p_.width, (w), 1e-3f) << "width of " << (child)->name(); \
    EXPECT_NEAR(p_.height, (h), 1e-3f) << "height of " << (child)->name(); \
  } while (0)
