// The menus: lists from pools, the home screen's values, the background cross-fade, the top bar's
// fades and the ways into play.
#include "menus/UI/UIController.h"

#include "ads/AdsShower.h"
#include "config/Constants.h"
#include "config/UserDataStorage.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Log.h"
#include "engine/core/Saturating.h"
#include "engine/core/WeakCall.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/Pictures.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Screen/ScreenManager.h"
#include "game/Controller/GameController.h"
#include "game/UI/UIAnimation.h"
#include "menus/Spinner/SpinnerController.h"
#include "menus/UI/MenuTexts.h"

namespace Vellum {
namespace {

// Runs the menus around one shared selection, the pack and category in run. Start builds the pools
// and fills the lists; a category click changes the selection, refills the level grid and shows
// the level screen. A level click or the play button asks the game to start a level, and
// OnNewLevelStarted reports back by raising a counter, which decides whether the game screen is
// shown. Screen events drive the background, the play button and the top bar's fades, and the
// spinner's events switch the parts of its corner.
std::string LevelTitle(const LevelData& level) {
  return MenuTexts::Get(MenuTexts::LevelNumber, {std::to_string(level.GameLevelNumber)});
}

}  // namespace

// ---------------------------------------------------------------- start

void UIController::Start() {
  engine::Transform* own = transform();
  // A prefab that is not set gives a null pool. The list methods test for that and leave their
  // list alone, so a scene can do without any of the three.
  auto makePool = [own](engine::Component* prefab, const char* container) -> std::unique_ptr<ObjectPool> {
    if (!prefab) return nullptr;
    return std::make_unique<ObjectPool>(prefab->gameObject(), 1, ObjectPool::CreatePoolContainer(own, container));
  };
  run.packItemUIPool = makePool(packItemUIPrefab.Get(), "pack_item_pool_container");
  run.categoryItemUIPool = makePool(categoryItemUI.Get(), "category_item_pool_container");
  run.levelItemUIPool = makePool(levelItemUIPrefab.Get(), "level_item_pool_container");

  GameController* game = GameController::Instance();
  // Must come before UpdateUI, because the level grid is filled from the selection made here.
  SelectActiveLevel();
  if (game) {
    if (gamePointsText) gamePointsText->text = std::to_string(game->GamePoints());
    if (coinsPerHintText) coinsPerHintText->text = std::to_string(game->CoinCostPerHint());
    if (coinsPerMultiHintText) coinsPerMultiHintText->text = std::to_string(game->CoinCostPerMultiHint());
    if (coinsPerTargetHintText) coinsPerTargetHintText->text = std::to_string(game->CoinCostPerTargetHint());
  }
  UpdateUI();
  if (spinButton) spinButton->gameObject()->SetActive(Utility::UserDataStorage::IsSpinnerEnabled());
  if (game) ShowPlayButton(*game);
  UpdatePlayerSelectingHint();

  // For the run: the screen manager lives as long as the scene.
  if (Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance()) {
    showingScreen_ = screens->OnShowingScreen.Subscribe(engine::WeakCall(this, &UIController::OnScreenShowing));
    switchingScreens_ = screens->OnSwitchingScreens.Subscribe(engine::WeakCall(this, &UIController::OnSwitchingScreens));
  }
}

void UIController::Inject(engine::DiContainer& container) {
  // A scene without the wheel (tests, tools) leaves the corner as it is laid out.
  if (container.Has<SpinnerController>()) _spinnerController = container.Resolve<SpinnerController>();
}

// The spinner must have been injected by now, or none of its events are heard until the next
// enabling. A used spin and a refreshed skip timer share one handler, since it works out the whole
// corner from the spinner's state. OnDisable clears everything added here, so enabling again does
// not double the calls.
void UIController::OnEnable() {
  if (SpinnerController* spinner = _spinnerController.Get()) {
    listeners_.Add(spinner->OnSpinnerTimerUpdate, this, &UIController::SpinnerTimerUpdateHandler);
    listeners_.Add(spinner->OnSpinnerTimerFinished, this, &UIController::SpinnerTimerFinishedHandler);
    listeners_.Add(spinner->OnSpinnerUsed, this, &UIController::SpinnerUsedHandler);
    listeners_.Add(spinner->OnSpinnerRefreshSkipTimer, this, &UIController::SpinnerUsedHandler);
    listeners_.Add(spinner->OnSpinInit, this, &UIController::SpinInitHandler);
    listeners_.Add(spinner->OnDayTimerUpdate, this, &UIController::DayTimerUpdateHandler);
    listeners_.Add(spinner->OnDayFinished, this, &UIController::DayFinishedHandler);
  }
  if (engine::Button* button = spinButton.Get()) listeners_.Add(button->onClick, this, &UIController::SpinHandler);
}

void UIController::OnDisable() { listeners_.Clear(); }

// Makes the menus follow the level in play. With no active level the earlier selection stays, so a
// category the player picked is not lost.
void UIController::SelectActiveLevel() {
  GameController* game = GameController::Instance();
  if (!game || !game->CurrentActiveLevel()) return;
  const ActiveLevel& active = *game->CurrentActiveLevel();
  run.selectedPackInfo = active.packInfo;
  run.selectedCategoryInfo = active.categoryInfo;
}

// ---------------------------------------------------------------- lists

void UIController::UpdateUI() {
  GameController* game = GameController::Instance();
  if (!game) return;
  // A finished game keeps the last label it showed; the button itself is hidden.
  if (!game->IsLastLevelInGameCompleted() && playButtonText) {
    // The label names the level after the last completed one: 12 completed gives "Play level 13"
    // with the fallback text. StartGame uses the same sum, so the label and the level it starts
    // agree.
    playButtonText->text =
        MenuTexts::Get(MenuTexts::PlayLevel, {std::to_string(engine::SaturatingIncrement(game->LastCompletedLevelNumber()))});
  }
  UpdatePackList();
  UpdateLevelGrid();
}

void UIController::UpdatePackList() {
  // Before the first frame there are no pools yet; the first frame fills the lists.
  if (!run.packItemUIPool || !run.categoryItemUIPool) return;
  // Both pools take their objects back before any are handed out. The rows sit inside the pack
  // items and come from one pool shared by all packs, so returning them later, inside the loop,
  // would strip packs already filled.
  run.packItemUIPool->ReturnAllObjectsToPool();
  run.categoryItemUIPool->ReturnAllObjectsToPool();
  GameController* game = GameController::Instance();
  if (!game) return;
  for (const PackInfo& pack : game->PackInfos()) {
    auto* item = run.packItemUIPool->GetObject<PackItemUI>(packListContainer.Get());
    if (!item) continue;
    item->Setup(pack, *run.categoryItemUIPool);
    item->OnCategorySelected = engine::WeakCall(this, &UIController::OnCategorySelected);
  }
}

// The grid is emptied before the selection is looked at, so without a pack or category it ends up
// blank instead of showing the tiles of an earlier one.
void UIController::UpdateLevelGrid() {
  if (!run.levelItemUIPool) return;
  run.levelItemUIPool->ReturnAllObjectsToPool();
  const PackInfo* pack = run.selectedPackInfo;
  const CategoryInfo* category = run.selectedCategoryInfo;
  if (!pack || !category) return;
  for (size_t i = 0; i < category->LevelDatas.size(); ++i) {
    const std::shared_ptr<LevelData>& level = category->LevelDatas[i];
    auto* tile = run.levelItemUIPool->GetObject<LevelItemUI>(levelListContainer.Get());
    if (!tile || !level) continue;
    tile->Setup(*level, pack->color);
    // This is the position within the category, counted from 0, not the level's number.
    // OnLevelSelected passes it to StartLevel together with the pack and category.
    tile->Index = static_cast<int>(i);
    tile->OnListItemClicked = engine::WeakCall(this, &UIController::OnLevelSelected);
  }
}

void UIController::OnCategorySelected(const PackInfo* packInfo, int categoryIndex) {
  // The sign is tested before the cast, as -1 turned into size_t would be a huge number. With 4
  // categories, 0 to 3 pass and 4 is refused. The null test also catches a row whose data held no
  // pack.
  if (!packInfo || categoryIndex < 0 || static_cast<size_t>(categoryIndex) >= packInfo->categoryInfos.size()) {
    engine::Log::Error("[UIController] A category was chosen that the pack list does not hold.");
    return;
  }
  // The selection is set first because both the grid and the top bar texts of the level screen
  // read it. Only addresses are kept, so the pack and its category list must stay in place while
  // selected.
  run.selectedPackInfo = packInfo;
  run.selectedCategoryInfo = &packInfo->categoryInfos[static_cast<size_t>(categoryIndex)];
  SetBackground(PackBackground(*packInfo));
  UpdateLevelGrid();
  ShowScreen(LevelScreenId);
}

void UIController::OnLevelSelected(int index, const engine::Boxed&) {
  GameController* game = GameController::Instance();
  const PackInfo* pack = run.selectedPackInfo;
  const CategoryInfo* category = run.selectedCategoryInfo;
  if (!game || !pack || !category) return;
  // The counter is noted before the call, since OnNewLevelStarted raises it when a level really
  // starts. If it goes from 7 to 8 the game screen follows; if it is still 7 the menus stay. This
  // needs the start to be reported before StartLevel returns.
  const int startsBefore = run.levelStarts_;
  game->StartLevel(*pack, *category, index);
  ShowGameIfLevelStarted(startsBefore);
}

// ---------------------------------------------------------------- play

bool UIController::IsStartInterstitialDue(int whenShowFirst, int sessionsCount, bool interstitialAvailable) {
  // With a first showing at session 3, session 2 gets no ad and sessions 3 and later do, if one is
  // available. Zero or a negative setting turns the ad off.
  return whenShowFirst > 0 && sessionsCount >= whenShowFirst && interstitialAvailable;
}

void UIController::OnMainScreenPlayClicked() {
  // The interstitial's close starts the game; a second press meanwhile must not start it twice.
  if (run.startPending_) return;
  AdsShower* ads = AdsShower::Instance();
  const bool due = ads && IsStartInterstitialDue(Utility::UserDataStorage::WhenShowFirstStartInterstitial(),
                                                 Utility::Constants::SessionsCount(),
                                                 ads->IsInterstitialAvailable(AdsPlacement::StartLevelInterstitial));
  if (!due) {
    StartGame();
    return;
  }
  // Set before ShowAd, so that a callback arriving during the call still finds the flag to clear.
  // It is cleared before StartGame, and until then further presses are dropped.
  run.startPending_ = true;
  engine::Ref<UIController> self(this);
  ads->ShowAd(AdType::Interstitial, AdsPlacement::StartLevelInterstitial, [self] {
    if (UIController* ui = self.Get()) {
      ui->run.startPending_ = false;
      ui->StartGame();
    }
  });
}

void UIController::StartGame() {
  GameController* game = GameController::Instance();
  if (!game) return;
  const int startsBefore = run.levelStarts_;
  // The increment stops at the largest int instead of wrapping to a negative level number.
  game->StartLevel(engine::SaturatingIncrement(game->LastCompletedLevelNumber()));
  ShowGameIfLevelStarted(startsBefore);
}

void UIController::ShowGameIfLevelStarted(int startsBefore) {
  if (run.levelStarts_ == startsBefore) {
    // Nothing playable there: the menus stay as they are.
    engine::Log::Warning("[UIController] No level started; the game screen is not shown.");
    return;
  }
  ShowScreen(GameScreenId);
}

void UIController::OnNewLevelStarted() {
  // Raised on every start, including a replay of the same level, so comparing the count finds
  // starts that comparing levels would miss.
  run.levelStarts_ = engine::SaturatingIncrement(run.levelStarts_);
  // The selection moves to the new level's category before UpdateUI, which rebuilds the grid from
  // it. When play passes into another category, the level screen therefore lists that one.
  SelectActiveLevel();
  GameController* game = GameController::Instance();
  if (game && game->CurrentActiveLevel()) {
    const ActiveLevel& active = *game->CurrentActiveLevel();
    if (active.levelData) {
      const std::string title = LevelTitle(*active.levelData);
      if (topBarLevelText) topBarLevelText->text = title;
      if (gameLevelText) gameLevelText->text = title;
    }
    if (active.packInfo) SetBackground(PackBackground(*active.packInfo));
  }
  UpdateUI();
}

void UIController::UpdatePlayerSelectingHint() {
  GameController* game = GameController::Instance();
  const bool selecting = game && game->PlayerSelectingHint();
  if (hintSelectIcon) hintSelectIcon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
  if (hintSelectOverlay) hintSelectOverlay->SetActive(selecting);
}

// ---------------------------------------------------------------- screens

void UIController::ShowScreen(const std::string& screenId) {
  Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
  if (!screens) return;
  // A press in the very first frame comes before the screen manager has set its screens up (and
  // would be undone by it): the screen is shown once it has.
  if (!screens->CurrentScreenId().empty()) {
    screens->Show(screenId);
    return;
  }
  StartRoutine(ShowScreenWhenReady(screenId));
}

// The id is taken by value because the routine outlives the call: a reference could point to a
// string that is gone when the wait ends.
engine::Routine UIController::ShowScreenWhenReady(std::string screenId) {
  auto ready = [] {
    Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
    // A missing manager also ends the wait, so the routine does not wait forever; the manager is
    // then looked up again before use.
    return !screens || !screens->CurrentScreenId().empty();
  };
  co_await engine::WaitUntil(ready);
  if (Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance()) screens->Show(screenId);
}

void UIController::OnScreenShowing(const std::string& screenId) {
  Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
  // Only the home and pack screens go back to the main background and refresh the points and play
  // button. The level and game screens keep the pack's picture.
  if (!screens || (screenId != screens->HomeScreenId() && screenId != PackScreenId)) return;
  SetBackground(mainBackgroundSprite.Get());
  GameController* game = GameController::Instance();
  if (!game) return;
  if (gamePointsText) gamePointsText->text = std::to_string(game->GamePoints());
  ShowPlayButton(*game);
}

void UIController::ShowPlayButton(GameController& game) {
  const bool completed = game.IsLastLevelInGameCompleted();
  if (playButton) playButton->SetActive(!completed);
  if (gameCompletedNote) gameCompletedNote->SetActive(completed);
}

void UIController::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
  Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance();
  const std::string home = screens ? screens->HomeScreenId() : std::string("main");
  // The back button changes only when home is one end of the switch. From home to the level screen
  // it fades in, from there to the game screen it is left alone, and back at home it fades out.
  if (toScreenId == home) Fade(topBarBackButton.Get(), 1, 0);
  else if (fromScreenId == home) Fade(topBarBackButton.Get(), 0, 1);

