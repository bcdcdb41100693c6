// Appending JSON lines to a file in the data folder.
#include "sdk/common/JsonLinesFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "engine/io/DataFolder.h"

namespace sdk {

// Builds each record in memory, then opens, appends and closes the file, so no handle stays open
// between calls.
std::string JsonLinesFile::Path() const { return engine::DataFolder::PathOf(fileName_); }

void JsonLinesFile::Append(const nlohmann::ordered_json& fields) {
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = engine::WallClock::NowUtcMillis();
  // A caller's own "time" field would replace the clock value but keep its first place.
  for (const auto& [key, value] : fields.items()) line[key] = value;
  // Replacing ill-formed UTF-8 keeps every line parseable whatever a caller passed.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

  const std::string path = Path();
  std::FILE* file = std::fopen(path.c_str(), "ab");
  bool ok = file != nullptr;
  const int openError = errno;
  if (file) {
    ok = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // Closing flushes buffered bytes, so its failure counts too. It stands before "&& ok" so that
    // the file is closed even after a short write.
    ok = std::fclose(file) == 0 && ok;
  }
  if (!ok && !failing_) {
    engine::Log::Error("Cannot append to " + path + ": " + std::strerror(file ? errno : openError) +
                       "; the record of this call is lost.");
  }
  failing_ = !ok;
}

}  // namespace sdk
