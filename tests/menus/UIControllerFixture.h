// The menu tests' main scene with the menu controller: the four screens under the screen manager,
// the controller's templates and texts, the background, and the container that hands the
// controller to the game controller, as the main scene does.
#pragma once

#include <string>

#include "engine/core/DiContainer.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Pictures.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/Screen.h"
#include "framework/Screen/ScreenManager.h"
#include "game/Services/ISpinnerController.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/MenuTemplates.h"
#include "menus/MenusFixture.h"
#include "menus/UI/UIController.h"

namespace menus_test {

using Vellum::UIController;

// No prize wheel: no discount, nothing to open.
class NoWheel : public engine::Component, public Vellum::ISpinnerController {
  ENGINE_COMPONENT(NoWheel)
 public:
  bool HasDiscount() const override { return false; }
  void ShowSpinner() override {}
};

// Binds the menu controller and a wheel to the interfaces through which other components ask for
// them. The wheel bound is either the real one or NoWheel.
class MenuInstaller : public engine::Installer {
  ENGINE_COMPONENT(MenuInstaller)
 public:
  // Has to be set before the bindings are installed. BuildMenus copies the fixture's flag here as
  // soon as it adds the component.
  bool withWheel = false;
  void InstallBindings(engine::DiContainer& container) override {
    container.Bind<Vellum::IUIController, UIController>();
    if (withWheel) {
      container.Bind<Vellum::ISpinnerController, Vellum::SpinnerController>();
      // The real wheel is bound under its own type as well, for whoever asks for the class and not
      // the interface. Without the wheel there is no such binding.
      container.Bind<Vellum::SpinnerController>();
    } else {
      container.Bind<Vellum::ISpinnerController, NoWheel>();
    }
  }
};

// Prepares two packs and builds the menu scene around the controller, then offers the tests short
// ways to read what the menus show. The constructor creates no menu objects: it stores BuildMenus
// in extra, so a test can still set withWheel or change the packs before Load. The screens and ui
// pointers are null until BuildMenus has run.
class UIControllerTest : public MenusTest {
 protected:
  UIControllerTest() {
    packs = {Vellum::test_levels::Pack("FOREST", {Vellum::test_levels::ListCategory("seedling", 3),
                                                  Vellum::test_levels::ListCategory("sapling", 2)}),
             Vellum::test_levels::Pack("CITY", {Vellum::test_levels::ListCategory("street", 2)})};
    // The same picture as the home background set in BuildMenus, so only CITY brings a different
    // one.
    packs[0].backgroundPath = "backgrounds/forest.png";
    packs[0].color = engine::Color::FromBytes(62, 142, 65);
    packs[1].backgroundPath = "backgrounds/city.png";
    // A derived fixture can add to the scene by wrapping this function, as StartInterstitialTest
    // does: it keeps the old one, calls it first and then creates its own objects.
    extra = [this] { BuildMenus(); };
  }

