// The one way a service is offered to the code that uses it: a slot per interface.
//
//   engine::Registration owner = engine::Slot<IGameController>::Register(*this);  // keep while it serves
//   engine::Slot<IScreenPopupHooks>::Get().OnPopupOpening(id);  // newest, or the documented default
//   if (IGameController* game = engine::Slot<IGameController>::Find()) ...  // null while none is registered
//
// The newest live registration answers; when its owner ends, the one registered before it (if
// its owner still lives) answers again, so ending a stale owner never removes a newer service.
// An interface documents its empty-slot default by declaring `static I& SlotDefault()` (the
// do-nothing hooks); Get() on an empty slot without one logs an error
// naming the interface and throws. Slots are used from the main thread only.
// Scene components that a scene's own objects ask for are injected instead (DiContainer.h).
#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registration.h"
#include "engine/core/TypeName.h"

namespace engine {

template <class I>
concept HasSlotDefault = requires {
  { I::SlotDefault() } -> std::same_as<I&>;
};

template <class I>
class Slot {
 public:
  Slot() = delete;

  // Makes service the one that answers, until the returned owner ends.
  [[nodiscard]] static Registration Register(I& service) {
    Entries& entries = Storage();
    const uint64_t id = entries.nextId++;
    entries.list.push_back({id, &service});
    return Registration([id] { Remove(id); });
  }

  // The newest registered service, or null while none is.
  static I* Find() {
    const Entries& entries = Storage();
    return entries.list.empty() ? nullptr : entries.list.back().service;
  }

  // The newest registered service, or the interface's default while none is.
  static I& Get() {
    if (I* service = Find()) return *service;
    if constexpr (HasSlotDefault<I>) {
      return I::SlotDefault();
    } else {
      const std::string message = "Nothing is registered as " + TypeName<I>() + ".";
      Log::Error(message);
      throw std::logic_error(message);
    }
  }

 private:
  struct Entry {
    uint64_t id;
    I* service;
  };
  struct Entries {
    std::vector<Entry> list;
    uint64_t nextId = 1;
  };

  // Never destroyed: an owner held in a static object may end after the slot's own statics would.
  static Entries& Storage() {
    static Entries* entries = new Entries();
    return *entries;
  }

  static void Remove(uint64_t id) {
    auto& list = Storage().list;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->id == id) {
        list.erase(it);
        return;
      }
    }
  }
};

}  // namespace engine
