// A developer's panel for trying remote-configuration values: its start button shows the info
// panel, close hides the panel, and a changed parameter is written as a "dev_" preference that
// nothing in the game reads.
#pragma once

#include <map>
#include <string>

#include "engine/core/Boxed.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"

namespace Utility {

class FirebaseDebugger : public engine::Component {
  ENGINE_COMPONENT(FirebaseDebugger)

 public:
  static constexpr const char* DEV_PREFIX = "dev_";

  engine::Ref<engine::Button> startBtn;
  engine::Ref<engine::Button> resetBtn;
  engine::Ref<engine::Button> closeBtn;
  engine::Ref<engine::GameObject> listParent;
  engine::Ref<engine::GameObject> infoPanel;
  engine::Ref<engine::GameObject> boolParamView;
  engine::Ref<engine::GameObject> stringParamView;
  engine::Ref<engine::GameObject> intParamView;

  // Keeps the value under name and writes a flag (1/0), a text or a 32-bit integer as the
  // preference "dev_" + name; any other kind is only kept.
  void OnParamValueChanged(const std::string& name, const engine::Boxed& value);
  const std::map<std::string, engine::Boxed>& TestParams() const { return _testRemoteConfigParams; }

  // Whether text is a JSON object or array: trimmed, bracketed alike, and parsing.
  static bool IsValidJson(const std::string& text);

  void InitList() {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Transient<std::map<std::string, engine::Boxed>> _testRemoteConfigParams;
};

}  // namespace Utility
