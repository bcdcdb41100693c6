// The word game's controller in the main scene: owns the catalogue, the coin balance, the points
// and the progress of unfinished levels; starts levels, judges the words the wheel reports, sells
// hints, completes levels and keeps the game record in the save file.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Boxed.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registration.h"
#include "engine/core/Routine.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Save/ISaveable.h"
#include "game/Board/IGameController.h"
#include "game/Data/ActiveLevel.h"
#include "game/Data/GameRecord.h"
#include "game/Data/LevelCatalogue.h"
#include "game/Data/PackInfo.h"
#include "game/Rules/HintRules.h"
#include "game/Rules/WordJudging.h"
#include "game/Services/ISpinnerController.h"
#include "game/Services/IUIController.h"
#include "game/Utilities/SingletonComponent.h"
#include "game/Utilities/WorkerThread.h"

namespace Vellum {

class ExtraWords;
class LetterWheel;
class SelectedLetters;
class WordBoard;

class GameController : public SingletonComponent<GameController>, public Tamsk::ISaveable, public IGameController {
  ENGINE_COMPONENT(GameController)

 public:
  static constexpr int SaveVersion = GameRecord::SaveVersion;

  GameController() = default;

  // Both bases answer to these names; the controller's own are the singleton's.
  static GameController* Instance() { return SingletonComponent<GameController>::Instance(); }
  bool SetInstance() { return SingletonComponent<GameController>::SetInstance(); }

  // --- scene values ---
  // Plain-price and discounted-price displays of the three hints, index for index.
  std::vector<engine::Ref<engine::GameObject>> costHolders;
  std::vector<engine::Ref<engine::GameObject>> costDiscountHolders;
  // Either may be missing from a scene.
  engine::Ref<WordBoard> wordBoardGrid;
  engine::Ref<WordBoard> wordBoardList;
  engine::Ref<LetterWheel> letterWheel;
  engine::Ref<SelectedLetters> selectedLetters;
  engine::Ref<ExtraWords> extraWords;
  // The record's save id, and the name of the standalone record file of earlier releases.
  std::string saveFileName = "save";
  // The bonus-word dictionary, a text asset path: one word per line.
  std::string wordFile = "words/bonus_words.txt";
  int coinsToStart = 500;
  int coinsMultiplier = 1;
  int coinCostPerHint = 10;
  int coinCostPerTargetHint = 25;
  int coinCostPerMultiHint = 50;
  int numToShowForMultiHint = 5;
  // The scene's packs; their order does not matter (the pack order decides), the first pack of a
  // name wins.
  std::vector<PackInfo> packInfos;
  engine::Ref<engine::TextGraphic> coinCostPerHintWithoutDiscountText;
  engine::Ref<engine::TextGraphic> coinCostPerMultiHintWithoutDiscountText;
  engine::Ref<engine::TextGraphic> coinCostPerTargetHintWithoutDiscountText;
  engine::Ref<engine::TextGraphic> coinCostPerHintOldText;
  engine::Ref<engine::TextGraphic> coinCostPerMultiHintOldText;
  engine::Ref<engine::TextGraphic> coinCostPerTargetHintOldText;
  engine::Ref<engine::TextGraphic> coinCostPerHintNewText;
  engine::Ref<engine::TextGraphic> coinCostPerMultiHintNewText;
  engine::Ref<engine::TextGraphic> coinCostPerTargetHintNewText;

  // --- state, read by everyone, written only here ---
  int Coins() const override { return run_.record.coins; }
  int GamePoints() const { return run_.record.gamePoints; }
  int LastCompletedLevelNumber() const { return run_.record.lastCompletedLevelNumber; }
  int NumLevelsTillAdShows() const { return run_.record.numLevelsTillAdShown; }
  bool PlayerSelectingHint() const { return run_.playerSelectingHint; }
  // The level being played; it stays set after completion until another level starts.
  const std::optional<ActiveLevel>& CurrentActiveLevel() const { return run_.currentActiveLevel; }
  // Progress records of started, unfinished levels, in the order they were started or read.
  const std::vector<GameRecord::LevelEntry>& LevelSaveDatas() const { return run_.record.levelSaveDatas; }
  // The dictionary once the worker has handed it over; null until then.
  const WordJudging::Dictionary* AllWords() const { return run_.allWords ? &*run_.allWords : nullptr; }

  int CoinCostPerHint() const { return coinCostPerHint; }
  int CoinCostPerTargetHint() const { return coinCostPerTargetHint; }
  int CoinCostPerMultiHint() const { return coinCostPerMultiHint; }
  // Whether the prize wheel's hint discount runs now.
  bool HasDiscount() const;

