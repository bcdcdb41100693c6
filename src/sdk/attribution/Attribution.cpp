// The attribution stand-in.
#include "engine/core/ProcessState.h"
#include "sdk/attribution/Attribution.h"

#include <map>
#include <memory>
#include <stdexcept>

#include "sdk/common/JsonLinesFile.h"

namespace sdk::attribution {
namespace {

// Hands out one Attribution object per accepted API key and records its connects as JSON lines.
// Instances, scripted outcome and connect count share one State, so the script and the count apply
// to all keys together. ConnectScript returns the live outcome, which the next Connect reads.
struct State {
  std::map<std::string, std::unique_ptr<Attribution>> instances;
  Outcome connect = Outcome::Succeed();
  int connects = 0;
  JsonLinesFile file{Attribution::FileName};
};

State& TheState() {
  static engine::ProcessLocal<State> state;
  return *state;
}

bool IsAccountKey(const std::string& key) {
  if (key.size() != 32) return false;
  for (char c : key)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  return true;
}

const char* Name(AppStoreType type) {
  switch (type) {
    case AppStoreType::GooglePlay: return "googleplay";
    case AppStoreType::Amazon: return "amazon";
    case AppStoreType::Unspecified: break;
  }
  return "unspecified";
}

}  // namespace

Attribution& Attribution::GetInstance(const std::string& apiKey) {
  if (!IsAccountKey(apiKey)) throw std::invalid_argument("the attribution API key is not 32 upper-case letters and digits");
  // Indexing adds an empty pointer for a new key, filled in below. The key check runs first, so a
  // refused key leaves no entry.
  std::unique_ptr<Attribution>& instance = TheState().instances[apiKey];
  if (!instance) {
    instance = std::make_unique<Attribution>();
    instance->apiKey_ = apiKey;
  }
  return *instance;
}

void Attribution::SetAppStoreType(AppStoreType type) { storeType_ = type; }

void Attribution::Connect() {
  State& state = TheState();
  // Only the Exception kind has an effect here. It throws before the count and the file are
  // touched, so a refused connect appears in neither.
  if (state.connect.kind == Outcome::Kind::Exception) throw std::runtime_error(state.connect.error);
  ++state.connects;
  // The key itself stays out of the file: it is an account secret.
  state.file.Append({{"call", "connect"}, {"store", Name(storeType_)}});
}

Outcome& Attribution::ConnectScript() { return TheState().connect; }
int Attribution::Connects() { return TheState().connects; }

}  // namespace sdk::attribution
