// The do-nothing hooks the screens and popups run while the app has registered none.
#include "framework/Popup/IScreenPopupHooks.h"

namespace Tamsk {

IScreenPopupHooks& IScreenPopupHooks::SlotDefault() {
  static IScreenPopupHooks none;
  return none;
}

}  // namespace Tamsk
