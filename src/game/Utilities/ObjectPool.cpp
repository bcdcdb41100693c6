// Handing out, taking back and making pooled copies.
#include "game/Utilities/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace Vellum {
namespace {

// A copy queued for destruction (itself or through a parent) lives until the end of the frame;
// handing it out then would give the caller an object that vanishes under it.
bool IsGoing(const engine::GameObject* object) {
  for (const engine::GameObject* o = object; o != nullptr; o = o->parent()) {
    if (o->IsDestroyQueued()) return true;
  }
  return false;
}

}  // namespace

ObjectPool::ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::Transform* parent)
    : objectPrefab(objectPrefab), parent(parent) {
  for (int i = 0; i < initialSize; ++i) {
    if (engine::GameObject* copy = CreateObject()) copy->SetActive(false);
  }
}

engine::GameObject* ObjectPool::CreateObject() {
  engine::GameObject* prefab = objectPrefab.Get();
  if (prefab == nullptr) {
    engine::Log::Error("[ObjectPool] The pool's template is gone; no copy can be made.");
    return nullptr;
  }
  engine::Transform* container = parent.Get();
  // Copied straight under the container, so the copy keeps the template's local values.
  engine::GameObject* copy = engine::Instantiate(prefab, container ? container->gameObject() : nullptr);
  if (copy != nullptr) instantiatedObjects.emplace_back(copy);
  return copy;
}

void ObjectPool::ForgetDestroyed() {
  std::erase_if(instantiatedObjects, [](const engine::Ref<engine::GameObject>& ref) { return !ref; });
}

engine::GameObject* ObjectPool::GetObject() {
  ForgetDestroyed();
  engine::GameObject* found = nullptr;
  for (const auto& ref : instantiatedObjects) {
    engine::GameObject* copy = ref.Get();
    if (copy != nullptr && !copy->activeSelf() && !IsGoing(copy)) {
      found = copy;
      break;
    }
  }
  if (found == nullptr) found = CreateObject();
  if (found != nullptr) found->SetActive(true);
  return found;
}

engine::GameObject* ObjectPool::GetObject(engine::Transform* newParent) {
  engine::GameObject* copy = GetObject();
  if (copy != nullptr) copy->transform()->SetParent(newParent, false);
  return copy;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject* object) {
  if (object == nullptr) return;
  object->SetActive(false);
  object->transform()->SetParent(parent.Get(), false);
}

void ObjectPool::ReturnAllObjectsToPool() {
  ForgetDestroyed();
  // A snapshot, since disabling a copy runs its callbacks, which may use the pool.
  std::vector<engine::Ref<engine::GameObject>> copies = instantiatedObjects;
  for (const auto& ref : copies) {
    if (engine::GameObject* copy = ref.Get()) ReturnObjectToPool(copy);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (const auto& ref : instantiatedObjects) {
    if (engine::GameObject* copy = ref.Get()) engine::Destroy(copy);
  }
  instantiatedObjects.clear();
}

std::vector<engine::GameObject*> ObjectPool::Objects() const {
  std::vector<engine::GameObject*> out;
  for (const auto& ref : instantiatedObjects) {
    if (engine::GameObject* copy = ref.Get()) out.push_back(copy);
  }
  return out;
}

engine::Transform* ObjectPool::CreatePoolContainer(engine::Transform* parent, const std::string& name) {
  // Made at the root first, at the world origin, then moved keeping that world placement, so
  // its local values make up for a moved or scaled parent.
  engine::GameObject* container = engine::CreateUIObject(name, nullptr);
  if (parent != nullptr) container->transform()->SetParent(parent, true);
  return container->transform();
}

}  // namespace Vellum
