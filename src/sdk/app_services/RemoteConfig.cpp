// The remote-configuration stand-in: values by key from defaults and a fetched document.
#include "engine/core/ProcessState.h"
#include "sdk/app_services/RemoteConfig.h"

#include <any>
#include <atomic>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/core/BackgroundWork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/WallClock.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"
#include "engine/io/Text.h"
#include "sdk/app_services/AppServicesScript.h"
#include "sdk/common/HttpGet.h"

namespace sdk::app_services {
namespace {

// Answers configuration reads from two text maps, activated remote values before defaults, and
// turns the text into a flag or number only when it is read. A remote value moves through stages:
// FetchAsync obtains it from the script or a worker thread, FinishFetch stores it in fetched_, and
// ActivateAsync copies it to active_, where GetValue can see it. Defaults become visible once
// their operation succeeds. The worker touches only its FetchJob, so the object's members need no
// lock as long as they are used from the frame loop's thread.
[[noreturn]] void Refuse(const std::string& text, const char* kind) {
  throw std::invalid_argument("the value " + engine::Text::Quote(text) + " is not " + kind);
}

// A boxed default in the text form the configuration keeps every value in.
std::string DefaultText(const std::string& key, const engine::Boxed& value) {
  const std::any& raw = value.Raw();
  // The pointer form of any_cast matches the exact stored type and gives null otherwise, so each
  // test falls through to the next without converting.
  if (const bool* b = std::any_cast<bool>(&raw)) return *b ? "true" : "false";
  if (const int* i = std::any_cast<int>(&raw)) return std::to_string(*i);
  if (const int64_t* l = std::any_cast<int64_t>(&raw)) return std::to_string(*l);
  // A value with no number text (infinite, not a number) stays one that reading it refuses.
  if (const double* d = std::any_cast<double>(&raw)) return engine::Text::FormatNumber(*d, "nan");
  if (const std::string* s = std::any_cast<std::string>(&raw)) return *s;
  throw std::invalid_argument("the default of " + engine::Text::Quote(key) + " is neither a flag, a number nor a text");
}

// What a server holds, read on a worker thread.
engine::Result<RemoteValues> ReadServer(const std::string& server, bool required) {
  std::string text;
  if (IsHttpUrl(server)) {
    engine::Result<std::string> body = HttpGet(server, RemoteConfig::TimeoutSeconds, RemoteConfig::MaxDocumentBytes);
    if (!body) return engine::Failure(server + ": " + body.Error());
    text = std::move(body).Value();
  } else {
    std::error_code ec;
    if (!std::filesystem::exists(server, ec)) {
      // A missing optional file is a successful fetch of no values: FinishFetch still empties
      // fetched_ and starts the cache age.
      if (!required) return RemoteValues{};
      return engine::Failure(server + ": no such file");
    }
    // Checked before reading, so an oversized file is never loaded. The limit is inclusive: 262144
    // bytes pass, 262145 are refused.
    const auto size = std::filesystem::file_size(server, ec);
    if (!ec && size > RemoteConfig::MaxDocumentBytes)
      return engine::Failure(server + ": larger than " + std::to_string(RemoteConfig::MaxDocumentBytes) + " bytes");
    engine::Result<std::string> read = engine::Files::ReadAll(server);
    if (!read) return engine::Failure(server + ": " + read.Error());
    text = std::move(read).Value();
  }
  return ParseRemoteConfigDocument(text, server);
}

// Shared by the worker and the frame loop through a shared_ptr, so it outlives whichever lets go
// first. The result is written before done is set, and may be read only after done is seen true.
struct FetchJob {
  std::optional<engine::Result<RemoteValues>> result;
  std::atomic<bool> done{false};
};

}  // namespace

bool ConfigValue::BooleanValue() const {
  const std::string lower = engine::Text::ToLower(text_);
  for (const char* yes : {"true", "1", "yes", "y", "on"})
    if (lower == yes) return true;
  for (const char* no : {"false", "0", "no", "n", "off", ""})
    if (lower == no) return false;
  // Reached by a text such as "2" or "maybe". Refuse is noreturn, so no return value is needed
  // here.
  Refuse(text_, "a flag");
}

int64_t ConfigValue::LongValue() const {
  // A key without any value has empty text, so it reads 0 here instead of being refused by the
  // parser.
  if (text_.empty()) return 0;
  int64_t value = 0;
  if (!engine::Text::ParseNumber(text_, value)) Refuse(text_, "a 64-bit integer");
  return value;
}

double ConfigValue::DoubleValue() const {
  if (text_.empty()) return 0;
  double value = 0;
  if (!engine::Text::ParseNumber(text_, value)) Refuse(text_, "a number");
  return value;
}

const char* ToString(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success: return "Success";
    case LastFetchStatus::Failure: return "Failure";
    case LastFetchStatus::Pending: return "Pending";
  }
  return "Pending";
}

