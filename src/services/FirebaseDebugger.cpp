// The remote-configuration debug panel.
#include "services/FirebaseDebugger.h"

#include "engine/io/JsonNode.h"
#include "engine/io/Preferences.h"
#include "engine/io/Text.h"

namespace Utility {

void FirebaseDebugger::OnEnable() {
  if (engine::Button* start = startBtn.Get()) {
    engine::Ref<engine::GameObject> panel = infoPanel;
    start->onClick.AddListener([panel] {
      if (engine::GameObject* p = panel.Get()) p->SetActive(true);
    });
  }
  if (engine::Button* reset = resetBtn.Get()) reset->onClick.AddListener([] {});
  if (engine::Button* close = closeBtn.Get()) {
    engine::Ref<engine::GameObject> self(gameObject());
    close->onClick.AddListener([self] {
      if (engine::GameObject* o = self.Get()) o->SetActive(false);
    });
  }
}

void FirebaseDebugger::OnDisable() {
  for (engine::Button* button : {startBtn.Get(), resetBtn.Get(), closeBtn.Get()})
    if (button) button->onClick.RemoveAllListeners();
}

void FirebaseDebugger::OnParamValueChanged(const std::string& name, const engine::Boxed& value) {
  _testRemoteConfigParams[name] = value;
  const std::string key = DEV_PREFIX + name;
  if (value.Is<bool>()) {
    engine::Preferences::SetInt(key, value.Get<bool>(false, key) ? 1 : 0);
  } else if (value.Is<std::string>()) {
    engine::Preferences::SetString(key, value.Get<std::string>("", key));
  } else if (value.Is<int>()) {
    engine::Preferences::SetInt(key, value.Get<int>(0, key));
  }
}

bool FirebaseDebugger::IsValidJson(const std::string& text) {
  const std::string trimmed = engine::Text::Trim(text);
  if (trimmed.empty()) return false;
  const bool object = trimmed.front() == '{' && trimmed.back() == '}';
  const bool array = trimmed.front() == '[' && trimmed.back() == ']';
  if (!object && !array) return false;
  return engine::JsonNode::Parse(trimmed, "text").Ok();
}

}  // namespace Utility
