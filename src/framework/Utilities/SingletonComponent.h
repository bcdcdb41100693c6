// Base of the scene managers: one instance per type, registered when it wakes or found among the
// loaded scenes on first use. The framework's and the game's copies differ only in logging and in
// what Exists() means, and each keeps its own instances.
#pragma once

#include <string>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/Utilities/TypeName.h"

namespace Tamsk {

// Flavour tags: the framework warns about a missing instance and answers Exists() from the cache;
// the game stays silent and searches.
struct FrameworkSingletonTag {
  static constexpr bool kWarnWhenMissing = true;
  static constexpr bool kExistsSearches = false;
};

template <class T, class Tag>
class SingletonComponentBase : public engine::Component {
 public:
  static T* Instance() {
    T* found = TryInstance();
    if (!found && Tag::kWarnWhenMissing) {
      engine::Log::Warning("[SingletonComponent] Returning null instance for component of type " +
                           FullTypeName<T>() + ".");
    }
    return found;
  }

  // Instance without the missing-instance warning, for code that also runs in scenes without the
  // manager (tests, tools): the registered instance, else one found (and kept) among the loaded
  // scenes, else null.
  static T* TryInstance() {
    static_assert(std::is_base_of_v<SingletonComponentBase, T>,
                  "each copy of the base answers only for its own derived types");
    Search();
    return instance_.Get();
  }

  static bool Exists() {
    static_assert(std::is_base_of_v<SingletonComponentBase, T>,
                  "each copy of the base answers only for its own derived types");
    if constexpr (Tag::kExistsSearches) Search();
    return static_cast<bool>(instance_);
  }

  bool SetInstance() {
    T* mine = gameObject() ? gameObject()->template GetComponent<T>() : nullptr;
    if (instance_ && instance_.Get() != mine) {
      engine::Log::Warning("[SingletonComponent] Instance already set for type " + FullTypeName<T>());
      return false;
    }
    instance_ = mine;
    return true;
  }

 protected:
  SingletonComponentBase() = default;
  void Awake() override { SetInstance(); }

 private:
  // A search that found nothing is not repeated until the trees change: scenes without the
  // manager ask for it on every word and every tap.
  static void Search() {
    if (instance_ || !engine::Engine::HasCurrent()) return;
    const uint64_t version = engine::GameObject::HierarchyVersion();
    if (version == missedAt_) return;
    instance_ = engine::Engine::Current().FindObjectOfType<T>();
    missedAt_ = instance_ ? 0 : version;
  }

  static inline engine::Ref<T> instance_;
  static inline uint64_t missedAt_ = 0;
};

template <class T>
using SingletonComponent = SingletonComponentBase<T, FrameworkSingletonTag>;

}  // namespace Tamsk
