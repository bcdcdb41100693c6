// Shows one screen at a time by id, keeps the back stack of screens to return to, answers the
// back key every frame (open popups first, quit on the home screen, else back) and raises events
// as screens switch.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "framework/Screen/Screen.h"
#include "framework/Utilities/SingletonComponent.h"

namespace Tamsk {

class ScreenManager : public SingletonComponent<ScreenManager> {
  ENGINE_COMPONENT(ScreenManager)

 public:
  ScreenManager() = default;

  std::string homeScreenId = "main";
  // Looked up in order; the first screen with an id wins.
  std::vector<engine::Ref<Screen>> screens;

  // Handlers take the id of the screen being left and of the screen being shown.
  engine::Event<const std::string&, const std::string&> OnSwitchingScreens;
  engine::Event<const std::string&> OnShowingScreen;

  const std::string& HomeScreenId() const { return homeScreenId; }
  // Empty while no screen is current (before the manager's first frame).
  std::string CurrentScreenId() const;
  Screen* CurrentScreen() const { return currentScreen.Get(); }
  // Ids to go back to; the last is the top.
  const std::vector<std::string>& BackStack() const { return backStack; }

  // Nothing happens when the screen is already current.
  void Show(const std::string& screenId);
  void Back();
  // Goes back to the nearest entry of the stack with that id, or home when there is none.
  void BackTo(const std::string& screenId);
  void Home();
  // Like Home, after hiding the game screen at once.
  void BackToHome();

 protected:
  void Start() override;
  void Update() override;
  // It answers the back key, which comes as input: never due of its own.
  double SecondsUntilDue() const override { return engine::Time::kNever; }

 private:
  void Show(const std::string& screenId, bool back, bool immediate);
  void ShowHome();
  void ClearBackStack() { backStack.clear(); }
  Screen* GetScreenById(const std::string& screenId) const;
  bool IsHomeCurrent() const;

  // The run state belongs to the instance.
  engine::Transient<std::vector<std::string>> backStack;
  engine::Transient<engine::Ref<Screen>> currentScreen;
};

}  // namespace Tamsk
