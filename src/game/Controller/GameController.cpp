// The game controller: start-up, level starts, word judging, hints, completion and the save record.
#include "game/Controller/GameController.h"

#include <algorithm>

#include "config/GameConstants.h"
#include "config/RemoteConfigController.h"
#include "config/UserDataStorage.h"
#include "engine/core/DiContainer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Saturating.h"
#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/TextAssets.h"
#include "framework/Popup/PopupManager.h"
#include "framework/Save/SaveManager.h"
#include "framework/Screen/ScreenManager.h"
#include "framework/Sound/SoundManager.h"
#include "game/Board/WordBoard.h"
#include "game/Controller/LoadExtraWordsWorker.h"
#include "game/Data/GameRecordStore.h"
#include "game/Counters/CoinController.h"
#include "game/Counters/ExtraWords.h"
#include "game/Rules/LevelCompletion.h"
#include "game/Services/ISpinnerController.h"
#include "game/Services/IUIController.h"
#include "game/Wheel/LetterWheel.h"
#include "game/Wheel/SelectedLetters.h"
#include "services/PushNotificationsController.h"

namespace Vellum {
namespace {

// Runs the game around one save record, one level catalogue and the level being played. Awake
// connects the boards and the letter wheel, builds the catalogue and loads the record; StartLevel
// then sets the active level that selected words and hints act on. Words and hints are decided by
// rule functions working on that level's progress record, after which the board shows the outcome
// and a full board leads to CompleteLevel. Completion opens a popup after a delay, and its answer
// can start the next level. The dictionary of bonus words is prepared by a worker in the meantime
// and collected in Update.
constexpr double kNotificationsDelay = 0.3;
constexpr double kLevelCompletePopupDelay = 0.5;
constexpr const char* kLevelCompletePopupId = "level_complete";
constexpr const char* kNotEnoughCoinsPopupId = "not_enough_coins";
constexpr const char* kPlayNext = "play_next";

}  // namespace

// ---------------------------------------------------------------- lifecycle

void GameController::Awake() {
  engine::Engine::Current().SetTargetFrameRate(60);
  // Has to run before the Instance() test below, since the singleton's own Awake settles which
  // controller is the instance.
  SingletonComponent<GameController>::Awake();
  // Only the scene's controller answers for the game; a second one (refused by the singleton)
  // must not take the boards over.
  if (Instance() == this) gameControllerSlot_ = engine::Slot<IGameController>::Register(*this);

  if (Tamsk::SaveManager* saves = Tamsk::SaveManager::TryInstance()) saves->Register(this);

  // One handler serves both boards. The pair means row and column on the grid but word and letter
  // on the list, and OnWordGridCellClicked leaves telling them apart to HintRules, which is given
  // the level.
  auto cellClicked = [this](int row, int col) { OnWordGridCellClicked(row, col); };
  if (WordBoard* grid = wordBoardGrid.Get()) {
    grid->Initialize();
    gridCellSubscription_ = grid->OnWordBoardCellClicked.Subscribe(cellClicked);
  }
  if (WordBoard* list = wordBoardList.Get()) {
    list->Initialize();
    listCellSubscription_ = list->OnWordBoardCellClicked.Subscribe(cellClicked);
  }
  if (LetterWheel* wheel = letterWheel.Get()) {
    wheel->Initialize();
    wordSelectedSubscription_ = wheel->OnWordSelected.Subscribe([this](const std::string& word) { OnWordSelected(word); });
    lettersUpdatedSubscription_ =
        wheel->OnSelectedLettersUpdated.Subscribe([this](const std::string& letters) { OnSelectedLettersUpdated(letters); });
  }

  // Before the record: converting an earlier release's record needs the level numbers.
  BuildCatalogue();
  // A missing record and an unreadable one end the same way: a fresh record with the starting
  // coins, free of anything a failed load left behind.
  if (!LoadSave()) {
    run_.record = GameRecord();
    run_.record.coins = coinsToStart;
  }
  // Comes after the record is settled, so the counter shows either the loaded balance or the
  // starting coins.
  UpdateCoins();
  StartDictionaryWorker();
}

void GameController::Start() {
  StartRoutine(InitPushNotificationsLater());
  UpdateCostsUI();
  using Utility::UserDataStorage;
  // Absent preferences read as off, so a game that never got its configuration never opens the wheel.
  if (UserDataStorage::IsSpinnerEnabled() && UserDataStorage::SessionsCount() >= UserDataStorage::ShowSpinnerOnSessionNum()) {
    if (ISpinnerController* spinner = _spinnerController.Get()) spinner->ShowSpinner();
  }
}

engine::Routine GameController::InitPushNotificationsLater() {
  co_await engine::WaitForSeconds(kNotificationsDelay);
  // Fetched after the wait and not before it, as the instance may change in the meantime.
  if (auto* notifications = Messaging::PushNotificationsController::Instance()) notifications->InitPushNotifications();
}

void GameController::Inject(engine::DiContainer& container) {
  _spinnerController = container.Resolve<ISpinnerController>();
  uiController_ = container.Resolve<IUIController>();
}

void GameController::OnEnable() {
  if (ISpinnerController* spinner = _spinnerController.Get())
    discountSubscription_ = spinner->OnDiscountTimerFinished.Subscribe([this] { DiscountTimerFinishedHandler(); });
}

// Undoes OnEnable, so a disabled controller does not react when the discount runs out.
void GameController::OnDisable() { discountSubscription_.Cancel(); }

void GameController::Update() {
  // Polled on each update; until the worker has stopped, and again once it has been collected,
  // this returns at once.
  TakeOverDictionary();
  run_.catalogue.FinishReports();
}

// Answers 0 while a finished worker waits to be collected and kNever otherwise. TakeOverDictionary
// resets the worker, which brings the answer back to kNever.
double GameController::SecondsUntilDue() const {
  const Worker* worker = run_.loadExtraWordsWorker.Get();
  return worker && worker->Stopped() ? 0 : engine::Time::kNever;
}

void GameController::OnDestroy() {
  // Withdrawn first, so a lookup made while the worker is being joined no longer finds this
  // controller.
  gameControllerSlot_.Reset();
  // The worker is joined, never left running past the controller.
  run_.loadExtraWordsWorker.Reset();
}

// ---------------------------------------------------------------- dictionary

void GameController::StartDictionaryWorker() {
  engine::Result<std::string> text = engine::TextAssets::Read(wordFile);
  if (!text) engine::Log::Error("[GameController] " + text.Error() + "; no word counts as a bonus word.");
  // A failed read still starts the worker, with empty text, so TakeOverDictionary has one path to
  // handle in both cases.
  run_.loadExtraWordsWorker.Start(std::make_unique<LoadExtraWordsWorker>(std::move(text).ValueOr(std::string())));
}

void GameController::TakeOverDictionary() {
  auto* worker = run_.loadExtraWordsWorker.Get<LoadExtraWordsWorker>();
  if (!worker || !worker->Stopped()) return;
  // Stopped was read under the worker's lock, so the thread is done with the set. A failed read
  // leaves no set: until a later start reads it whole, no word counts as a bonus word.
  engine::Result<LoadExtraWordsWorker::WordSet> words = worker->TakeResult(wordFile);
  if (words) {
    // Until this point judging works with the set as it was, so a bonus word entered before the
    // worker has finished is not recognised from this dictionary.
    run_.allWords = std::move(*words);
  } else {
    engine::Log::Error("[GameController] " + words.Error() + "; no word counts as a bonus word.");
  }
  // Done after success and failure alike, so a result is taken, or its error logged, a single
  // time.
  run_.loadExtraWordsWorker.Reset();
}

// ---------------------------------------------------------------- catalogue and progression

void GameController::BuildCatalogue() {
  // Built once and then kept: the active level holds pointers into the catalogue, and a rebuild
  // could leave them dangling.
  if (run_.catalogue.IsBuilt()) return;
  run_.catalogue.Build(packInfos,
                       Utility::RemoteConfigController::Instance().GetStringValue(DataModel::GameConstants::PackOrder));
}

const std::vector<PackInfo>& GameController::PackInfos() { return Catalogue().PackInfos(); }

// Builds on demand, so the queries below also work for a caller that comes before Awake has
// reached the catalogue.
const LevelCatalogue& GameController::Catalogue() {
  BuildCatalogue();
  return run_.catalogue;
}

void GameController::StartLevel(int gameLevelNumber) {
  // Comes before the checks, so the price display is refreshed even when no level starts.
  EnableDiscounts();
  if (gameLevelNumber < 1) return;
  LevelCatalogue::Position at = Catalogue().FirstPlayableFrom(gameLevelNumber);
  // An empty position means the catalogue found no level to play from that number; the current
  // level then stays active.
  if (at) StartLevel(*at.packInfo, *at.categoryInfo, at.levelData);
}

void GameController::StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo, int levelIndex) {
  // The index counts from 0 within the category, unlike the game-wide number of the overload
  // above, which starts at 1.
  if (levelIndex < 0 || static_cast<size_t>(levelIndex) >= categoryInfo.LevelDatas.size()) return;
  StartLevel(packInfo, categoryInfo, categoryInfo.LevelDatas[static_cast<size_t>(levelIndex)]);
}

