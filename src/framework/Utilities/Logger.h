// Tagged log lines: written to the engine log and mirrored, optionally coloured, into an on-screen
// text element, together with the exceptions the engine log reports.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/ui/graphics/TextGraphic.h"

namespace Tamsk {

class Logger : public engine::Component {
  ENGINE_COMPONENT(Logger)

 public:
  Logger() = default;

  // Scene values.
  engine::Ref<engine::TextGraphic> logText;  // the on-screen log; none: no mirroring
  bool enableTextColor = false;
  engine::Color warningColor = engine::Color::White();
  engine::Color errorColor = engine::Color::White();

  // The scene's logger: the one that woke first, else one found among the loaded scenes.
  static Logger* Instance();

  // "[tag] message" to the engine log at that level, then to the instance's text. Main thread only.
  static void Log(const std::string& tag, const std::string& message);
  static void LogWarning(const std::string& tag, const std::string& message);
  static void LogError(const std::string& tag, const std::string& message);

  // "<color=#RRGGBBAA>text</color>".
  static std::string AddColorTags(const std::string& text, const engine::Color& color);

  void AddLogToText(const std::string& line);
  void AddWarningLogToText(const std::string& line);
  void AddErrorLogToText(const std::string& line);

  struct Mirror;

 protected:
  void Awake() override;
  // Exceptions the engine logged on other threads reach the text here.
  void Update() override;
  // Due while lines logged on other threads wait to be shown.
  double SecondsUntilDue() const override;
  void OnDestroy() override;

 private:
  void BecomeInstance();
  void AppendLine(const std::string& line);
  void AddExceptionToText(const std::string& condition);

  static inline engine::Ref<Logger> instance;
  // The engine-log listener's link back to this logger; a copy listens for itself.
  engine::Transient<std::shared_ptr<Mirror>> mirror;
};

}  // namespace Tamsk
