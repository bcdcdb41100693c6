// A pool of copies of one template object under a container: an inactive copy is free, handing one
// out activates it, and giving it back deactivates it and puts it under the container again.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Vellum {

class ObjectPool {
 public:
  // Makes initialSize copies at once, each deactivated (none when the size is 0 or less).
  ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::Transform* parent);
  // Its copies report back to this very object, so it stays where it was made.
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // The first free copy in the order made, or a new one when every copy is out; activated.
  engine::GameObject* GetObject();
  // The same, then moved under parent keeping its local values.
  engine::GameObject* GetObject(engine::Transform* parent);
  template <class T>
  T* GetObject() {
    engine::GameObject* copy = GetObject();
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  template <class T>
  T* GetObject(engine::Transform* parent) {
    engine::GameObject* copy = GetObject(parent);
    return copy ? copy->GetComponent<T>() : nullptr;
  }

  // Deactivates the object and moves it under the container, keeping its local values.
  void ReturnObjectToPool(engine::GameObject* object);
  void ReturnAllObjectsToPool();
  void DestroyAllObjects();

  // The copies this pool made that are still alive, in the order made.
  std::vector<engine::GameObject*> Objects() const;

  // A new empty, active container named name under parent, keeping its world position.
  static engine::Transform* CreatePoolContainer(engine::Transform* parent, const std::string& name);

 private:
  struct Copy {
    engine::Ref<engine::GameObject> object;
    engine::Subscription switchedOff;  // moves the search start back when the copy is freed
  };

  engine::GameObject* CreateObject();
  // Drops copies that other code destroyed (their handles read as null) and renumbers the rest.
  void ForgetDestroyed();
  void OnCopySwitchedOff(engine::GameObject* copy);

  engine::Ref<engine::GameObject> objectPrefab;
  std::vector<Copy> instantiatedObjects;
  engine::Ref<engine::Transform> parent;
  // Every copy before this index is handed out (or gone), so handing out starts here: filling a
  // board takes linear time, not a walk over all earlier copies for each cell.
  size_t firstMaybeFree_ = 0;
  std::unordered_map<const engine::GameObject*, size_t> indexOf_;
};

}  // namespace Vellum