  auto objectOf = [](const engine::Ref<engine::TextGraphic>& text) { return text ? text->gameObject() : nullptr; };
  // The texts are written before they fade in, so they do not appear with the names of an earlier
  // category. On leaving, the old names stay in place while they fade out.
  if (toScreenId == LevelScreenId) {
    const PackInfo* pack = run.selectedPackInfo;
    const CategoryInfo* category = run.selectedCategoryInfo;
    if (topBarPackText) topBarPackText->text = pack ? pack->packName : std::string();
    if (topBarCategoryText) topBarCategoryText->text = category ? category->displayName : std::string();
    Fade(objectOf(topBarPackText), 0, 1);
    Fade(objectOf(topBarCategoryText), 0, 1);
  } else if (fromScreenId == LevelScreenId) {
    Fade(objectOf(topBarPackText), 1, 0);
    Fade(objectOf(topBarCategoryText), 1, 0);
  }

  if (toScreenId == GameScreenId) {
    GameController* game = GameController::Instance();
    if (game && game->CurrentActiveLevel() && game->CurrentActiveLevel()->levelData) {
      const std::string title = LevelTitle(*game->CurrentActiveLevel()->levelData);
      if (topBarLevelText) topBarLevelText->text = title;
      if (gameLevelText) gameLevelText->text = title;
    }
    Fade(objectOf(topBarLevelText), 0, 1);
  } else if (fromScreenId == GameScreenId) {
    Fade(objectOf(topBarLevelText), 1, 0);
  }
}