  void BuildMenus() {
    GameObject* context = GameObject::Create("SceneContext");
    context->AddComponent<engine::SceneContext>();
    context->AddComponent<MenuInstaller>()->withWheel = withWheel;
    // This choice must agree with the one in MenuInstaller, since the bindings name the component
    // that is created here. The spinner pointer stays null without the real wheel.
    if (withWheel) {
      spinner = GameObject::Create("SpinnerController")->AddComponent<Vellum::SpinnerController>();
    } else {
      GameObject::Create("SpinnerController")->AddComponent<NoWheel>();
    }
    screens = GameObject::Create("ScreenManager")->AddComponent<Tamsk::ScreenManager>();
    auto* popups = GameObject::Create("PopupManager")->AddComponent<Tamsk::PopupManager>();
    GameObject* background = engine::CreateUIObject("backgroundImage", canvas);
    Rt(background)->Stretch();
    auto* backgroundImage = background->AddComponent<engine::Image>();
    // The order counts: the code below reaches the screens by index, 0 for main, 1 for pack, 2 for
    // level and 3 for game.
    for (const char* id : {"main", "pack", "level", "game"}) {
      GameObject* o = engine::CreateUIObject(id, canvas);
      Rt(o)->Stretch();
      auto* screen = o->AddComponent<Tamsk::Screen>();
      screen->id = id;
      screens->screens.push_back(screen);
    }
    // The templates hang under a parent of their own and not in the list containers, so Items
    // never returns them.
    GameObject* templates = engine::CreateUIObject("templates", canvas);
    ui = GameObject::Create("UIController")->AddComponent<UIController>();
    ui->backgroundImage = backgroundImage;
    // Kept in a member so that a test can compare the background's current picture with the one it
    // started with.
    mainPicture = engine::Pictures::Get("backgrounds/forest.png");
    backgroundImage->sprite = mainPicture;
    ui->mainBackgroundSprite = engine::PictureRef("backgrounds/forest.png");
    ui->packItemUIPrefab = PackTemplate(templates)->GetComponent<PackItemUI>();
    ui->categoryItemUI = CategoryTemplate(templates)->GetComponent<CategoryItemUI>();
    ui->levelItemUIPrefab = LevelTemplate(templates)->GetComponent<LevelItemUI>();
    ui->packListContainer = engine::CreateUIObject("packList", screens->screens[1]->gameObject())->transform();
    ui->levelListContainer = engine::CreateUIObject("levelList", screens->screens[2]->gameObject())->transform();
    ui->gamePointsText = AddText(screens->screens[0]->gameObject(), "gamePointsText");
    GameObject* play = engine::CreateUIObject("playButton", screens->screens[0]->gameObject());
    // A tap on the button runs the same method that tests also call directly.
    ButtonBox(play)->onClick.AddPersistent(ui, &UIController::OnMainScreenPlayClicked);
    ui->playButton = play;
    ui->playButtonText = AddText(play, "playButtonText");
    ui->gameCompletedNote = engine::CreateUIObject("gameCompletedNote", screens->screens[0]->gameObject());
    GameObject* bar = engine::CreateUIObject("topBar", canvas);
    GameObject* back = engine::CreateUIObject("topBarBackButton", bar);
    // The back button and the three top bar texts start fully transparent but active, so a test
    // can follow their fades through Alpha.
    back->AddComponent<engine::CanvasGroup>()->alpha = 0;
    ui->topBarBackButton = back;
    ui->topBarPackText = FadedText(bar, "topBarPackText");
    ui->topBarCategoryText = FadedText(bar, "topBarCategoryText");
    ui->topBarLevelText = FadedText(bar, "topBarLevelText");
    // Both fields point to one text object, so whatever is written through one also shows through
    // the other.
    ui->gameLevelText = ui->topBarLevelText;
    ui->hintSelectIcon = AddImage(screens->screens[3]->gameObject(), "hintSelectIcon");
    // The two colours differ, so the icon's colour tells whether hint selection is on.
    ui->hintSelectIconNormalColor = engine::Color::FromBytes(255, 249, 236);
    ui->hintSelectIconActiveColor = engine::Color::FromBytes(255, 167, 38);
    ui->hintSelectOverlay = AddImage(screens->screens[3]->gameObject(), "hintSelectOverlay")->gameObject();

    // The wheel's corner: the spin holder shows until the wheel says otherwise.
    GameObject* home = screens->screens[0]->gameObject();
    GameObject* spin = engine::CreateUIObject("spinButton", home);
    ui->spinButton = ButtonBox(spin);
    ui->spinnerSpinHolder = AddImage(spin, "spinnerSpinHolder")->gameObject();
    ui->spinnerTimerHolder = AddImage(spin, "spinnerTimerHolder")->gameObject();
    ui->spinnerTimer = AddText(ui->spinnerTimerHolder.Get(), "spinnerTimer");
    // Only the holder is switched off. Its text was added beforehand and stays reachable through
    // spinnerTimer.
    ui->spinnerTimerHolder->SetActive(false);
    ui->spinnerNextDayTimerHolder = AddImage(spin, "spinnerNextDayTimerHolder")->gameObject();
    ui->nextDayTimer = AddText(ui->spinnerNextDayTimerHolder.Get(), "nextDayTimer");
    ui->spinnerNextDayTimerHolder->SetActive(false);
    GameObject* spinPopup = engine::CreateUIObject("spin", canvas);
    // A plain popup with no wheel inside, enough for the id "spin" to be found by the popup
    // manager.
    auto* popup = spinPopup->AddComponent<Tamsk::Popup>();
    spinPopup->SetActive(false);
    popups->popupInfos.push_back({"spin", popup});
  }

  static TextGraphic* FadedText(GameObject* parent, const std::string& name) {
    TextGraphic* text = AddText(parent, name);
    text->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    return text;
  }
  static float Alpha(const engine::Ref<TextGraphic>& text) {
    // The group is used without a null check, so pass only texts made by FadedText or others that
    // carry a CanvasGroup.
    return text->gameObject()->GetComponent<engine::CanvasGroup>()->alpha;
  }
  static float Alpha(const engine::Ref<GameObject>& o) { return o->GetComponent<engine::CanvasGroup>()->alpha; }

  std::string Current() const { return screens->CurrentScreenId(); }
  int ActiveLevelNumber() const {
    const auto& active = controller->CurrentActiveLevel();
    // 0 stands for no active level, or one without data. In StartInterstitialTest it is 0 while
    // the advertisement is up and 1 once the game has started.
    return active && active->levelData ? active->levelData->GameLevelNumber : 0;
  }
  // The items handed out under a list, in order.
  template <class T>
  std::vector<T*> Items(const engine::Ref<engine::Transform>& container) const {
    std::vector<T*> items;
    GameObject* o = container->gameObject();
    for (size_t i = 0; i < o->ChildCount(); ++i) {
      // Inactive children are skipped, so items put away for reuse do not count. An active child
      // without a T would add a null pointer to the result.
      if (o->Child(i)->activeSelf()) items.push_back(o->Child(i)->GetComponent<T>());
    }
    return items;
  }
  // Enough frames for every tween of the menus to end.
  void Settle() { Frames(40); }

  // Set before Load: the scene has the real prize wheel instead of none.
  bool withWheel = false;
  Vellum::SpinnerController* spinner = nullptr;
  Tamsk::ScreenManager* screens = nullptr;
  UIController* ui = nullptr;
  std::shared_ptr<engine::Texture> mainPicture;
};

}  // namespace menus_test
