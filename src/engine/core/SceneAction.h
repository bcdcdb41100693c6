// An event whose listeners are either scene data (a method of a component, copied and remapped
// with the tree) or added at run time (not copied).
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class SceneAction {
 public:
  template <class T>
  void AddPersistent(T* target, void (T::*method)(Args...)) {
    persistent_.push_back({Ref<Component>(target), [method](Component* c, Args... args) {
                             (static_cast<T*>(c)->*method)(args...);
                           }});
  }
  int AddListener(std::function<void(Args...)> listener) { return runtime_.Add(std::move(listener)); }
  // A run-time listener that is removed when the returned subscription ends.
  [[nodiscard]] Subscription Subscribe(std::function<void(Args...)> listener) {
    return runtime_.Subscribe(std::move(listener));
  }
  void RemoveListener(int token) { runtime_.Remove(token); }
  void RemoveAllListeners() { runtime_.Clear(); }
  size_t PersistentCount() const { return persistent_.size(); }
  Component* PersistentTarget(size_t i) const { return i < persistent_.size() ? persistent_[i].target.Get() : nullptr; }

  void Invoke(Args... args) const {
    auto calls = persistent_;
    for (auto& call : calls) {
      if (Component* target = call.target.Get()) call.fn(target, args...);
    }
    runtime_.Invoke(args...);
  }

 private:
  struct Call {
    Ref<Component> target;
    std::function<void(Component*, Args...)> fn;
  };
  std::vector<Call> persistent_;
  Event<Args...> runtime_;
};

}  // namespace engine
