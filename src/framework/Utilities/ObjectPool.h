// The framework's pool of copies of one template object. Every copy carries a PoolObject marker,
// so it can be given back by its object alone; a free copy is deactivated, or stays active but
// hidden through its canvas group; and a taker can learn whether its copy was just made.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/Utilities/PoolObject.h"

namespace Tamsk {

// A plain object owned by its user. It is an engine Object so that its copies' markers hold it by
// a handle that reads as null once the pool is gone, never by a dangling pointer.
class ObjectPool : public engine::Object {
 public:
  enum class PoolBehaviour {
    // Free copies are deactivated, and activated when taken.
    SetActive = 0,
    // Free copies stay active, hidden through their canvas group (alpha 0, not interactable, not
    // blocking pointer rays), for elements whose scripts must keep running.
    CanvasGroup = 1,
  };

  ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::Transform* parent,
             PoolBehaviour poolBehaviour);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // The first free copy in the order made, or a new one (instantiated is then true); shown and
  // marked taken. It stays under the pool's parent unless a parent is given, under which it is
  // moved without keeping its world position. Null only when no copy can be made.
  engine::GameObject* GetObject();
  engine::GameObject* GetObject(bool& instantiated);
  engine::GameObject* GetObject(engine::Transform* parent);
  engine::GameObject* GetObject(engine::Transform* parent, bool& instantiated);
  // The same, returning the copy's component of type T (null when it has none).
  template <class T>
  T* GetObject() {
    bool instantiated = false;
    return As<T>(GetObject(nullptr, instantiated, false));
  }
  template <class T>
  T* GetObject(bool& instantiated) {
    return As<T>(GetObject(nullptr, instantiated, false));
  }
  template <class T>
  T* GetObject(engine::Transform* parent) {
    bool instantiated = false;
    return As<T>(GetObject(parent, instantiated, true));
  }
  template <class T>
  T* GetObject(engine::Transform* parent, bool& instantiated) {
    return As<T>(GetObject(parent, instantiated, true));
  }

  // Moves the copy under the pool's parent (not keeping its world position), hides it and marks
  // it free. Giving back a free copy again is harmless.
  void ReturnObjectToPool(PoolObject* poolObject);
  // Gives object back to the pool its marker names; an object without one (or whose pool is gone)
  // is left alone with a warning.
  static void ReturnObjectToPool(engine::GameObject* object);
  // Every copy, free ones included, in the order made.
  void ReturnAllObjectsToPool();
  void DestroyAllObjects();

  // A new inactive object named name under parent, keeping its world position: copies kept under
  // it are hidden whatever the pool's behaviour.
  static engine::Transform* CreatePoolContainer(engine::Transform* parent, const std::string& name);

  PoolBehaviour poolBehaviour() const { return poolBehaviour_; }
  // The live copies, in the order made.
  std::vector<engine::GameObject*> Objects() const;

 private:
  template <class T>
  static T* As(engine::GameObject* copy) {
    return copy ? copy->GetComponent<T>() : nullptr;
  }
  engine::GameObject* GetObject(engine::Transform* newParent, bool& instantiated, bool reparent);
  PoolObject* CreateObject();
  void Show(PoolObject* poolObject);
  void Hide(PoolObject* poolObject);

  engine::Ref<engine::GameObject> objectPrefab;
  // A marker reads as null once other code destroyed its copy; such entries are dropped.
  std::vector<engine::Ref<PoolObject>> poolObjects;
  engine::Ref<engine::Transform> parent;
  PoolBehaviour poolBehaviour_;
};

}  // namespace Tamsk
