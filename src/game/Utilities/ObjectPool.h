// A pool of copies of one template object under a container: an inactive copy is free, handing one
// out activates it, and giving it back deactivates it and puts it under the container again.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Vellum {

class ObjectPool {
 public:
  // Makes initialSize copies at once, each deactivated (none when the size is 0 or less).
  ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::Transform* parent);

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
  engine::GameObject* CreateObject();
  // Drops copies that other code destroyed; handles make them read as null.
  void ForgetDestroyed();

  engine::Ref<engine::GameObject> objectPrefab;
  std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
  engine::Ref<engine::Transform> parent;
};

}  // namespace Vellum
