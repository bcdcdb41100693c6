// Marks a toggle as watched by the screen-view reporting; a toggle's changes are not reported.
#pragma once

#include "engine/core/Component.h"

namespace CoreModule::Analytics {

class AnalyticToggle : public engine::Component {
  ENGINE_COMPONENT(AnalyticToggle)

 public:
  AnalyticToggle() = default;
};

}  // namespace CoreModule::Analytics
