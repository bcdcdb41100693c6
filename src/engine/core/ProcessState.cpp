// The registry of process-state resets.
#include "engine/core/ProcessState.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Entry {
  uint64_t id;
  std::function<void()> reset;
};

struct Registry {
  // State is first made on whichever thread first uses it (the worker logs too).
  std::mutex mutex;
  std::vector<std::shared_ptr<Entry>> entries;
  uint64_t nextId = 1;
};

// Made inside the first registration, so it outlives every state that registers.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

bool Registered(Registry& registry, const std::shared_ptr<Entry>& entry) {
  std::lock_guard<std::mutex> lock(registry.mutex);
  return std::find(registry.entries.begin(), registry.entries.end(), entry) != registry.entries.end();
}

}  // namespace

Registration ProcessState::Register(std::function<void()> reset) {
  Registry& registry = TheRegistry();
  std::lock_guard<std::mutex> lock(registry.mutex);
  const uint64_t id = registry.nextId++;
  registry.entries.push_back(std::make_shared<Entry>(Entry{id, std::move(reset)}));
  return Registration([id] {
    Registry& r = TheRegistry();
    std::lock_guard<std::mutex> held(r.mutex);
    std::erase_if(r.entries, [id](const std::shared_ptr<Entry>& e) { return e->id == id; });
  });
}

void ProcessState::Reset() {
  Registry& registry = TheRegistry();
  std::vector<std::shared_ptr<Entry>> entries;
  {
    std::lock_guard<std::mutex> lock(registry.mutex);
    entries = registry.entries;
  }
  // Run unlocked: a reset may make (and so register) other state, or end some.
  for (const std::shared_ptr<Entry>& entry : entries) {
    if (Registered(registry, entry)) entry->reset();
  }
}

}  // namespace engine
