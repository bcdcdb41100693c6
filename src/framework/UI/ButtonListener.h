// A component's listener on a button's clicks. The method is called through a handle, so a click
// that comes after the component is gone does nothing; Stop takes the listener off the button.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/ui/widgets/Button.h"

namespace Tamsk {

class ButtonListener {
 public:
  // Calls target's method on each click of button, in place of what this listened to before.
  // False, listening to nothing, when there is no button.
  template <class T, class Method>
  bool Listen(engine::Button* button, T* target, Method method) {
    Stop();
    if (button == nullptr) return false;
    button_ = button;
    engine::Ref<T> self(target);
    token_ = button->onClick.AddListener([self, method] {
      if (T* t = self.Get()) std::invoke(method, t);
    });
    return true;
  }
  // Harmless when not listening, or when the button is gone.
  void Stop();

 private:
  engine::Ref<engine::Button> button_;
  int token_ = 0;
};

}  // namespace Tamsk
