// Handing out, taking back and making pooled copies.
#include "game/Utilities/ObjectPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/Utilities/PoolCopies.h"

namespace Vellum {
ObjectPool::ObjectPool(engine::GameObject* objectPrefab, int initialSize, engine::Transform* parent)
    : objectPrefab(objectPrefab), parent(parent) {
  for (int i = 0; i < initialSize; ++i) {
    if (engine::GameObject* copy = CreateObject()) copy->SetActive(false);
  }
}

engine::GameObject* ObjectPool::CreateObject() {
  engine::Transform* container = parent.Get();
  // Copied straight under the container, so the copy keeps the template's local values.
  engine::GameObject* copy = Tamsk::PoolCopies::Make(objectPrefab, container ? container->gameObject() : nullptr);
  if (copy == nullptr) return nullptr;
  indexOf_[copy] = instantiatedObjects.size();
  instantiatedObjects.push_back(
      {engine::Ref<engine::GameObject>(copy),
       copy->OnActiveSelfOff().Subscribe([this](engine::GameObject* object) { OnCopySwitchedOff(object); })});
  return copy;
}

void ObjectPool::OnCopySwitchedOff(engine::GameObject* copy) {
  auto it = indexOf_.find(copy);
  if (it == indexOf_.end() || it->second >= instantiatedObjects.size() ||
      instantiatedObjects[it->second].object.Get() != copy)
    return;
  firstMaybeFree_ = std::min(firstMaybeFree_, it->second);
}

void ObjectPool::ForgetDestroyed() {
  std::erase_if(instantiatedObjects, [](const Copy& copy) { return !copy.object; });
  indexOf_.clear();
  for (size_t i = 0; i < instantiatedObjects.size(); ++i) indexOf_[instantiatedObjects[i].object.Get()] = i;
  firstMaybeFree_ = 0;
}

engine::GameObject* ObjectPool::GetObject() {
  // Handed-out copies and gone ones at the front stay so until a copy is switched off, which
  // moves the start back; copies merely queued for destruction may still be moved out of harm's
  // way, so the start never passes them.
  while (firstMaybeFree_ < instantiatedObjects.size()) {
    engine::GameObject* copy = instantiatedObjects[firstMaybeFree_].object.Get();
    if (copy != nullptr && !copy->activeSelf()) break;
    ++firstMaybeFree_;
  }
  engine::GameObject* found = nullptr;
  for (size_t i = firstMaybeFree_; i < instantiatedObjects.size(); ++i) {
    engine::GameObject* copy = instantiatedObjects[i].object.Get();
    if (copy != nullptr && !copy->activeSelf() && !Tamsk::PoolCopies::IsGoing(copy)) {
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
  std::vector<engine::Ref<engine::GameObject>> copies;
  copies.reserve(instantiatedObjects.size());
  for (const Copy& copy : instantiatedObjects) copies.push_back(copy.object);
  // Latest first, so the container holds the earliest copy last: handing out, which takes the
  // earliest free copy, then takes it off the end of the container's children.
  for (auto it = copies.rbegin(); it != copies.rend(); ++it) {
    if (engine::GameObject* copy = it->Get()) ReturnObjectToPool(copy);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (const Copy& copy : instantiatedObjects) {
    if (engine::GameObject* object = copy.object.Get()) engine::Destroy(object);
  }
  instantiatedObjects.clear();
  indexOf_.clear();
  firstMaybeFree_ = 0;
}

std::vector<engine::GameObject*> ObjectPool::Objects() const {
  std::vector<engine::GameObject*> out;
  for (const Copy& copy : instantiatedObjects) {
    if (engine::GameObject* object = copy.object.Get()) out.push_back(object);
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
