// The logger's lines, colours and the engine-log listener.
#include "framework/Utilities/Logger.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Tamsk {

// What the engine-log listener shares with its logger. The engine log calls listeners on the
// thread that writes the line, and the text belongs to the main thread, so exceptions from other
// threads wait here for the logger's next frame.
struct Logger::Mirror {
  std::thread::id mainThread;
  engine::Ref<Logger> owner;  // read on the main thread only
  int token = 0;
  std::mutex mutex;
  std::vector<std::string> pending;
};

Logger* Logger::Instance() {
  if (!instance && engine::Engine::HasCurrent()) {
    if (Logger* found = engine::Engine::Current().FindObjectOfType<Logger>()) found->BecomeInstance();
  }
  return instance.Get();
}

void Logger::Awake() {
  if (instance && instance.Get() != this) {
    engine::Log::Warning("[Logger] There is more than one Logger in the scene.");
    return;
  }
  BecomeInstance();
}

void Logger::BecomeInstance() {
  instance = this;
  if (mirror) return;
  auto shared = std::make_shared<Mirror>();
  shared->mainThread = std::this_thread::get_id();
  shared->owner = this;
  std::weak_ptr<Mirror> weak = shared;
  shared->token = engine::Log::AddListener([weak](const engine::LogLine& line) {
    // Only exceptions: the logger's own lines are in the text already.
    if (line.level != engine::LogLevel::Exception) return;
    std::shared_ptr<Mirror> m = weak.lock();
    if (!m) return;
    if (std::this_thread::get_id() != m->mainThread) {
      std::lock_guard<std::mutex> lock(m->mutex);
      m->pending.push_back(line.text);
      return;
    }
    if (Logger* logger = m->owner.Get()) logger->AddExceptionToText(line.text);
  });
  mirror = std::move(shared);
}

double Logger::SecondsUntilDue() const {
  if (!mirror) return engine::Time::kNever;
  std::lock_guard<std::mutex> lock(mirror->mutex);
  return mirror->pending.empty() ? engine::Time::kNever : 0;
}

void Logger::Update() {
  if (!mirror) return;
  std::vector<std::string> lines;
  {
    std::lock_guard<std::mutex> lock(mirror->mutex);
    lines.swap(mirror->pending);
  }
  for (const std::string& line : lines) AddExceptionToText(line);
}

void Logger::OnDestroy() {
  if (mirror) {
    engine::Log::RemoveListener(mirror->token);
    mirror = nullptr;
  }
  if (instance.Get() == this) instance = nullptr;
}

void Logger::Log(const std::string& tag, const std::string& message) {
  std::string line = "[" + tag + "] " + message;
  engine::Log::Info(line);
  if (Logger* logger = Instance()) logger->AddLogToText(line);
}

void Logger::LogWarning(const std::string& tag, const std::string& message) {
  std::string line = "[" + tag + "] " + message;
  engine::Log::Warning(line);
  if (Logger* logger = Instance()) logger->AddWarningLogToText(line);
}

void Logger::LogError(const std::string& tag, const std::string& message) {
  std::string line = "[" + tag + "] " + message;
  engine::Log::Error(line);
  if (Logger* logger = Instance()) logger->AddErrorLogToText(line);
}

std::string Logger::AddColorTags(const std::string& text, const engine::Color& color) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", color.R8(), color.G8(), color.B8(), color.A8());
  return "<color=#" + std::string(hex) + ">" + text + "</color>";
}

void Logger::AppendLine(const std::string& line) {
  if (engine::TextGraphic* text = logText.Get()) {
    text->text += "\n" + line;
    text->SetVerticesDirty();
  }
}

void Logger::AddLogToText(const std::string& line) { AppendLine(line); }

void Logger::AddWarningLogToText(const std::string& line) {
  AppendLine(enableTextColor ? AddColorTags(line, warningColor) : line);
}

void Logger::AddErrorLogToText(const std::string& line) {
  AppendLine(enableTextColor ? AddColorTags(line, errorColor) : line);
}

void Logger::AddExceptionToText(const std::string& condition) {
  // The engine's log lines carry no stack trace: the condition is the whole entry.
  AppendLine(enableTextColor ? AddColorTags(condition, errorColor) : condition);
}

}  // namespace Tamsk