// The pack and category arguments are ignored: both are looked up again from the level's number,
// so the three parts of the active level belong together.
void GameController::StartLevel(const PackInfo&, const CategoryInfo&, const std::shared_ptr<LevelData>& levelData) {
  if (!levelData) return;
  // The active level must point into this catalogue, which lives as long as the controller.
  LevelCatalogue::Position at = Catalogue().LevelByNumber(levelData->GameLevelNumber);
  // Compares the pointers, not the numbers, so a level object from elsewhere is refused even if
  // its number exists here.
  if (at.levelData != levelData) {
    engine::Log::Error("[GameController] Level " + std::to_string(levelData->GameLevelNumber) +
                       " is not part of this game's catalogue; not started.");
    return;
  }
  if (!run_.catalogue.IsPlayable(*levelData)) {
    engine::Log::Warning("[GameController] Level " + std::to_string(levelData->GameLevelNumber) + " (" +
                         levelData->SourceName() + ") cannot be played; not started.");
    return;
  }

  // Progress is kept under the level's id and not its number, and replaying a level picks up the
  // record it already has.
  std::shared_ptr<LevelSaveData> record = run_.record.Find(levelData->Id());
  if (!record) {
    record = std::make_shared<LevelSaveData>(*levelData);
    run_.record.Put(levelData->Id(), record);
  } else {
    // The level may differ from the one the record was made for, so the record is matched to it
    // before the boards and counters read it.
    record->Reconcile(*levelData);
  }
  // Placed after the refusals above, so a level that does not start is not counted. The increment
  // stops at the largest value and does not wrap.
  run_.record.numLevelsTillAdShown = engine::SaturatingIncrement(run_.record.numLevelsTillAdShown);
  run_.currentActiveLevel = ActiveLevel{at.packInfo, at.categoryInfo, levelData, record};
  // Has to be false before the completion check at the end, because CompleteLevel does nothing
  // while it is set.
  run_.levelCompleted = false;
  const ActiveLevel& active = *run_.currentActiveLevel;

  // The previous level may have been of the other type, so the board not in use is cleared or its
  // cells would stay on screen.
  if (levelData->LevelType() == LevelData::Type::List) {
    if (WordBoard* list = wordBoardList.Get()) list->Setup(active);
    if (WordBoard* grid = wordBoardGrid.Get()) grid->Clear();
  } else {
    if (WordBoard* grid = wordBoardGrid.Get()) grid->Setup(active);
    if (WordBoard* list = wordBoardList.Get()) list->Clear();
  }
  if (ExtraWords* counter = extraWords.Get()) counter->SetNumExtraWordsFound(record->extraWords);
  if (LetterWheel* wheel = letterWheel.Get()) wheel->Setup(active);
  if (IUIController* ui = uiController_.Get()) ui->OnNewLevelStarted();
  // A record that already holds every answer (edited by hand, or its level file changed by an
  // update) would leave a full board that no word or hint can finish: it completes now.
  if (WordJudging::IsBoardComplete(*levelData, *record)) CompleteLevel();
}

