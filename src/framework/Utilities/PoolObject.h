// The marker on every copy a framework pool makes: whether the copy is free and which pool it
// belongs to, so a copy can be given back from anywhere by its object alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/canvas/CanvasGroup.h"

namespace Tamsk {

class ObjectPool;

class PoolObject : public engine::Component {
  ENGINE_COMPONENT(PoolObject)

 public:
  PoolObject() = default;

  // A copy of a pooled object is no pool's copy: it starts free of any pool.
  engine::Transient<bool> isInPool;
  engine::Transient<engine::Ref<ObjectPool>> pool;
  // The group that hides a free copy, for pools that keep free copies active.
  engine::Transient<engine::Ref<engine::CanvasGroup>> canvasGroup;
};

}  // namespace Tamsk
