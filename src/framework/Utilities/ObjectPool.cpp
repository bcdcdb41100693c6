// Taking, giving back and making the framework pool's copies.
#include "framework/Utilities/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/Utilities/PoolCopies.h"

namespace Tamsk {
// Hands out copies of one template and takes them back for reuse. A new copy first passes through
// the same return step as a used one, which puts it under the pool's parent, hides it and marks it
// free; taking it then shows it and marks it taken. The list holds the markers of taken and free
// copies alike, and each marker points back to its pool, so a copy can be returned by its object
// alone. Other code may destroy copies, so entries are checked or dropped before use.
ObjectPool::ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::Transform* parent,
                       PoolBehaviour poolBehaviour)
    : objectPrefab(objectPrefab), parent(parent), poolBehaviour_(poolBehaviour) {
  // A size of zero or less makes no copies up front; GetObject then makes them on demand.
  for (int i = 0; i < initialSize; ++i) CreateObject();
}

PoolObject* ObjectPool::CreateObject() {
  engine::GameObject* copy = PoolCopies::Make(objectPrefab, nullptr);
  if (copy == nullptr) return nullptr;
  // A template copied from a pooled copy brings a marker along; it starts free of any pool.
  auto* marker = copy->GetComponent<PoolObject>();
  if (marker == nullptr) marker = copy->AddComponent<PoolObject>();
  marker->pool = this;
  // The group is stored on the marker before the return step below, because Hide reaches it only
  // through the marker.
  if (poolBehaviour_ == PoolBehaviour::CanvasGroup) {
    engine::CanvasGroup* group = copy->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) group = copy->AddComponent<engine::CanvasGroup>();
    marker->canvasGroup = group;
  }
  poolObjects.emplace_back(marker);
  // Leaves the new copy hidden and free, so a caller that wants it in use must still show it and
  // mark it taken, as GetObject does.
  ReturnObjectToPool(marker);
  return marker;
}

engine::GameObject* ObjectPool::GetObject() {
  bool instantiated = false;
  return GetObject(nullptr, instantiated, false);
}

engine::GameObject* ObjectPool::GetObject(bool& instantiated) { return GetObject(nullptr, instantiated, false); }

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent) {
  bool instantiated = false;
  return GetObject(newParent, instantiated, true);
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent, bool& instantiated) {
  return GetObject(newParent, instantiated, true);
}

// The reparent flag tells "no parent given" from a parent given as null: without it the copy stays
// under the pool's parent, with it newParent is applied even when null.
engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent, bool& instantiated, bool reparent) {
  // Dead markers go first, since the loop below dereferences each entry without a check.
  std::erase_if(poolObjects, [](const engine::Ref<PoolObject>& marker) { return !marker; });
  PoolObject* found = nullptr;
  for (const engine::Ref<PoolObject>& marker : poolObjects) {
    // A free copy may still be queued for destruction, itself or through a parent, so being free
    // is not enough to hand it out.
    if (marker->isInPool && !PoolCopies::IsGoing(marker->gameObject())) {
      found = marker.Get();
      break;
    }
  }
  instantiated = found == nullptr;
  if (found == nullptr) found = CreateObject();
  if (found == nullptr) return nullptr;
  Show(found);
  found->isInPool = false;
  engine::GameObject* copy = found->gameObject();
  if (reparent) copy->transform()->SetParent(newParent, false);
  return copy;
}

void ObjectPool::Show(PoolObject* poolObject) {
  engine::GameObject* copy = poolObject->gameObject();
  if (poolBehaviour_ == PoolBehaviour::CanvasGroup) {
    if (engine::CanvasGroup* group = poolObject->canvasGroup.Get()) {
      group->alpha = 1;
      group->interactable = true;
      group->blocksRaycasts = true;
    }
  }
  // Also for hidden-by-group copies: a template saved inactive would otherwise never show.
  copy->SetActive(true);
}

void ObjectPool::Hide(PoolObject* poolObject) {
  if (poolBehaviour_ == PoolBehaviour::SetActive) {
    poolObject->gameObject()->SetActive(false);
    return;
  }
  // The object stays active here, so its scripts keep running while the group makes it invisible
  // and deaf to input.
  if (engine::CanvasGroup* group = poolObject->canvasGroup.Get()) {
    group->alpha = 0;
    group->interactable = false;
    group->blocksRaycasts = false;
  }
}

void ObjectPool::ReturnObjectToPool(PoolObject* poolObject) {
  if (poolObject == nullptr) return;
  poolObject->gameObject()->transform()->SetParent(parent.Get(), false);
  Hide(poolObject);
  poolObject->isInPool = true;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* object) {
  if (object == nullptr) return;
  PoolObject* marker = object->GetComponent<PoolObject>();
  // The marker's handle reads as null once the pool is gone, so a copy that outlived its pool ends
  // in the warning too.
  ObjectPool* pool = marker ? marker->pool.Get() : nullptr;
  if (pool == nullptr) {
    engine::Log::Warning("[ObjectPool] ReturnToPool: object \"" + object->name() + "\" does not belong to any pool.");
    return;
  }
  pool->ReturnObjectToPool(marker);
}

void ObjectPool::ReturnAllObjectsToPool() {
  // A snapshot: hiding a copy runs its callbacks, which may use the pool.
  std::vector<engine::Ref<PoolObject>> markers = poolObjects;
  for (const engine::Ref<PoolObject>& marker : markers) {
    if (PoolObject* m = marker.Get()) ReturnObjectToPool(m);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (const engine::Ref<PoolObject>& marker : poolObjects) {
    if (PoolObject* m = marker.Get()) engine::Destroy(m->gameObject());
  }
  // Clearing at once makes the pool forget the copies, taken ones included, so the next GetObject
  // makes a new one.
  poolObjects.clear();
}

std::vector<engine::GameObject*> ObjectPool::Objects() const {
  std::vector<engine::GameObject*> out;
  for (const engine::Ref<PoolObject>& marker : poolObjects) {
    if (PoolObject* m = marker.Get()) out.push_back(m->gameObject());
  }
  return out;
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* parent, const std::string& name) {
  // Made at the root first, at the world origin, then moved keeping that world placement.
  engine::GameObject* container = engine::CreateUIObject(name, nullptr);
  // Deactivated before the move, so the container never appears active under its new parent.
  container->SetActive(false);
  if (parent != nullptr) container->transform()->SetParent(parent, true);
  return container->transform();
}

}  // namespace Tamsk
