// The coin counter: the five texts that show the balance, and the reward flight in which coins fly
// one after another from where they were earned to the counter's icon while the counter steps up.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "game/UI/UIAnimation.h"
#include "game/Utilities/ObjectPool.h"
#include "game/Utilities/SingletonComponent.h"

namespace Vellum {

class CoinController : public SingletonComponent<CoinController> {
  ENGINE_COMPONENT(CoinController)
 public:
  CoinController() = default;

  engine::Ref<engine::TextGraphic> mainMenuCoinsText;
  engine::Ref<engine::TextGraphic> packCoinsText;
  engine::Ref<engine::TextGraphic> levelCoinsText;
  engine::Ref<engine::TextGraphic> levelCompleteCoinsText;
  engine::Ref<engine::TextGraphic> coinsText;
  // The counter's coin icon: where every coin lands, and the size it lands at.
  engine::Ref<engine::RectTransform> animateTo;
  // Flying coins live here during the flight; it is also the pool's container.
  engine::Ref<engine::RectTransform> animationContainer;
  engine::Ref<engine::RectTransform> coinPrefab;
  float animationDuration = 0.5f;
  float delayBetweenCoins = 0.1f;

  // The most coins one reward flies, one per coin up to it: a prize of thousands (or a count read
  // at the int limit) flies this many, and the counter still steps to the whole amount.
  static constexpr int MaxFlyingCoins = 50;

  // Shows the balance in all five texts at once. Coins still flying from earlier rewards no longer
  // write their amounts afterwards, so a balance shown directly is never overwritten by an older one.
  void SetCoinsText(int coins);

  // Plays a reward the caller has already booked: one coin per rectangle flies to animateTo, and
  // the counter steps from fromCoinAmount to toCoinAmount, showing exactly toCoinAmount when the
  // last coin lands. When rewards overlap, a newer reward's coins take over the counter as soon as
  // the first of them lands; the older reward's later coins still fly but write nothing.
  void AnimateCoins(int fromCoinAmount, int toCoinAmount, const std::vector<engine::RectTransform*>& fromRects);

  // The amount shown when coin index of count coins has landed: from + (to - from) * (index+1)/count,
  // truncated toward zero, in exact integer arithmetic.
  static int CoinAmount(int fromCoinAmount, int toCoinAmount, int index, int count);

  // For tests and tools: the pool of flying coins (made on the first frame or the first reward).
  ObjectPool* CoinPool() const { return run_.coinPool.get(); }
  // Coins currently in flight (handed out by the pool and not yet back).
  int CoinsInFlight() const { return run_.coinsInFlight; }

 protected:
  void Start() override;
  // Routines end with the object: coins still out go back to the pool, and the latest reward's
  // balance is written so the counter does not stay on a partial amount.
  void OnDisable() override;

 private:
  void EnsurePool();
  void AnimateCoin(engine::RectTransform* fromRect, double startDelay, int amount, std::uint64_t reward);
  engine::Routine FlyCoin(std::vector<engine::Ref<UIAnimation>> tweens, double start, double startDelay);
  static void PlayTweens(const std::vector<engine::Ref<UIAnimation>>& tweens);
  engine::Routine WaitThenSetCoinsText(double start, double delay, int amount, std::uint64_t reward);
  void ReturnCoin(engine::GameObject* coin);
  // Writes the amount unless something newer than the reward has been written already.
  void WriteIfLatest(int coins, std::uint64_t reward);
  void WriteCoinsText(int coins);

  struct RunState {
    std::unique_ptr<ObjectPool> coinPool;
    // Each reward and each direct display takes the next number; a coin writes its amount only
    // when nothing newer than its reward has been written yet.
    std::uint64_t lastIssued = 0;
    std::uint64_t lastWritten = 0;
    // The newest reward's final balance, until its last coin has written it.
    std::uint64_t pendingReward = 0;
    int pendingAmount = 0;
    int coinsInFlight = 0;
  };
  // A copy starts without a pool and without coins in flight.
  engine::Transient<RunState> run_;
};

}  // namespace Vellum
