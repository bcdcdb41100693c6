// The install-attribution stand-in: an instance per API key, the app store type, and connect.
// Calls are recorded for tests and appended as JSON lines to "attribution.jsonl" in the data folder.
#pragma once

#include <string>
#include <vector>

#include "sdk/common/Operation.h"

namespace sdk::attribution {

enum class AppStoreType { Unspecified, GooglePlay, Amazon };

class Attribution {
 public:
  static constexpr const char* FileName = "attribution.jsonl";

  // The instance for apiKey. A key that is not 32 upper-case letters and digits is refused with
  // std::invalid_argument, as the SDK refuses to start without its account.
  static Attribution& GetInstance(const std::string& apiKey);

  void SetAppStoreType(AppStoreType type);
  // Reports the launch; throws when the script says so.
  void Connect();

  const std::string& ApiKey() const { return apiKey_; }
  AppStoreType StoreType() const { return storeType_; }

  // For tests: what Connect does (an Exception outcome throws), and how many connects went out.
  static Outcome& ConnectScript();
  static int Connects();

 private:
  std::string apiKey_;
  AppStoreType storeType_ = AppStoreType::Unspecified;
};

}  // namespace sdk::attribution
