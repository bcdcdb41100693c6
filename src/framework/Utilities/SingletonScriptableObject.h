// Base of data assets of which one instance exists per type. Here a data asset is a JSON file at
// the root of the assets folder named after the type ("GameSettings" reads
// "<assets>/GameSettings.json") and read by the type's own
//   static engine::Result<T> FromDocument(const engine::JsonNode& document);
// When there is no such file, or it cannot be read, the instance is a default-made T kept in
// memory only: nothing is written to the assets folder. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Result.h"
#include "engine/io/JsonNode.h"
#include "engine/io/TextAssets.h"
#include "framework/Utilities/TypeName.h"

namespace Tamsk {

template <class T>
class SingletonScriptableObject {
 public:
  static T& Instance() {
    if (!Stored()) GetInstance(SimpleTypeName<T>());
    return *Stored();
  }

 protected:
  SingletonScriptableObject() = default;

 private:
  static void GetInstance(const std::string& name) {
    const std::string file = name + ".json";
    engine::Result<std::string> text = engine::TextAssets::Read(file);
    if (text) {
      const std::string path = engine::TextAssets::PathOf(file);
      engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(*text, path);
      std::string why = document ? "" : document.Error();
      if (document) {
        engine::Result<T> read = T::FromDocument(*document);
        if (read) {
          Stored() = std::make_unique<T>(std::move(*read));
          return;
        }
        why = path + ": " + read.Error();
      }
      // A damaged asset is reported and left as it is; the game goes on with the defaults.
      engine::Log::Error("[SingletonScriptableObject] " + why + "; using the defaults of " + name + ".");
    }
    engine::Log::Info("Creating Resources/" + name + ".asset");
    Stored() = std::make_unique<T>();
  }

  // A new process reads the asset again.
  static std::unique_ptr<T>& Stored() {
    static engine::ProcessLocal<std::unique_ptr<T>> instance;
    return *instance;
  }
};

}  // namespace Tamsk
