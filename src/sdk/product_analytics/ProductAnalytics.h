// The product-analytics stand-in: a shared client that starts with the project's API key and logs
// events with a map of properties. Every event it takes is recorded for tests and appended as one
// JSON line to "analytics_product.jsonl" in the data folder, properties in the order given, so a
// person can see what was reported. The key itself is never written anywhere.
#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/ProcessState.h"

namespace sdk::product_analytics {

using PropertyValue = std::variant<std::string, long long, double, bool>;
// Properties as the caller gave them, in order.
using EventProperties = std::vector<std::pair<std::string, PropertyValue>>;

struct LoggedEvent {
  std::string name;
  EventProperties properties;
};

// How the stand-in answers, for tests. Empty texts: the call succeeds.
struct ProductAnalyticsScript {
  std::string startThrows;     // Start throws std::runtime_error with this text
  std::string logEventThrows;  // LogEvent throws std::runtime_error with this text
};

class ProductAnalytics {
 public:
  static constexpr const char* FileName = "analytics_product.jsonl";

  // The shared client.
  static ProductAnalytics& Instance();

  // Whether the client writes what it does to the log.
  void SetLogging(bool enabled) { logging_ = enabled; }
  bool Logging() const { return logging_; }

  // Starts the client. A key that is not 32 lower-case hexadecimal characters is refused with
  // std::invalid_argument (the message does not repeat the key); the client stays stopped.
  void Start(const std::string& apiKey);
  bool IsStarted() const { return started_; }

  // Takes one event. A client that has not started drops it, as the real one would queue it for a
  // start that never comes.
  void LogEvent(const std::string& name, const EventProperties& properties);

  // Every event taken since the last reset, in order.
  const std::vector<LoggedEvent>& Events() const { return events_; }

  static bool IsWellFormedApiKey(const std::string& apiKey);

  // The script in force; tests change it before the calls it is for.
  static ProductAnalyticsScript& Script();
  // A new process's client: stopped, logging off, nothing recorded, default script.
  static void ResetForTests();

 private:
  friend class engine::ProcessLocal<ProductAnalytics>;
  ProductAnalytics() = default;

  bool logging_ = false;
  bool started_ = false;
  std::vector<LoggedEvent> events_;
};

}  // namespace sdk::product_analytics
