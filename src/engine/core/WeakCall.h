// A callback bound to a method of an object that may go first: it calls the method while the object
// lives and does nothing once it is destroyed. Listeners added at run time and callbacks handed to
// a service that may outlive their caller bind through it.
#pragma once

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T, class C, class... Args>
  requires std::is_base_of_v<C, T>
auto WeakCall(T* target, void (C::*method)(Args...)) {
  return [self = Ref<T>(target), method](Args... args) {
    if (T* t = self.Get()) (t->*method)(args...);
  };
}

// A const method's result, if it has one, is dropped: a listener returns nothing.
template <class T, class C, class R, class... Args>
  requires std::is_base_of_v<C, T>
auto WeakCall(T* target, R (C::*method)(Args...) const) {
  return [self = Ref<T>(target), method](Args... args) {
    if (T* t = self.Get()) (void)(t->*method)(args...);
  };
}

}  // namespace engine
