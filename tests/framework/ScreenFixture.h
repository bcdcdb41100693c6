// A small menu scene for the screen and popup tests: a canvas with the four screens (the home
// screen fades, the others swipe, all over half a second, linear), a screen manager, a popup
// manager with a popup the back key may close and one it may not, and hooks that journal calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Slot.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "framework/Popup/IScreenPopupHooks.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/Screen.h"
#include "framework/Screen/ScreenManager.h"
#include "support/EngineFixture.h"

namespace screen_test {

using engine::GameObject;
using Tamsk::Popup;
using Tamsk::PopupManager;
using Tamsk::Screen;
using Tamsk::ScreenManager;

// Writes "<hook> <screen id>" (and the banner's flag) for every hook call.
class JournalHooks : public Tamsk::IScreenPopupHooks {
 public:
  explicit JournalHooks(std::vector<std::string>* journal) : journal_(journal) {}
  void OnScreenInitialize(Screen& s) override { journal_->push_back("init " + s.Id()); }
  void OnScreenShowing(Screen& s) override { journal_->push_back("showing " + s.Id()); }
  void OnScreenBanner(Screen& s, bool visible) override {
    journal_->push_back(std::string(visible ? "banner on " : "banner off ") + s.Id());
  }
  void OnPopupOpening(const std::string& id) override { journal_->push_back("opening " + id); }

 private:
  std::vector<std::string>* journal_;
};

class ScreenTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDuration = 0.5f;  // 30 frames

  ScreenTest() {
    engine::Input::Reset();
    engine::Canvas::SetScreenPixels(1080, 1920);
    events = &engine::EventSystem::Install(engine);
    engine::Engine::RegisterScene("Menus", [this](engine::Scene&) { Build(); });
    engine.LoadSceneNow("Menus");
  }
  ~ScreenTest() override { engine::Input::Reset(); }

  static Screen::TransitionInfo Transition(Screen::TransitionInfo::Type type) {
    Screen::TransitionInfo info;
    info.animate = true;
    info.animationType = type;
    info.animationDuration = kDuration;
    return info;
  }

  void Build() {
    canvas = engine::CreateCanvas("Canvas");
    manager = GameObject::Create("ScreenManager")->AddComponent<ScreenManager>();
    for (const char* id : {"main", "pack", "level", "game"}) {
      GameObject* o = engine::CreateUIObject(id, canvas);
      Rt(o)->Stretch();
      auto* screen = o->AddComponent<Screen>();
      screen->id = id;
      auto type = screen->id == "main" ? Screen::TransitionInfo::Type::Fade : Screen::TransitionInfo::Type::Swipe;
      screen->showTransition = Transition(type);
      screen->hideTransition = Transition(type);
      manager->screens.emplace_back(screen);
    }
    popups = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    closable = AddPopup("closable", true);
    sticky = AddPopup("sticky", false);
  }

  Popup* AddPopup(const std::string& id, bool backCloses) {
    GameObject* o = engine::CreateUIObject(id, canvas);
    Rt(o)->Stretch();
    o->AddComponent<engine::CanvasGroup>();
    auto* popup = o->AddComponent<Popup>();
    popup->canAndroidBackClosePopup = backCloses;
    popup->animDuration = 0.2f;
    o->SetActive(false);
    popups->popupInfos.push_back({id, popup});
    return popup;
  }

  static engine::RectTransform* Rt(GameObject* o) { return dynamic_cast<engine::RectTransform*>(o->transform()); }
  Screen* Get(const std::string& id) const { return engine.FindObject(id, true)->GetComponent<Screen>(); }
  float X(const std::string& id) const { return Rt(Get(id)->gameObject())->anchoredPosition().x; }
  engine::CanvasGroup* Group(const std::string& id) const {
    return Get(id)->gameObject()->GetComponent<engine::CanvasGroup>();
  }
  // The frame that reads the queued back key.
  void PressBack() {
    engine::Input::QueueKeyDown(engine::KeyCode::Back);
    Frames(1);
  }
  // Shows each screen in turn and lets every transition finish.
  void Walk(std::initializer_list<const char*> ids) {
    for (const char* id : ids) {
      manager->Show(id);
      Frames(31);
    }
  }

  std::vector<std::string> journal;
  JournalHooks hooks{&journal};
  engine::Registration hooksSlot = engine::Slot<Tamsk::IScreenPopupHooks>::Register(hooks);
  engine::LogCapture log;
  engine::EventSystem* events = nullptr;
  GameObject* canvas = nullptr;
  ScreenManager* manager = nullptr;
  PopupManager* popups = nullptr;
  Popup* closable = nullptr;
  Popup* sticky = nullptr;
};

}  // namespace screen_test
