// An object a spawner hands out from its pool: told when it is spawned, it can fade in, fade out
// and give itself back.
#pragma once

#include "engine/ui/canvas/RectTransform.h"
#include "framework/UI/UIMonoBehaviour.h"

namespace Tamsk {

class SpawnObject : public UIMonoBehaviour {
  ENGINE_COMPONENT(SpawnObject)

 public:
  SpawnObject() = default;

  // A hook for subclasses; the base does nothing.
  virtual void Spawned() {}

  // Back to the pool that made this object.
  void Die();
  // Alpha from 0 to 1 over duration seconds.
  void FadeIn(float duration);
  // Alpha from 1 to 0 over duration seconds, then Die.
  void FadeOut(float duration);

  // The parent as a rect transform; null without a parent or when it is a plain transform.
  engine::RectTransform* ParentRectT() const;
};

}  // namespace Tamsk
