// The product-analytics stand-in: records and appends every event it takes.
#include "engine/core/ProcessState.h"
#include "sdk/product_analytics/ProductAnalytics.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "sdk/common/JsonLinesFile.h"

namespace sdk::product_analytics {
namespace {

struct State {
  ProductAnalyticsScript script;
  JsonLinesFile file{ProductAnalytics::FileName};
};

State& Shared() {
  static engine::ProcessLocal<State> state;
  return *state;
}

nlohmann::ordered_json ToJson(const PropertyValue& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace

ProductAnalytics& ProductAnalytics::Instance() {
  // A new process's client: stopped, logging off, nothing recorded.
  static engine::ProcessLocal<ProductAnalytics> instance;
  return *instance;
}

bool ProductAnalytics::IsWellFormedApiKey(const std::string& apiKey) {
  if (apiKey.size() != 32) return false;
  for (char c : apiKey) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

void ProductAnalytics::Start(const std::string& apiKey) {
  if (!Script().startThrows.empty()) throw std::runtime_error(Script().startThrows);
  if (apiKey.empty()) throw std::invalid_argument("no API key was given");
  if (!IsWellFormedApiKey(apiKey)) {
    throw std::invalid_argument("the API key is not 32 lower-case hexadecimal characters (it has " +
                                std::to_string(apiKey.size()) + ")");
  }
  started_ = true;
  if (logging_) engine::Log::Info("[ProductAnalytics] Started.");
}

void ProductAnalytics::LogEvent(const std::string& name, const EventProperties& properties) {
  if (!Script().logEventThrows.empty()) throw std::runtime_error(Script().logEventThrows);
  if (!started_) {
    if (logging_) engine::Log::Info("[ProductAnalytics] Not started; dropped the event " + name);
    return;
  }
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : properties) values[key] = ToJson(value);
  events_.push_back({name, properties});
  Shared().file.Append({{"event", name}, {"properties", values}});
  if (logging_) engine::Log::Info("[ProductAnalytics] Logged the event " + name);
}

ProductAnalyticsScript& ProductAnalytics::Script() { return Shared().script; }

void ProductAnalytics::ResetForTests() {
  Instance() = ProductAnalytics();
  Shared() = State();
}

}  // namespace sdk::product_analytics
