// The demo screen's behaviour: the demo button counts its presses in the title.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/RefRemapper.h"

namespace engine {
class TextGraphic;
}

namespace app {

class DemoController : public engine::Component {
  ENGINE_COMPONENT(DemoController)
 public:
  DemoController() = default;
  DemoController(const DemoController&) = default;

  engine::Ref<engine::TextGraphic> title;
  int clicks = 0;

  // Bound to demoButton's click.
  void OnDemoButtonClicked();
  // Bound at run time to each row of the demo list.
  void OnRowClicked(int row);
  void RemapReferences(engine::RefRemapper& map) override { map.Map(title); }
};

}  // namespace app
