// The UI's component kinds, marked on their base classes so per-frame walks need no casts.
#pragma once

#include "engine/core/Component.h"

namespace engine {

struct UiKind {
  static constexpr unsigned Graphic = 1u << 0;
  static constexpr unsigned CanvasGroup = 1u << 1;
  static constexpr unsigned RectMask2D = 1u << 2;
};

// The component as T when it carries T's kind flag, else null.
template <class T>
T* AsKind(Component* component, unsigned kind) {
  return component && (component->kindFlags() & kind) ? static_cast<T*>(component) : nullptr;
}

}  // namespace engine
