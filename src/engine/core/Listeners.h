// The listeners a component adds at run time, ended together or with it: each calls a method of
// its target while the target lives. A copy starts with none, as a subscription does.
#pragma once

#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WeakCall.h"

namespace engine {

class Listeners {
 public:
  Listeners() = default;
  Listeners(const Listeners&) {}
  Listeners& operator=(const Listeners&) {
    Clear();
    return *this;
  }
  Listeners(Listeners&&) = default;
  Listeners& operator=(Listeners&&) = default;

  // source is an Event or a SceneAction.
  template <class Source, class T, class C, class... Args>
  void Add(Source& source, T* target, void (C::*method)(Args...)) {
    subscriptions_.push_back(source.Subscribe(WeakCall(target, method)));
  }
  void Clear() { subscriptions_.clear(); }

 private:
  std::vector<Subscription> subscriptions_;
};

}  // namespace engine
