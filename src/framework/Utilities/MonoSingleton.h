// Base of the start-up object and the service controllers: Instance finds the component among
// the loaded scenes on first use and never creates one.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Utility {

template <class T>
class MonoSingleton : public engine::Component {
 public:
  static T* Instance() {
    // A search that found nothing is repeated only once the trees have changed.
    if (!instance_ && engine::Engine::HasCurrent() && missedAt_ != engine::GameObject::HierarchyVersion()) {
      instance_ = engine::Engine::Current().FindObjectOfType<T>();
      missedAt_ = instance_ ? 0 : engine::GameObject::HierarchyVersion();
    }
    return instance_.Get();
  }
  static bool IsAlive() { return Instance() != nullptr; }

  virtual void Log(const std::string& text) const { engine::Log::Info(LogStr(text)); }
  virtual void LogError(const std::string& text) const { engine::Log::Error(LogStr(text)); }
  virtual void LogWarning(const std::string& text) const { engine::Log::Warning(LogStr(text)); }

 protected:
  MonoSingleton() = default;
  static void SetInstance(T* value) { instance_ = value; }
  virtual std::string LogStr(const std::string& text) const { return "T. " + text; }

  // Keeps the first instance: a later one removes itself (the component, not its object).
  void InstanceOverride() {
    T* self = dynamic_cast<T*>(this);
    if (Instance() && Instance() != self) {
      engine::Destroy(this);
      LogError("An instance of this singleton already exists.");
      return;
    }
    instance_ = self;
    // Only a root object can be kept; the engine warns about any other, so a misplaced one shows.
    if (gameObject()) engine::Engine::Current().DontDestroyOnLoad(gameObject());
  }

 private:
  static inline engine::Ref<T> instance_;
  static inline uint64_t missedAt_ = 0;
};

}  // namespace Utility