void GameController::PlayNextLevel(const ActiveLevel& completed) {
  LevelCatalogue::Position next;
  if (completed.levelData) next = Catalogue().NextPlayableAfter(*completed.levelData);
  if (next) {
    StartLevel(*next.packInfo, *next.categoryInfo, next.levelData);
    return;
  }
  // No playable level follows the completed one, so the player goes back to the home screen.
  if (Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance()) screens->Home();
  if (IUIController* ui = uiController_.Get()) ui->UpdateUI();
}

int GameController::NextUnplayedLevelNumber() { return Catalogue().NextUnplayedLevelNumber(LastCompletedLevelNumber()); }

bool GameController::IsLevelLocked(const LevelData& level) {
  return Catalogue().IsLevelLocked(level, LastCompletedLevelNumber());
}
// Being const, it cannot go through Catalogue(), which may build, and reads the catalogue
// directly. Awake has built it by the time a board asks during its Setup.
bool GameController::IsLevelCompleted(const LevelData& level) const {
  return run_.catalogue.IsLevelCompleted(level, LastCompletedLevelNumber());
}
bool GameController::IsCategoryLocked(const CategoryInfo& category) {
  return Catalogue().IsCategoryLocked(category, LastCompletedLevelNumber());
}
bool GameController::IsCategoryCompleted(const CategoryInfo& category) {
  return Catalogue().IsCategoryCompleted(category, LastCompletedLevelNumber());
}
bool GameController::IsPackLocked(const PackInfo& pack) { return Catalogue().IsPackLocked(pack, LastCompletedLevelNumber()); }
bool GameController::IsPackCompleted(const PackInfo& pack) {
  return Catalogue().IsPackCompleted(pack, LastCompletedLevelNumber());
}
bool GameController::IsLastLevelInGameCompleted() {
  return Catalogue().IsLastLevelInGameCompleted(LastCompletedLevelNumber());
}