  // --- catalogue and progression ---
  // The ordered catalogue (built when the controller wakes, or on first use).
  const std::vector<PackInfo>& PackInfos();
  const LevelCatalogue& Catalogue();
  // Starts the level with that number, or the first playable level after it; also refreshes the
  // price display for the discount. Nothing starts past the last playable level.
  void StartLevel(int gameLevelNumber);
  // Starts the level at that position of the category; nothing when there is none.
  void StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo, int levelIndex);
  // Starts that level of this controller's catalogue. A level that cannot be played is not started.
  void StartLevel(const PackInfo& packInfo, const CategoryInfo& categoryInfo, const std::shared_ptr<LevelData>& levelData);
  // After a completed level: the next playable level in catalogue order, or the home screen.
  void PlayNextLevel(const ActiveLevel& completed);
  // The number the play button offers: the first playable level not completed yet.
  int NextUnplayedLevelNumber();

  bool IsLevelLocked(const LevelData& level);
  bool IsLevelCompleted(const LevelData& level) const override;
  bool IsCategoryLocked(const CategoryInfo& category);
  bool IsCategoryCompleted(const CategoryInfo& category);
  bool IsPackLocked(const PackInfo& pack);
  bool IsPackCompleted(const PackInfo& pack);
  bool IsLastLevelInGameCompleted();
  bool DebugDisableLocking() const { return false; }

  // --- words ---
  // The wheel's word-selected event.
  void OnWordSelected(const std::string& word);
  // The wheel's selection-changed event: shows the letters on the strip in the pack colour.
  void OnSelectedLettersUpdated(const std::string& letters);
  // The level-complete popup's close callback.
  void OnLevelCompletePopupClosed(bool cancelled, const engine::BoxedArray& outData);

  // --- coins ---
  // Adds coins (times coinsMultiplier when asked); the caller refreshes or animates the counter.
  void GiveCoins(int coins, bool applyMultiplier) override;
  // Adds coins and shows the new balance.
  void GiveCoinsAndUpdate(int coins);
  // Shows the balance on the coin counter.
  void UpdateCoins();

  // --- hints (bound to the hint buttons) ---
  void ShowHint();
  void ShowMultiHint();
  void TogglePlayerSelectingHint();
  void EndPlayerSelectingHint();
  // Both boards' cell-tapped event.
  void OnWordGridCellClicked(int row, int col);
  void UpdateCostsUI();
  void EnableDiscounts();
  void DiscountTimerFinishedHandler();

  // --- save record ---
  std::string SaveId() const override { return saveFileName; }
  Tamsk::SaveRecord Save() override;
  // The standalone record file of earlier releases: the data folder + "/<saveFileName>.json".
  std::string SaveFilePath() const;

  // The scene's prize wheel and menu controller, from its container, before the controller wakes.
  void Inject(engine::DiContainer& container) override;

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  // Due once the dictionary worker has stopped and its words wait to be taken over; while it
  // runs, the loop keeps its frames for the work handed off.
  double SecondsUntilDue() const override;
  void OnDestroy() override;

 private:
  void BuildCatalogue();
  // Reads the game record through a GameRecordStore; false when there is none to use.
  bool LoadSave();
  engine::Routine InitPushNotificationsLater();
  void StartDictionaryWorker();
  void TakeOverDictionary();

  WordBoard* BoardFor(const LevelData& level) const;
  void ShowFoundWordOnBoard(const WordData& word, const std::vector<const WordData*>& crossings);
  // Reveals a hinted letter on the record and the board, completing words and the level.
  void ShowLetterForHint(const WordData& word, int index);
  void CompleteLevel();
  engine::Routine ShowLevelCompletePopup(engine::BoxedArray payload);
  // Takes the price; false (nothing charged, "not_enough_coins" shown) when the balance is short.
  bool Charge(int price);
  void ShowNotEnoughCoins();
  // The price of a hint of that cost as things stand, or none, with the not-enough-coins popup
  // shown, when the player has fewer coins.
  std::optional<int> AffordablePrice(int cost);
  void PlaySound(const std::string& id);

  // Injected; a scene without a container (tests, tools) has no wheel and no menus. A copy is
  // not injected and holds no registration.
  engine::Transient<engine::Ref<ISpinnerController>> _spinnerController;
  engine::Transient<engine::Ref<IUIController>> uiController_;
  engine::Transient<engine::Registration> gameControllerSlot_;
  struct RunState {
    LevelCatalogue catalogue;
    GameRecord record;
    std::optional<ActiveLevel> currentActiveLevel;
    bool playerSelectingHint = false;
    // Completion runs at most once per level start.
    bool levelCompleted = false;
    WorkerThread loadExtraWordsWorker;
    std::optional<WordJudging::Dictionary> allWords;
  };
  // The catalogue, the record and the run state belong to the instance that wakes.
  engine::Transient<RunState> run_;
  engine::Subscription discountSubscription_;
  engine::Subscription wordSelectedSubscription_;
  engine::Subscription lettersUpdatedSubscription_;
  engine::Subscription gridCellSubscription_;
  engine::Subscription listCellSubscription_;
};

}  // namespace Vellum