engine::Result<RemoteValues> ParseRemoteConfigDocument(std::string_view text, const std::string& source) {
  engine::Result<engine::JsonNode> document = engine::JsonNode::Parse(text, source);
  if (!document) return engine::Failure(document.Error());
  if (!document->IsObject()) return engine::Failure(source + ": not a JSON object of configuration values");
  RemoteValues values;
  for (const std::string& key : document->Keys()) {
    const engine::JsonNode member = (*document)[key];
    // One unsuitable member refuses the whole document: {"a": 1, "b": null} fails naming "b", and
    // "a" is not kept.
    if (!member.IsString() && !member.IsNumber() && !member.IsBool())
      return engine::Failure(source + ": " + engine::Text::Quote(key) + " is neither a text, a number nor true/false");
    values.emplace_back(key, member.AsString());
  }
  return values;
}

RemoteConfig& RemoteConfig::DefaultInstance() {
  static engine::ProcessLocal<RemoteConfig> config;
  return *config;
}

Operation<> RemoteConfig::SetDefaultsAsync(const std::vector<std::pair<std::string, engine::Boxed>>& defaults) {
  std::map<std::string, std::string> converted;
  // Converted before the operation is made, so an unsupported default throws from the call itself
  // and leaves defaults_ as it was. A repeated key keeps its last value, and success replaces the
  // whole map.
  for (const auto& [key, value] : defaults) converted[key] = DefaultText(key, value);
  return Operation<>::Scripted(Script().setDefaults, {}, "Setting the remote-configuration defaults",
                               [this, converted] { defaults_ = converted; });
}