// ---------------------------------------------------------------- words

WordBoard* GameController::BoardFor(const LevelData& level) const {
  // Has to match the choice in StartLevel, which sets up one board and clears the other. The
  // result is null when the scene has no such board, so callers test it.
  return level.LevelType() == LevelData::Type::List ? wordBoardList.Get() : wordBoardGrid.Get();
}

void GameController::OnSelectedLettersUpdated(const std::string& letters) {
  if (SelectedLetters* strip = selectedLetters.Get()) {
    const std::optional<ActiveLevel>& active = run_.currentActiveLevel;
    // White stands in when no level is active or the level has no pack.
    const engine::Color color = active && active->packInfo ? active->packInfo->color : engine::Color::White();
    strip->SetSelectedLetters(letters, color);
  }
}

void GameController::OnWordSelected(const std::string& word) {
  if (!run_.currentActiveLevel || word.empty()) return;
  // Copied: completing the level inside this call must not pull the level out from under it.
  const ActiveLevel active = *run_.currentActiveLevel;
  const LevelData& level = *active.levelData;
  WordBoard* board = BoardFor(level);
  SelectedLetters* strip = selectedLetters.Get();

  // The copied ActiveLevel still points at the original's progress record, so judging works on the
  // real progress and the extra-word count read below comes from the same record.
  const WordJudging::Result result = WordJudging::Judge(level, *active.levelSaveData, word, AllWords());
  switch (result.verdict) {
    case WordJudging::Verdict::AlreadyFound:
      if (strip) strip->SetAlreadyFound();
      // An answer is given when the repeated word belongs on the board. Without one it was a bonus
      // word, so the counter shakes in place of the board.
      if (result.answer) {
        if (board) board->ShakeWord(*result.answer);
      } else if (ExtraWords* counter = extraWords.Get()) {
        counter->Shake();
      }
      PlaySound("word-already-found");
      break;
    case WordJudging::Verdict::Correct:
      // Judge has to supply an answer with this verdict, because it is dereferenced here without a
      // test.
      ShowFoundWordOnBoard(*result.answer, result.crossings);
      // The popup opens after a delay, so the strip and sound below still run for the level just
      // finished.
      if (result.boardComplete) CompleteLevel();
      if (strip) strip->SetCorrect();
      PlaySound("word-correct");
      break;
    case WordJudging::Verdict::Extra:
      if (ExtraWords* counter = extraWords.Get()) counter->SetNumExtraWordsFound(active.levelSaveData->extraWords);
      if (strip) strip->SetExtraWord(extraWords ? extraWords->RectT() : nullptr);
      PlaySound("word-extra");
      break;
    case WordJudging::Verdict::Wrong:
      if (strip) strip->SetWrong();
      PlaySound("word-invalid");
      break;
  }
}

