// Takes a copy of its template from a pool of its own at a fixed interval and tells it that it was
// spawned. Copies stay under the spawner, active, hidden through their canvas group while free.
#pragma once

#include <memory>

#include "framework/UI/SpawnObject.h"
#include "framework/UI/UIMonoBehaviour.h"
#include "framework/Utilities/ObjectPool.h"

namespace Tamsk {

class ObjectSpawner : public UIMonoBehaviour {
  ENGINE_COMPONENT(ObjectSpawner)

 public:
  ObjectSpawner() = default;

  // Scene values.
  engine::Ref<Tamsk::SpawnObject> spawnObjectPrefab;
  float spawnRate = 0;  // seconds between spawns

  ObjectPool* SpawnObjectPool() const { return spawnObjectPool.get(); }

 protected:
  void Start() override;
  void Update() override;
  // Due when the next spawn is.
  double SecondsUntilDue() const override;
  // Takes a copy from the pool and calls its Spawned.
  virtual void SpawnObject();

 private:
  engine::Transient<std::unique_ptr<ObjectPool>> spawnObjectPool;
  // Seconds to the next spawn: 0, so the first spawn comes on the first frame. Double, since it
  // adds up many frame times.
  engine::Transient<double> timer;
};

}  // namespace Tamsk
