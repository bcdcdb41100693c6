// Opens popups by id, keeps the open ones in the order they opened (the last on top), and closes
// the top one on the back key when it allows that.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Boxed.h"
#include "framework/Popup/Popup.h"
#include "framework/Utilities/SingletonComponent.h"

namespace Tamsk {

class PopupManager : public SingletonComponent<PopupManager> {
  ENGINE_COMPONENT(PopupManager)

 public:
  struct PopupInfo {
    std::string popupId;
    engine::Ref<Popup> popup;
  };

  PopupManager() = default;

  // Scene data, looked up in order: the first row with an id wins.
  std::vector<PopupInfo> popupInfos;

  void Show(const std::string& id) { Show(id, {}, nullptr); }
  void Show(const std::string& id, const engine::BoxedArray& inData) { Show(id, inData, nullptr); }
  void Show(const std::string& id, const engine::BoxedArray& inData, Popup::PopupClosed popupClosed);
  // False when no popup is open; otherwise true, whether or not the top popup let itself close.
  bool CloseActivePopup();
  // A closing popup leaves the open list here.
  void OnPopupHiding(Popup* popup);

  // The open popups, the last on top.
  std::vector<Popup*> ActivePopups() const;

 protected:
  void Awake() override;

 private:
  Popup* GetPopupById(const std::string& id) const;
  bool IsListed(const Popup* popup) const;
  void DropDestroyed();

  // The open list belongs to the instance.
  engine::Transient<std::vector<engine::Ref<Popup>>> activePopups;
};

}  // namespace Tamsk
