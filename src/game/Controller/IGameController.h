// What the boards, counters and popups ask of the game controller. The controller implements
// it; tests use a small fake. Reached through IGameController::Instance().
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

  // The controller of the running scene, or null when there is none.
  static IGameController* Instance();
  // The game controller registers itself here; tests register a fake.
  static void SetInstance(IGameController* controller);
};

}  // namespace Vellum
