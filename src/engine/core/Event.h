// Delegate lists: handlers added with a token, dispatched over a snapshot so a handler may add or
// remove handlers while the event runs. A Subscription removes its handler when it ends.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Registration.h"

namespace engine {

// The registration of one handler. Copying a component must not copy its subscriptions, so a
// copy starts empty.
class Subscription : public Registration {
 public:
  using Registration::Registration;
  Subscription() = default;
  Subscription(Subscription&&) noexcept = default;
  Subscription& operator=(Subscription&&) noexcept = default;
  Subscription(const Subscription&) : Registration() {}
  Subscription& operator=(const Subscription&) {
    Reset();
    return *this;
  }

  void Cancel() { Reset(); }
};

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  // Handlers added at run time belong to the instance; a copy starts empty.
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  int Add(Handler handler) {
    auto& list = Entries();
    int token = list->nextToken++;
    list->entries.emplace_back(token, std::move(handler));
    return token;
  }

  void Remove(int token) {
    if (!list_) return;
    auto& entries = list_->entries;
    for (auto it = entries.begin(); it != entries.end(); ++it) {
      if (it->first == token) {
        entries.erase(it);
        return;
      }
    }
  }

  // Adds a handler that is removed when the returned subscription ends.
  [[nodiscard]] Subscription Subscribe(Handler handler) {
    int token = Add(std::move(handler));
    std::weak_ptr<List> weak = list_;
    return Subscription([weak, token] {
      if (auto list = weak.lock()) {
        auto& entries = list->entries;
        for (auto it = entries.begin(); it != entries.end(); ++it) {
          if (it->first == token) {
            entries.erase(it);
            return;
          }
        }
      }
    });
  }

  void Invoke(Args... args) const {
    if (!list_ || list_->entries.empty()) return;
    auto snapshot = list_->entries;
    for (auto& entry : snapshot) entry.second(args...);
  }
  void operator()(Args... args) const { Invoke(args...); }

  // The handlers as they stand now, as one callable: handlers added or removed later do not
  // change it. Empty when there are none, so a caller can tell "nothing to run".
  std::function<void(Args...)> Snapshot() const {
    if (!list_ || list_->entries.empty()) return {};
    return [entries = list_->entries](Args... args) {
      for (auto& entry : entries) entry.second(args...);
    };
  }

  size_t Count() const { return list_ ? list_->entries.size() : 0; }
  bool Empty() const { return Count() == 0; }
  void Clear() {
    if (list_) list_->entries.clear();
  }

 private:
  struct List {
    int nextToken = 1;
    std::vector<std::pair<int, Handler>> entries;
  };
  std::shared_ptr<List>& Entries() {
    if (!list_) list_ = std::make_shared<List>();
    return list_;
  }
  std::shared_ptr<List> list_;
};

}  // namespace engine
