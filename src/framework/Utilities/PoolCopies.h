// What the framework's and the game's object pools do alike with their copies: make one from the
// template, and tell a copy that is about to vanish from one that can be handed out.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Tamsk {

class PoolCopies {
 public:
  // A copy of the template under parent (at the root when null); null, with an error logged,
  // when the template is gone.
  static engine::GameObject* Make(const engine::Ref<engine::GameObject>& objectPrefab, engine::GameObject* parent);
  // A copy queued for destruction (itself or through a parent) lives until the end of the frame;
  // handing it out would give the taker an object that vanishes under it.
  static bool IsGoing(const engine::GameObject* copy);
};

}  // namespace Tamsk
