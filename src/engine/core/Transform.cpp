// Plain transform: hierarchy access through the owning object.
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
  auto* p = gameObject() ? gameObject()->parent() : nullptr;
  return p ? p->transform() : nullptr;
}

size_t Transform::childCount() const { return gameObject() ? gameObject()->ChildCount() : 0; }

Transform* Transform::GetChild(size_t index) const {
  auto* child = gameObject() ? gameObject()->Child(index) : nullptr;
  return child ? child->transform() : nullptr;
}

// Unlike parent() and childCount(), the sibling calls use gameObject() unchecked, so the transform
// must already belong to an object.
int Transform::GetSiblingIndex() const { return gameObject()->SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }
// 1 << 30 is 1073741824, above any real child count; this relies on GameObject accepting an index
// past the end.
void Transform::SetAsLastSibling() { gameObject()->SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { gameObject()->SetSiblingIndex(0); }

// With duplicate names the lowest index wins; grandchildren are not searched.
Transform* Transform::Find(const std::string& childName) const {
  for (size_t i = 0; i < childCount(); ++i) {
    if (GetChild(i)->name() == childName) return GetChild(i);
  }
  return nullptr;
}

// The flag is ignored, as there is no geometry here to preserve.
void Transform::SetParent(Transform* newParent, bool) {
  gameObject()->SetParent(newParent ? newParent->gameObject() : nullptr);
}

}  // namespace engine