void GameController::ShowFoundWordOnBoard(const WordData& word, const std::vector<const WordData*>& crossings) {
  if (!run_.currentActiveLevel) return;
  WordBoard* board = BoardFor(*run_.currentActiveLevel->levelData);
  if (!board) return;
  // One found word can bring others with it, and those are shown as well. A cell they share
  // changes with the first ShowWord that reaches it, because a found cell keeps its state.
  for (const WordData* crossing : crossings) board->ShowWord(*crossing);
  board->ShowWord(word);
}

void GameController::CompleteLevel() {
  // Level start, selected words and hints can all lead here. The flag lets the first call through
  // and stops the rest, so a level pays once per start.
  if (!run_.currentActiveLevel || run_.levelCompleted) return;
  run_.levelCompleted = true;
  const LevelCompletion::Result result =
      LevelCompletion::CompleteLevel(*run_.currentActiveLevel, run_.catalogue, run_.record, coinsMultiplier);
  // The payload is put together now, so it describes this level whatever happens during the delay.
  // The coins are already in the record; the popup only reports them.
  StartRoutine(ShowLevelCompletePopup(LevelCompletion::Payload(*run_.currentActiveLevel, result)));
}

engine::Routine GameController::ShowLevelCompletePopup(engine::BoxedArray payload) {
  co_await engine::WaitForSeconds(kLevelCompletePopupDelay);
  // What the level paid reaches the disk as its popup opens, so a crash or a kill later loses
  // at most the level in play; written first, so anything the opening reports is on disk already.
  if (Tamsk::SaveManager* saves = Tamsk::SaveManager::TryInstance()) saves->Save();
  if (Tamsk::PopupManager* popups = Tamsk::PopupManager::TryInstance()) {
    popups->Show(kLevelCompletePopupId, payload,
                 [this](bool cancelled, const engine::BoxedArray& outData) { OnLevelCompletePopupClosed(cancelled, outData); });
  }
}

void GameController::OnLevelCompletePopupClosed(bool cancelled, const engine::BoxedArray& outData) {
  // A cancelled popup, or one that does not hand back exactly one value, counts as leaving the
  // level.
  if (cancelled || outData.size() != 1) {
    if (Tamsk::ScreenManager* screens = Tamsk::ScreenManager::TryInstance()) screens->Back();
    return;
  }
  const engine::Boxed& value = outData[0];
  if (value.Is<std::string>() && value.Get<std::string>({}, "[GameController]") == kPlayNext &&
      run_.currentActiveLevel) {
    // Copied because PlayNextLevel leads to StartLevel, which overwrites currentActiveLevel while
    // the parameter would still refer to it.
    const ActiveLevel completed = *run_.currentActiveLevel;
    PlayNextLevel(completed);
  }
  // Any other result ("back") leaves the game screen as it is.
}

// ---------------------------------------------------------------- coins

void GameController::GiveCoins(int coins, bool applyMultiplier) {
  // Widened to 64 bits before multiplying: 2,000,000,000 coins times 2 would not fit in an int.
  // The counter on screen is not refreshed here, unlike in GiveCoinsAndUpdate.
  run_.record.AddCoins(applyMultiplier ? static_cast<int64_t>(coins) * coinsMultiplier : coins);
}

void GameController::GiveCoinsAndUpdate(int coins) {
  run_.record.AddCoins(coins);
  UpdateCoins();
}

void GameController::UpdateCoins() {
  if (CoinController* counter = CoinController::Instance()) counter->SetCoinsText(Coins());
}

// ---------------------------------------------------------------- hints

bool GameController::HasDiscount() const {
  const ISpinnerController* spinner = _spinnerController.Get();
  return spinner && spinner->HasDiscount();
}

// Takes the whole price or nothing. On false the balance is unchanged and the popup has been
// requested, so callers must stop before revealing a letter.
bool GameController::Charge(int price) {
  // Re-checked at every charge: the balance can change between showing a price and paying it.
  if (Coins() < price) {
    ShowNotEnoughCoins();
    return false;
  }
  // Widened before the sign is changed, so the negation cannot overflow an int.
  run_.record.AddCoins(-static_cast<int64_t>(price));
  UpdateCoins();
  return true;
}

