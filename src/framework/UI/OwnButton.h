// The button on a component's own object, for components that act on its clicks (a sound, a link).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/widgets/Button.h"

namespace Tamsk {

class OwnButton {
 public:
  // Calls target's method on each click of the button on target's object while the subscription
  // lasts; none, with the warning logged, when the object has no button.
  template <class T, class Method>
  static engine::Subscription Subscribe(T* target, Method method, const std::string& warning) {
    engine::Button* button = target->template GetComponent<engine::Button>();
    if (!button) {
      engine::Log::Warning(warning);
      return {};
    }
    return button->onClick.Subscribe(engine::WeakCall(target, method));
  }
};

}  // namespace Tamsk
