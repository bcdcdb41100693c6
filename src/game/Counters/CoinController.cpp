// The coin counter's texts and the reward flight.
#include "game/Counters/CoinController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Sound/SoundManager.h"
#include "game/UI/UIAnimation.h"
#include "game/Utilities/Utilities.h"

namespace Vellum {
namespace {

// Scene timings are floats; read them as the decimal seconds they were written as, so 0.1 s
// waits exactly as long as six frames at 60 fps and not a hair longer.
double Seconds(float value) { return std::round(static_cast<double>(value) * 1e6) / 1e6; }

}  // namespace

void CoinController::Start() { EnsurePool(); }

void CoinController::EnsurePool() {
  if (run_.coinPool || !coinPrefab || !animationContainer) return;
  run_.coinPool = std::make_unique<ObjectPool>(coinPrefab->gameObject(), 1, animationContainer.Get());
}

void CoinController::SetCoinsText(int coins) {
  // A balance shown directly is newer than every coin still in the air.
  run_.lastWritten = ++run_.lastIssued;
  run_.pendingReward = 0;
  WriteCoinsText(coins);
}

void CoinController::WriteCoinsText(int coins) {
  const std::string text = std::to_string(coins);
  for (engine::TextGraphic* t : {coinsText.Get(), mainMenuCoinsText.Get(), packCoinsText.Get(), levelCoinsText.Get(),
                                 levelCompleteCoinsText.Get()}) {
    if (t) t->text = text;
  }
}

void CoinController::WriteIfLatest(int coins, std::uint64_t reward) {
  if (reward < run_.lastWritten) return;
  run_.lastWritten = reward;
  WriteCoinsText(coins);
}

int CoinController::CoinAmount(int fromCoinAmount, int toCoinAmount, int index, int count) {
  if (count <= 0) return toCoinAmount;
  const std::int64_t n = count;
  const std::int64_t k = std::min<std::int64_t>(std::max<std::int64_t>(index + 1, 0), n);
  const std::int64_t from = fromCoinAmount;
  const std::int64_t gain = static_cast<std::int64_t>(toCoinAmount) - from;
  // from + gain * k / n as one fraction: integer division truncates toward zero like the cast did.
  return static_cast<int>((from * n + gain * k) / n);
}

void CoinController::AnimateCoins(int fromCoinAmount, int toCoinAmount,
                                  const std::vector<engine::RectTransform*>& fromRects) {
  if (Tamsk::SoundManager* sounds = Tamsk::SoundManager::Instance()) sounds->Play("coins-awarded");
  const int n = static_cast<int>(fromRects.size());
  if (n == 0) return;

  const std::uint64_t reward = ++run_.lastIssued;
  EnsurePool();
  if (!run_.coinPool || !animateTo || !isActiveAndEnabled()) {
    // Nothing can fly (no template, or the counter is not running): show the result at once.
    if (!run_.coinPool || !animateTo) {
      engine::Log::Warning("CoinController: no coin template or target; coins are not animated");
    }
    WriteIfLatest(toCoinAmount, reward);
    return;
  }
  run_.pendingReward = reward;
  run_.pendingAmount = toCoinAmount;
  const double delay = Seconds(delayBetweenCoins);
  for (int i = 0; i < n; ++i) {
    AnimateCoin(fromRects[static_cast<size_t>(i)], delay * i, CoinAmount(fromCoinAmount, toCoinAmount, i, n), reward);
  }
}

void CoinController::AnimateCoin(engine::RectTransform* fromRect, double startDelay, int amount, std::uint64_t reward) {
  const double start = engine::Time::Elapsed();
  auto* coin = run_.coinPool->GetObject<engine::RectTransform>();
  if (coin && fromRect) {
    ++run_.coinsInFlight;
    UIAnimation::DestroyAllAnimations(coin->gameObject());

    // Lay the coin over the source, matching its rect whatever anchors either of them uses.
    coin->SetParent(fromRect->parent(), false);
    const engine::Rect source = fromRect->rect();
    coin->SetSizeDelta(source.size() - (coin->rect().size() - coin->sizeDelta()));
    coin->SetLocalScale(fromRect->localScale());
    const engine::Vector2 pivot = coin->pivot();
    coin->SetPosition(fromRect->TransformPoint({source.xMin() + source.width * pivot.x,
                                                source.yMin() + source.height * pivot.y}));
    coin->SetParent(animationContainer.Get(), true);

    // The icon's pivot in the container, expressed as the coin's anchored position.
    const engine::Vector2 pivotInContainer = Utilities::SwitchToRectTransform(animateTo.Get(), animationContainer.Get());
    const engine::Vector2 target = pivotInContainer - coin->localPosition() + coin->anchoredPosition();
    const engine::Vector2 size = animateTo->rect().size();
    const float duration = animationDuration;

    auto landed = std::make_shared<bool>(false);
    engine::Ref<CoinController> self(this);
    engine::Ref<engine::RectTransform> coinRef(coin);
    // Six tweens end in the same frame; the first to finish lands the coin for all of them, so the
    // coin goes back to the pool exactly once and at exactly the target.
    auto finished = [self, coinRef, landed, target, size](engine::GameObject*) {
      if (*landed) return;
      *landed = true;
      engine::RectTransform* c = coinRef.Get();
      if (!c) return;
      UIAnimation::DestroyAllAnimations(c->gameObject());
      c->SetAnchoredPosition(target);
      c->SetLocalScale({1, 1});
      c->SetSizeDelta(size);
      if (CoinController* owner = self.Get()) owner->ReturnCoin(c->gameObject());
    };
    std::vector<engine::Ref<UIAnimation>> tweens;
    for (UIAnimation* tween : {UIAnimation::PositionX(coin, target.x, duration), UIAnimation::PositionY(coin, target.y, duration),
                               UIAnimation::ScaleX(coin, 1, duration), UIAnimation::ScaleY(coin, 1, duration),
                               UIAnimation::Width(coin, size.x, duration), UIAnimation::Height(coin, size.y, duration)}) {
      tween->style = UIAnimation::Style::EaseOut;
      tween->startOnFirstFrame = true;
      tween->OnAnimationFinished = finished;
      tweens.emplace_back(tween);
    }
    // The start delay runs here rather than in each tween, in exact seconds (see Seconds above).
    if (startDelay <= 0) {
      PlayTweens(tweens);
    } else {
      StartRoutine(FlyCoin(std::move(tweens), start, startDelay));
    }
  } else if (coin) {
    run_.coinPool->ReturnObjectToPool(coin->gameObject());
  }
  StartRoutine(WaitThenSetCoinsText(start, startDelay, amount, reward));
}

void CoinController::PlayTweens(const std::vector<engine::Ref<UIAnimation>>& tweens) {
  for (const engine::Ref<UIAnimation>& tween : tweens) {
    // A coin taken back meanwhile (the counter was disabled) has lost its tweens.
    if (UIAnimation* t = tween.Get(); t && !t->IsDestroyed()) t->Play();
  }
}

engine::Routine CoinController::FlyCoin(std::vector<engine::Ref<UIAnimation>> tweens, double start, double startDelay) {
  co_await engine::WaitForSeconds(start + startDelay - engine::Time::Elapsed());
  PlayTweens(tweens);
}

engine::Routine CoinController::WaitThenSetCoinsText(double start, double delay, int amount, std::uint64_t reward) {
  co_await engine::WaitForSeconds(start + Seconds(animationDuration) + delay - engine::Time::Elapsed());
  WriteIfLatest(amount, reward);
  if (reward == run_.pendingReward && amount == run_.pendingAmount) run_.pendingReward = 0;
}

void CoinController::ReturnCoin(engine::GameObject* coin) {
  if (!coin || !run_.coinPool || !coin->activeSelf()) return;
  run_.coinPool->ReturnObjectToPool(coin);
  if (run_.coinsInFlight > 0) --run_.coinsInFlight;
}

void CoinController::OnDisable() {
  if (run_.coinPool) {
    for (engine::GameObject* coin : run_.coinPool->Objects()) {
      if (!coin->activeSelf()) continue;
      UIAnimation::DestroyAllAnimations(coin);
      run_.coinPool->ReturnObjectToPool(coin);
    }
  }
  run_.coinsInFlight = 0;
  if (run_.pendingReward != 0) {
    WriteIfLatest(run_.pendingAmount, run_.pendingReward);
    run_.pendingReward = 0;
  }
}

}  // namespace Vellum