void GameController::ShowNotEnoughCoins() {
  if (Tamsk::PopupManager* popups = Tamsk::PopupManager::TryInstance()) popups->Show(kNotEnoughCoinsPopupId);
}

// Tests the balance without taking anything. ShowHint and ShowMultiHint pass the returned price on
// to Charge, so the player pays the amount that was tested, even if the discount ends in between.
// A balance equal to the price is enough.
std::optional<int> GameController::AffordablePrice(int cost) {
  const int price = HintRules::PriceInEffect(cost, HasDiscount());
  if (Coins() < price) {
    ShowNotEnoughCoins();
    return std::nullopt;
  }
  return price;
}

void GameController::ShowHint() {
  if (!run_.currentActiveLevel) return;
  const std::optional<int> price = AffordablePrice(coinCostPerHint);
  if (!price) return;
  // The copy keeps the level data alive while letter->word points into it.
  const ActiveLevel active = *run_.currentActiveLevel;
  std::optional<HintRules::Letter> letter = HintRules::ChooseSingleHint(*active.levelData, *active.levelSaveData);
  // Leaves before Charge, so a hint with nothing to reveal costs nothing.
  if (!letter) return;
  if (!Charge(*price)) return;
  ShowLetterForHint(*letter->word, letter->index);
  PlaySound("hint-used");
}

void GameController::ShowMultiHint() {
  if (!run_.currentActiveLevel) return;
  const std::optional<int> price = AffordablePrice(coinCostPerMultiHint);
  if (!price) return;
  const ActiveLevel active = *run_.currentActiveLevel;
  // Picked before paying: picking changes nothing, and a hint that would reveal nothing is free.
  const std::vector<HintRules::Letter> letters =
      HintRules::ChooseMultiHint(*active.levelData, *active.levelSaveData, numToShowForMultiHint,
                                 [](int count) { return engine::Random::Range(0, count); });
  // One price covers the whole group, however many letters were picked.
  if (letters.empty() || !Charge(*price)) return;
  // An early letter may already fill the board and complete the level; the flag in CompleteLevel
  // keeps the remaining letters from completing it again.
  for (const HintRules::Letter& letter : letters) ShowLetterForHint(*letter.word, letter.index);
  PlaySound("hint-used");
}

void GameController::TogglePlayerSelectingHint() {
  if (!run_.currentActiveLevel) return;
  // A second press cancels the selection, and nothing has been charged by then.
  if (run_.playerSelectingHint) {
    EndPlayerSelectingHint();
    return;
  }
  // Only a test that the hint can be afforded; the price is taken when a cell is tapped.
  if (!AffordablePrice(coinCostPerTargetHint)) return;
  run_.playerSelectingHint = true;
  if (IUIController* ui = uiController_.Get()) ui->UpdatePlayerSelectingHint();
}

void GameController::EndPlayerSelectingHint() {
  // Returning early here means the UI is told about a selection ending only when one was on.
  if (!run_.playerSelectingHint) return;
  run_.playerSelectingHint = false;
  if (IUIController* ui = uiController_.Get()) ui->UpdatePlayerSelectingHint();
}

void GameController::OnWordGridCellClicked(int row, int col) {
  if (!run_.currentActiveLevel || !run_.playerSelectingHint) return;
  const ActiveLevel active = *run_.currentActiveLevel;
  std::optional<HintRules::Letter> letter =
      HintRules::TargetHintLetter(*active.levelData, *active.levelSaveData, row, col);
  if (!letter) return;  // ignored taps leave the selection on
  // Worked out again at the tap, because the discount may have started or ended since the
  // selection began.
  const int price = HintRules::PriceInEffect(coinCostPerTargetHint, HasDiscount());
  if (Coins() < price) {
    // The balance fell since the selection began: the selection ends and nothing is charged.
    EndPlayerSelectingHint();
    ShowNotEnoughCoins();
    return;
  }
  // The result can be ignored because the balance was compared with this same price just above.
  Charge(price);
  // Ended before the reveal, so one payment uncovers one letter, and a level completed by that
  // letter does not leave the selection on.
  EndPlayerSelectingHint();
  ShowLetterForHint(*letter->word, letter->index);
  PlaySound("hint-used");
}

