// Screen switching, the back stack and the back key.
#include "framework/Screen/ScreenManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/input/Input.h"
#include "framework/Popup/PopupManager.h"

namespace Tamsk {
namespace {
// The screen the game plays on; BackToHome removes it at once instead of animating it away.
constexpr const char* kGameScreenId = "game";
}  // namespace

std::string ScreenManager::CurrentScreenId() const {
  Screen* current = currentScreen.Get();
  return current ? current->Id() : std::string();
}

// Unlike a comparison of CurrentScreenId with the home id, this stays false while no screen is
// current, even if the home id were empty.
bool ScreenManager::IsHomeCurrent() const {
  Screen* current = currentScreen.Get();
  return current && current->Id() == homeScreenId;
}

void ScreenManager::Start() {
  backStack.clear();
  for (auto& ref : screens) {
    Screen* screen = ref.Get();
    if (!screen) continue;
    // A screen's visibility switch does nothing without a canvas group, so a missing one is added
    // before the first Hide.
    if (!screen->GetComponent<engine::CanvasGroup>()) screen->gameObject()->AddComponent<engine::CanvasGroup>();
    screen->Initialize();
    screen->gameObject()->SetActive(true);
    screen->Hide(false, true);
  }
  // With no screen current yet, this pushes nothing on the back stack and raises OnShowingScreen
  // without OnSwitchingScreens.
  Show(homeScreenId, false, true);
}

void ScreenManager::Update() {
  if (!engine::Input::BackPressed()) return;
  // An open popup takes the key, whether or not it lets itself be closed by it.
  if (PopupManager::Exists() && PopupManager::Instance()->CloseActivePopup()) return;
  if (CurrentScreenId() == homeScreenId) engine::Engine::Current().Quit();
  else Back();
}

void ScreenManager::Show(const std::string& screenId) {
  // CurrentScreenId is empty both for no screen and for a screen with an empty id, so
  // currentScreen is tested as well.
  if (currentScreen && screenId == CurrentScreenId()) return;
  Show(screenId, false, false);
}

void ScreenManager::Back() {
  if (backStack.empty()) {
    engine::Log::Warning("[ScreenController] There is no screen on the back stack to go back to.");
    return;
  }
  // Copied before the pop, which destroys the stored string.
  std::string screenId = backStack.back();
  backStack.pop_back();
  Show(screenId, true, false);
}

// With main, worlds, levels on the stack, BackTo("worlds") drops levels, then Back pops and shows
// worlds, leaving main. An id that is not there empties the stack on the way to Home.
void ScreenManager::BackTo(const std::string& screenId) {
  while (!backStack.empty()) {
    if (backStack.back() == screenId) {
      Back();
      return;
    }
    backStack.pop_back();
  }
  Home();
}

void ScreenManager::Home() {
  if (IsHomeCurrent()) return;
  ShowHome();
}

void ScreenManager::BackToHome() {
  if (IsHomeCurrent()) return;
  for (auto& ref : screens) {
    if (Screen* screen = ref.Get(); screen && screen->Id() == kGameScreenId) screen->Hide(false, true);
  }
  ShowHome();
}

void ScreenManager::ShowHome() {
  Show(homeScreenId, true, false);
  ClearBackStack();
}

Screen* ScreenManager::GetScreenById(const std::string& screenId) const {
  for (auto& ref : screens) {
    if (Screen* screen = ref.Get(); screen && screen->Id() == screenId) return screen;
  }
  return nullptr;
}

// The id is looked up first, so an unknown one leaves the current screen and the stack as they
// were. Only a forward switch pushes the screen being left: main to game pushes main, and going
// back to main pushes nothing, or Back would bounce between the two.
void ScreenManager::Show(const std::string& screenId, bool back, bool immediate) {
  engine::Log::Info("[ScreenController] Showing screen " + screenId);
  Screen* screen = GetScreenById(screenId);
  if (!screen) {
    engine::Log::Error("[ScreenTransitionController] No Screen exists with the id " + screenId);
    engine::Log::Error("[ScreenController] Could not find screen with the given screenId: " + screenId);
    return;
  }
  if (Screen* current = currentScreen.Get()) {
    std::string fromId = current->Id();
    current->Hide(back, immediate);
    if (!back) backStack.push_back(fromId);
    // Handlers run while currentScreen is still the screen being left; by the time OnShowingScreen
    // is raised it is the new one.
    OnSwitchingScreens.Invoke(fromId, screenId);
  }
  screen->Show(back, immediate);
  currentScreen = screen;
  OnShowingScreen.Invoke(screenId);
}

}  // namespace Tamsk