void UIController::Fade(engine::GameObject* target, float from, float to) const {
  UIAnimation* fade = UIAnimation::Alpha(target, from, to, topBarAnimDuration);
  if (!fade) return;
  fade->style = UIAnimation::Style::EaseOut;
  fade->startOnFirstFrame = true;
  fade->Play();
}

// ---------------------------------------------------------------- background

std::shared_ptr<engine::Texture> UIController::PackBackground(const PackInfo& pack) {
  return pack.backgroundPath.empty() ? nullptr : engine::Pictures::Get(pack.backgroundPath);
}

void UIController::SetBackground(const std::shared_ptr<engine::Texture>& backgroundSprite) {
  engine::Image* background = backgroundImage.Get();
  // A picture that could not be loaded was reported once; the background keeps what it shows.
  if (!background || !backgroundSprite) return;
  // Once the copy exists it lies over the background and is the picture the player sees, so a
  // repeat is judged against it. Asking again for the picture already shown does not restart the
  // fade.
  engine::Image* shown = run.backgroundCopy ? run.backgroundCopy.Get() : background;
  if (shown->sprite == backgroundSprite) return;

  // The copy is made at the first change of picture and reused after that. It fills the
  // background, draws the same way and takes no clicks.
  if (!run.backgroundCopy) {
    engine::GameObject* copy = engine::CreateUIObject("run.backgroundCopy", background->gameObject());
    engine::AsRectTransform(copy->transform())->Stretch();
    // Under the background's own decoration, which belongs to every picture.
    copy->transform()->SetAsFirstSibling();
    auto* image = copy->AddComponent<engine::Image>();
    image->type = background->type;
    image->preserveAspect = background->preserveAspect;
    image->raycastTarget = false;
    run.backgroundCopy = image;
  } else {
    // The picture shown so far moves down to the background before the copy takes the new one. The
    // new picture then fades in over the old; without this step the old one would vanish at the
    // start of the fade.
    background->sprite = run.backgroundCopy->sprite;
    background->SetVerticesDirty();
  }
  engine::Image* copy = run.backgroundCopy.Get();
  copy->sprite = backgroundSprite;
  copy->SetVerticesDirty();
  UIAnimation* fade = UIAnimation::Color(copy, engine::Color(1, 1, 1, 0), engine::Color::White(), backgroundFadeDuration);
  if (!fade) return;
  fade->startOnFirstFrame = true;
  // Faded in whole, the copy hides the picture under it: the background takes the copy's picture,
  // so the hidden one (2 MB) is let go. A fade cut short by the next picture leaves that to its own.
  engine::Ref<UIController> self(this);
  // The weak pointer keeps the callback from holding the texture in memory. It also tells a late
  // callback apart: if C replaces B during B's fade, B's callback finds C in the copy and changes
  // nothing.
  fade->AddOnAnimationFinished([self, shown = std::weak_ptr<engine::Texture>(backgroundSprite)](engine::GameObject*) {
    UIController* ui = self.Get();
    engine::Image* under = ui ? ui->backgroundImage.Get() : nullptr;
    engine::Image* over = ui ? ui->run.backgroundCopy.Get() : nullptr;
    if (!under || !over || over->sprite != shown.lock() || under->sprite == over->sprite) return;
    under->sprite = over->sprite;
    under->SetVerticesDirty();
  });
  fade->Play();
}

