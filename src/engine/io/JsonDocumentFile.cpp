// A JSON document file: whole read, damaged files moved or copied aside, atomic replacement.
#include "engine/io/JsonDocumentFile.h"

#include <optional>

#include "engine/io/Files.h"

namespace engine {

JsonDocumentFile::JsonDocumentFile(std::string path) : path_(std::move(path)) {}

Failure JsonDocumentFile::Damaged(const std::string& reason) {
  std::string why;
  const std::string keptAs = Files::KeepAside(path_, &why);
  if (keptAs.empty()) {
    heldBack_ = true;
    return Failure(reason + "; it could not be moved aside (" + why + ")");
  }
  return Failure(reason + "; kept it aside as " + keptAs);
}

Result<JsonNode> JsonDocumentFile::Read(const Check& check) {
  if (!Files::Exists(path_)) return JsonNode();
  std::string error;
  std::optional<std::string> text = Files::ReadAll(path_, &error);
  if (!text) return Damaged(path_ + ": cannot be read (" + error + ")");
  // The parse error already starts with the file's name.
  JsonNode document = JsonNode::Parse(*text, path_, &error);
  if (!error.empty()) return Damaged(error);
  if (check) {
    const std::string problem = check(document);
    if (!problem.empty()) return Damaged(path_ + ": " + problem);
  }
  return document;
}

Result<std::string> JsonDocumentFile::KeepDamagedCopy() {
  if (!damagedCopy_.empty()) return damagedCopy_;
  std::string why;
  damagedCopy_ = Files::KeepCopy(path_, &why);
  if (damagedCopy_.empty()) {
    heldBack_ = true;
    return Failure("no copy of " + path_ + " could be kept (" + why + ")");
  }
  return damagedCopy_;
}

Result<void> JsonDocumentFile::Write(std::string_view text) {
  if (heldBack_) {
    lastWriteFailed_ = true;
    return Failure(path_ + ": not written, so the damaged file is not lost");
  }
  std::string why;
  lastWriteFailed_ = !Files::WriteAtomic(path_, text, &why);
  if (lastWriteFailed_) return Failure(path_ + ": " + why);
  return {};
}

Result<void> JsonDocumentFile::Delete() {
  std::string why;
  if (!Files::Delete(path_, &why)) return Failure(path_ + ": cannot be removed (" + why + ")");
  return {};
}

}  // namespace engine