void GameController::ShowLetterForHint(const WordData& word, int index) {
  if (!run_.currentActiveLevel) return;
  const ActiveLevel active = *run_.currentActiveLevel;
  const HintRules::Reveal reveal = HintRules::ShowLetterForHint(*active.levelData, *active.levelSaveData, word, index);
  if (WordBoard* board = BoardFor(*active.levelData)) {
    // A hint may supply the last letter of its word or of crossing words, which are then shown
    // whole. The hinted letter comes last; if its cell has turned found by then, it stays found.
    if (reveal.wordFound) board->ShowWord(word);
    for (const WordData* crossing : reveal.crossings) board->ShowWord(*crossing);
    board->ShowLetterForHint(word, index);
  }
  if (reveal.boardComplete) CompleteLevel();
}

void GameController::UpdateCostsUI() {
  // A label the scene does not set is skipped.
  auto write = [](const engine::Ref<engine::TextGraphic>& text, int value) {
    if (text) text->text = std::to_string(value);
  };
  write(coinCostPerHintWithoutDiscountText, coinCostPerHint);
  write(coinCostPerMultiHintWithoutDiscountText, coinCostPerMultiHint);
  write(coinCostPerTargetHintWithoutDiscountText, coinCostPerTargetHint);
  write(coinCostPerHintOldText, coinCostPerHint);
  write(coinCostPerMultiHintOldText, coinCostPerMultiHint);
  write(coinCostPerTargetHintOldText, coinCostPerTargetHint);
  // Uses the same rule as the charge itself, so the discounted price on the label is the price
  // taken.
  write(coinCostPerHintNewText, HintRules::PriceInEffect(coinCostPerHint, true));
  write(coinCostPerMultiHintNewText, HintRules::PriceInEffect(coinCostPerMultiHint, true));
  write(coinCostPerTargetHintNewText, HintRules::PriceInEffect(coinCostPerTargetHint, true));
}

void GameController::EnableDiscounts() {
  // Works in both directions: without a discount it brings the plain prices back. UpdateCostsUI
  // has filled both sets of labels, so switching the holders is enough.
  const bool discount = HasDiscount();
  for (size_t i = 0; i < costHolders.size(); ++i) {
    if (engine::GameObject* plain = costHolders[i].Get()) plain->SetActive(!discount);
    // The two lists are paired by index, and the second may be shorter.
    if (i < costDiscountHolders.size()) {
      if (engine::GameObject* discounted = costDiscountHolders[i].Get()) discounted->SetActive(discount);
    }
  }
}

void GameController::DiscountTimerFinishedHandler() {
  // EnableDiscounts switches the holders together, so the first one tells whether discounted
  // prices are showing. HasDiscount() must already be false for the plain prices to return.
  if (!costDiscountHolders.empty() && costDiscountHolders[0] && costDiscountHolders[0]->activeSelf()) EnableDiscounts();
}

void GameController::PlaySound(const std::string& id) {
  if (Tamsk::SoundManager* sounds = Tamsk::SoundManager::TryInstance()) sounds->Play(id);
}

// ---------------------------------------------------------------- save record

Tamsk::SaveRecord GameController::Save() { return run_.record.Save(); }

std::string GameController::SaveFilePath() const { return engine::DataFolder::Path() + "/" + saveFileName + ".json"; }

bool GameController::LoadSave() {
  // Emptied first, so a load that fails leaves no level progress from before.
  run_.record.levelSaveDatas.clear();
  GameRecordStore store(Tamsk::SaveManager::TryInstance(), SaveId(), SaveFilePath());
  engine::Result<std::optional<GameRecord>> loaded = store.Load(run_.catalogue);
  if (!loaded) {
    engine::Log::Error("[GameController] " + loaded.Error() + "; started from the starting coins.");
    return false;
  }
  // No record is a normal first start and is not logged, unlike the read error above; the caller
  // treats both the same.
  if (!loaded->has_value()) return false;
  run_.record = std::move(**loaded);
  return true;
}

}  // namespace Vellum
