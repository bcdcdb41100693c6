// The plain transform every object has: its place in the hierarchy. The UI's rect transform
// derives from it and adds geometry.
#pragma once

#include "engine/core/Component.h"

namespace engine {

class Transform : public Component {
  ENGINE_COMPONENT(Transform)
 public:
  Transform() = default;
  Transform(const Transform&) = default;

  Transform* parent() const;
  size_t childCount() const;
  Transform* GetChild(size_t index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  // Direct child by name.
  Transform* Find(const std::string& childName) const;

  // Moves the object under newParent. Geometry-carrying transforms keep their world placement
  // when worldPositionStays is set.
  virtual void SetParent(Transform* newParent, bool worldPositionStays = true);

  // Geometry changed: layout and drawing listen for this. The plain transform has none.
  virtual void MarkDirty() {}
  // Whether this is the UI's rect transform; cheaper than a cast on the layout's hot paths.
  virtual bool IsRectTransform() const { return false; }
};

}  // namespace engine
