// Taking a click listener off its button.
#include "framework/UI/ButtonListener.h"

namespace Tamsk {

void ButtonListener::Stop() {
  if (engine::Button* button = button_.Get()) button->onClick.RemoveListener(token_);
  button_ = nullptr;
  token_ = 0;
}

}  // namespace Tamsk
