// The spawner's pool and its timer.
#include "framework/UI/ObjectSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tamsk {
namespace {
// Frame times are sums of deltas; without a little slack a spawn due at 2 s could come a frame late.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void ObjectSpawner::Start() {
  if (!spawnObjectPrefab) {
    engine::Log::Error("[ObjectSpawner] \"" + name() + "\" has no object to spawn.");
    return;
  }
  spawnObjectPool = std::make_unique<ObjectPool>(spawnObjectPrefab->gameObject(), 0, transform(),
                                                 ObjectPool::PoolBehaviour::CanvasGroup);
}

double ObjectSpawner::SecondsUntilDue() const {
  return engine::Time::RealSecondsUntil(engine::Time::Elapsed() + timer - kTimeSlack);
}

void ObjectSpawner::Update() {
  timer -= engine::Time::DeltaTime();
  if (timer > kTimeSlack) return;
  SpawnObject();
  timer = static_cast<double>(spawnRate);
}

void ObjectSpawner::SpawnObject() {
  if (!spawnObjectPool) return;
  if (Tamsk::SpawnObject* spawned = spawnObjectPool->GetObject<Tamsk::SpawnObject>()) spawned->Spawned();
}

}  // namespace Tamsk