// ---------------------------------------------------------------- prize wheel

namespace {
void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

void UIController::SpinInitHandler() {
  SpinnerController* spinner = _spinnerController.Get();
  if (!spinner) return;
  // With every spin of the day used, the corner shows the wait for the next day in place of the
  // spin part. Otherwise only the day wait is hidden, and the other holders stay as they are.
  if (spinner->SpinCount() == spinner->MaxSpinCount()) {
    SetActive(spinnerSpinHolder, false);
    SetActive(spinnerNextDayTimerHolder, true);
  } else {
    SetActive(spinnerNextDayTimerHolder, false);
  }
}

void UIController::SpinnerUsedHandler() {
  SpinnerController* spinner = _spinnerController.Get();
  if (!spinner) return;
  // A running skip timer takes precedence over the spin count. Without one, the count picks the
  // part to show: with a maximum of 5, 3 spins used shows the spin part and 5 shows the wait for
  // the next day.
  if (spinner->StartSkipTimer()) {
    SetActive(spinnerTimerHolder, true);
    SetActive(spinnerSpinHolder, false);
    return;
  }
  SetActive(spinnerTimerHolder, false);
  SetActive(spinnerSpinHolder, spinner->SpinCount() < spinner->MaxSpinCount());
  SetActive(spinnerNextDayTimerHolder, spinner->SpinCount() == spinner->MaxSpinCount());
}

void UIController::SpinnerTimerFinishedHandler() {
  SpinnerController* spinner = _spinnerController.Get();
  // If the skip timer is reported as running again, the timer stays on show and this finish is
  // ignored.
  if (!spinner || spinner->StartSkipTimer()) return;
  SetActive(spinnerTimerHolder, false);
  if (spinner->SpinCount() <= spinner->MaxSpinCount()) SetActive(spinnerSpinHolder, true);
}

void UIController::SpinnerTimerUpdateHandler(const std::string& text) {
  if (spinnerTimer) spinnerTimer->text = text;
}

void UIController::DayTimerUpdateHandler(const std::string& text) {
  if (nextDayTimer) nextDayTimer->text = text;
}

// A new day brings the spin part back whatever the count says at this moment; the skip timer's
// holder is not touched here.
void UIController::DayFinishedHandler() {
  SetActive(spinnerNextDayTimerHolder, false);
  SetActive(spinnerSpinHolder, true);
}

void UIController::SpinHandler() {
  if (Tamsk::PopupManager* popups = Tamsk::PopupManager::TryInstance()) popups->Show(SpinPopupId);
}

}  // namespace Vellum
