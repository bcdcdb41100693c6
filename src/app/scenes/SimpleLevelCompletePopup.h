// The "level_complete" popup the game runs with until the full menus come: the level just solved,
// the points and coins it earned (counting up, coins flying to the counter) and the way on.
#pragma once

#include <string>

#include "engine/core/Boxed.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "framework/Popup/Popup.h"

namespace app {

class SimpleLevelCompletePopup : public Tamsk::Popup {
  ENGINE_COMPONENT(SimpleLevelCompletePopup)

 public:
  static constexpr const char* PlayNextAction = "play_next";

  SimpleLevelCompletePopup() = default;

  engine::Ref<engine::TextGraphic> levelText;
  engine::Ref<engine::TextGraphic> categoryText;
  engine::Ref<engine::TextGraphic> pointsText;
  engine::Ref<engine::TextGraphic> coinsText;
  engine::Ref<engine::TextGraphic> extraWordsText;
  engine::Ref<engine::TextGraphic> nextLevelButtonText;
  // The two reward tiles, hidden for a level solved before, when the note shows instead.
  engine::Ref<engine::GameObject> rewards;
  engine::Ref<engine::GameObject> replayNote;
  // The coins tile's icon: the earned coins fly from here to the coin counter.
  engine::Ref<engine::RectTransform> coinIcon;
  // Seconds the points take to count up.
  float countUpDuration = 0.5f;

  // The payload of a completed level, as the game controller opens the popup with.
  void OnShowing(const engine::BoxedArray& inData) override;
  void OnHiding() override;
  // The next-level button: the game controller starts the next level when the popup closes so.
  void NextLevelHandler();
  // The close button: back to the menus.
  void CloseHandler();

 private:
  struct Reward {
    int pointsAwarded = 0;
    int categoryCoins = 0, coinsBeforeCategory = 0, coinsAfterCategory = 0;
    int extraWords = 0, coinsBeforeExtraWords = 0, coinsAfterExtraWords = 0;
  };
  engine::Routine PlayReward(Reward reward);
  void FlyCoins(int count, int from, int to);

  // A running reward animation belongs to the instance.
  engine::Transient<engine::RoutineHandle> rewardRoutine_;
  // True from the popup's opening until the counter has been given the booked balance.
  engine::Transient<bool> coinsPending_;
};

}  // namespace app
