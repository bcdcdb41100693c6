// What a stand-in was asked, kept where a person can read it: one JSON object a line, appended to
// a file in the data folder. A damaged line costs only itself, so this is a log, not a document.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace sdk {

class JsonLinesFile {
 public:
  // fileName is taken inside the data folder at each append, so a test's folder is followed.
  explicit JsonLinesFile(std::string fileName) : fileName_(std::move(fileName)) {}

  // Appends the object as one line, with "time" (the wall clock, UTC, in milliseconds) first.
  // A file that cannot be written is one error line per run of failures; the call goes on.
  void Append(const nlohmann::ordered_json& fields);

  std::string Path() const;

 private:
  std::string fileName_;
  bool failing_ = false;
};

}  // namespace sdk