Operation<> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration) {
  const int64_t now = engine::WallClock::NowUtcMillis();
  Operation<> operation;
  // With a success at 1000000 ms and an expiration of 60 s, a fetch at 1059999 is answered from
  // the cache and one at 1060000 goes out. The cached path leaves hasFetched_ alone, so values
  // already activated do not count as new.
  if (everSucceeded_ && now - lastSuccessMillis_ < cacheExpiration.count() * 1000) {
    // Young enough: the cached values answer and no request goes out.
    detail::RunLater(0, [this, operation] {
      info_.lastFetchStatus = LastFetchStatus::Success;
      operation.Succeed();
    }, "A cached remote-configuration fetch");
    return operation;
  }

  if (server_.empty()) {
    const AppServicesScript& script = Script();
    // The outcome, values and pending flag are copied now, so changing the script later does not
    // alter a fetch already started.
    const Outcome outcome = script.fetch;
    if (outcome.kind == Outcome::Kind::Exception) throw std::runtime_error(outcome.error);
    if (outcome.kind == Outcome::Kind::Never) return operation;
    detail::RunLater(outcome.delaySeconds, [this, operation, outcome, values = script.remoteValues,
                                            pending = script.fetchStaysPending] {
      if (outcome.kind == Outcome::Kind::NotCompleted) {
        operation.Finish(false, false, {});
      } else if (outcome.kind == Outcome::Kind::Failure) {
        FinishFetch(operation, false, {}, outcome.error);
      } else if (pending) {
        // Pending completes the operation but stores no values and no success time, so it does not
        // make the next fetch a cached one.
        info_.lastFetchStatus = LastFetchStatus::Pending;
        operation.Succeed();
      } else {
        FinishFetch(operation, true, values, {});
      }
    }, "A remote-configuration fetch");
    return operation;
  }

  if (!engine::Engine::HasCurrent()) {
    engine::Log::Error("A remote-configuration fetch was dropped: no frame loop runs to deliver it.");
    return operation;
  }
  auto job = std::make_shared<FetchJob>();
  try {
    // The server settings are captured by copy, so the worker never reads this object while the
    // main thread may change it.
    std::thread reader = engine::BackgroundWork::StartThread(
        [job, server = server_, required = serverRequired_] {
          job->result = ReadServer(server, required);
          job->done.store(true, std::memory_order_release);
        },
        "The remote-configuration fetch");
    // The job keeps what it needs; nothing waits to join it.
    reader.detach();
  } catch (const std::system_error& e) {
    // A thread that cannot start becomes an already finished failed job, so it takes the same
    // delivery path as any other failure.
    job->result = engine::Result<RemoteValues>(engine::Failure(server_ + ": no thread to fetch it on (" + e.what() + ")"));
    job->done.store(true);
  }
  // State is passed as parameters because the coroutine keeps copies of those, while captures
  // would live in this lambda, which is gone once FetchAsync returns.
  auto deliver = [](RemoteConfig* self, std::shared_ptr<FetchJob> fetch, Operation<> op) -> engine::Routine {
    // The minimum wait comes first: an answer ready after 0.1 s is delivered after about 0.25 s,
    // one ready after 2 s soon after it arrives.
    co_await engine::WaitForSecondsRealtime(MinimumFetchSeconds);
    auto ready = [fetch] { return fetch->done.load(std::memory_order_acquire); };
    if (!ready()) co_await engine::WaitUntil(ready);
    engine::Result<RemoteValues>& result = *fetch->result;
    if (result) {
      self->FinishFetch(op, true, *result, {});
    } else {
      self->FinishFetch(op, false, {}, result.Error());
    }
  };
  engine::RunTask(deliver(this, job, operation), "A remote-configuration fetch");
  return operation;
}

void RemoteConfig::FinishFetch(const Operation<>& operation, bool success, RemoteValues values, const std::string& error) {
  // A failure changes only the status: earlier fetched values can still be activated, and the last
  // success time still counts for the cache.
  if (!success) {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    operation.Fail(error);
    return;
  }
  // The new document replaces the old one entirely, so a key it no longer holds disappears.
  fetched_.clear();
  for (auto& [key, value] : values) fetched_[key] = std::move(value);
  hasFetched_ = true;
  everSucceeded_ = true;
  lastSuccessMillis_ = engine::WallClock::NowUtcMillis();
  info_ = {lastSuccessMillis_, LastFetchStatus::Success};
  // Last, because continuations run inside Succeed and may at once call Info or ActivateAsync,
  // which need the state set above.
  operation.Succeed();
}

Operation<bool> RemoteConfig::ActivateAsync() {
  const Outcome outcome = Script().activate;
  if (outcome.kind == Outcome::Kind::Exception) throw std::runtime_error(outcome.error);
  Operation<bool> operation;
  if (outcome.kind == Outcome::Kind::Never) return operation;
  detail::RunLater(outcome.delaySeconds, [this, operation, outcome] {
    if (outcome.kind == Outcome::Kind::NotCompleted) return operation.Finish(false, false, {});
    if (outcome.kind == Outcome::Kind::Failure) return operation.Fail(outcome.error);
    // Read at delivery, not at the call, so a fetch that finishes during the delay is included. A
    // second activation without a new fetch answers false and leaves active_ unchanged.
    const bool activated = hasFetched_;
    if (hasFetched_) active_ = fetched_;
    hasFetched_ = false;
    operation.Succeed(activated);
  }, "Activating the fetched configuration");
  return operation;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
  return {};
}

void RemoteConfig::SetServer(std::string pathOrUrl, bool required) {
  // A fetch already running keeps the server it copied; the next uncached one uses this.
  server_ = std::move(pathOrUrl);
  serverRequired_ = required;
}

// Assigning a fresh object resets the server and cache age too, while references from
// DefaultInstance stay valid.
void RemoteConfig::Reset() { *this = RemoteConfig(); }

}  // namespace sdk::app_services
