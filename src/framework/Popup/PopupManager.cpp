// The popup table, the open list and the back key's close.
#include "framework/Popup/PopupManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "framework/Popup/IScreenPopupHooks.h"

namespace Tamsk {

void PopupManager::Awake() {
  SingletonComponent<PopupManager>::Awake();
  activePopups.clear();
  for (auto& info : popupInfos) {
    if (Popup* popup = info.popup.Get()) popup->Initialize();
  }
}

void PopupManager::Show(const std::string& id, const engine::BoxedArray& inData, Popup::PopupClosed popupClosed) {
  engine::Slot<IScreenPopupHooks>::Get().OnPopupOpening(id);
  Popup* popup = GetPopupById(id);
  if (!popup) {
    engine::Log::Error("[PopupController] Popup with id " + id + " does not exist");
    return;
  }
  // Listed once however often it is opened: a second entry would outlive the popup's close and
  // leave the back key stuck on a popup that is no longer there.
  if (!IsListed(popup)) activePopups.emplace_back(popup);
  popup->Show(inData, std::move(popupClosed));
}

bool PopupManager::CloseActivePopup() {
  DropDestroyed();
  if (activePopups.empty()) return false;
  Popup* top = activePopups.back().Get();
  if (top->CanAndroidBackClosePopup()) top->Hide(true);
  return true;
}

void PopupManager::OnPopupHiding(Popup* popup) {
  for (auto it = activePopups.rbegin(); it != activePopups.rend(); ++it) {
    if (it->Get() == popup) {
      activePopups.erase(std::next(it).base());
      return;
    }
  }
}

std::vector<Popup*> PopupManager::ActivePopups() const {
  std::vector<Popup*> out;
  for (auto& ref : activePopups) {
    if (Popup* popup = ref.Get()) out.push_back(popup);
  }
  return out;
}

Popup* PopupManager::GetPopupById(const std::string& id) const {
  for (auto& info : popupInfos) {
    if (info.popupId == id) return info.popup.Get();
  }
  return nullptr;
}

bool PopupManager::IsListed(const Popup* popup) const {
  return std::any_of(activePopups.begin(), activePopups.end(), [popup](const auto& ref) { return ref.Get() == popup; });
}

void PopupManager::DropDestroyed() {
  // A popup destroyed while open can never close, and would hold the back key for good.
  std::erase_if(activePopups, [](const engine::Ref<Popup>& ref) { return !ref; });
}

}  // namespace Tamsk
