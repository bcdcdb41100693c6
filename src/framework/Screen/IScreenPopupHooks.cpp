// The process-wide slot of the installed screen and popup hooks.
#include "framework/Screen/IScreenPopupHooks.h"

#include <utility>

namespace Tamsk {
namespace {

std::shared_ptr<IScreenPopupHooks>& Slot() {
  static std::shared_ptr<IScreenPopupHooks> installed;
  return installed;
}

}  // namespace

IScreenPopupHooks& IScreenPopupHooks::Current() {
  static IScreenPopupHooks none;
  auto& installed = Slot();
  return installed ? *installed : none;
}

void IScreenPopupHooks::Install(std::shared_ptr<IScreenPopupHooks> hooks) { Slot() = std::move(hooks); }

}  // namespace Tamsk
