// Making a pool's copies and checking them before they are handed out.
#include "framework/Utilities/PoolCopies.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Tamsk {

engine::GameObject* PoolCopies::Make(const engine::Ref<engine::GameObject>& objectPrefab, engine::GameObject* parent) {
  engine::GameObject* prefab = objectPrefab.Get();
  if (prefab == nullptr) {
    engine::Log::Error("[ObjectPool] The pool's template is gone; no copy can be made.");
    return nullptr;
  }
  return engine::Instantiate(prefab, parent);
}

bool PoolCopies::IsGoing(const engine::GameObject* copy) {
  for (const engine::GameObject* o = copy; o != nullptr; o = o->parent()) {
    if (o->IsDestroyQueued()) return true;
  }
  return false;
}

}  // namespace Tamsk
