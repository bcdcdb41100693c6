// What the boards, counters and popups ask of the game controller. The controller implements it
// and registers in engine::Slot<IGameController> while it is the scene's controller; tests
// register a small fake.
#pragma once

namespace Vellum {

class LevelData;

class IGameController {
 public:
  virtual ~IGameController() = default;
  virtual int Coins() const = 0;
  // Adds coins (times the coin multiplier when asked); the caller refreshes or animates the counter.
  virtual void GiveCoins(int coins, bool applyMultiplier) = 0;
  virtual bool IsLevelCompleted(const LevelData& level) const = 0;
};

}  // namespace Vellum
