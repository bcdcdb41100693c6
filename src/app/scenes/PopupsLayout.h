// The popups of "Main_Grid", built closed under the popup layer: a dimmed backdrop that takes
// every tap and a cream panel that zooms in with a little overshoot. The pieces here are shared by
// every popup's layout file (SettingsPopupLayout, RewardAdLayout, ...).
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "framework/Popup/Popup.h"
#include "game/UI/UiKit.h"

namespace engine {
class Button;
class TextGraphic;
}  // namespace engine

namespace Vellum {
class LevelCompletePopup;
}

namespace app {

constexpr float kPopupPanelWidth = 880;
constexpr float kPopupHeaderHeight = 170;

// The popup's canvas group, the back key and the zoom with its overshoot.
void SetUpPopup(Tamsk::Popup* popup);

// The full-screen popup object with its popup component (P), set up; the caller closes it
// (SetActive(false)) once its layout is built.
template <class P>
P* PopupRoot(engine::GameObject* parent, const std::string& id) {
  auto* popup = Vellum::UiKit::Stretched(id, parent)->AddComponent<P>();
  SetUpPopup(popup);
  return popup;
}

// The backdrop (it takes every tap, so nothing behind the popup reacts while it is open) and the
// raised panel with its coloured header and title; titleInset keeps the title clear of what sits
// on the header's top. Returns the panel ("container").
engine::GameObject* Panel(Tamsk::Popup* popup, float height, float y, engine::Color header, const std::string& title,
                          float headerHeight = kPopupHeaderHeight, float titleInset = 0);
// The round red close button "closeButton" on the panel's top-right corner.
engine::Button* CornerCloseButton(engine::GameObject* container);
// A wide amber action button at the bottom of the panel, named name, its label nameText.
engine::Button* ActionButton(engine::GameObject* container, const std::string& name, const std::string& label,
                             engine::TextGraphic** text = nullptr);
// The button closes the popup as cancelled.
Tamsk::Popup* CloseOnClick(Tamsk::Popup* popup, engine::Button* button);

// "level_complete": the level over its pack's picture, the category's progress bar with its prize,
// the points counting up, the bonus words, `nextLevelButton` and `closeButton`.
Vellum::LevelCompletePopup* BuildLevelCompletePopup(engine::GameObject* parent);

}  // namespace app
