// A JSON document file: whole read, damaged files moved or copied aside, atomic replacement.
#include "engine/io/JsonDocumentFile.h"

#include <optional>

#include "engine/io/Files.h"

namespace engine {

JsonDocumentFile::JsonDocumentFile(std::string path) : path_(std::move(path)) {}

Failure JsonDocumentFile::Damaged(const std::string& reason) {
  const Result<std::string> keptAs = Files::KeepAside(path_);
  if (!keptAs) {
    heldBack_ = true;
    return Failure(reason + "; it could not be moved aside (" + keptAs.Error() + ")");
  }
  return Failure(reason + "; kept it aside as " + *keptAs);
}

Result<JsonNode> JsonDocumentFile::Read(const Check& check) {
  if (!Files::Exists(path_)) return JsonNode();
  const Result<std::string> text = Files::ReadAll(path_);
  if (!text) return Damaged(path_ + ": cannot be read (" + text.Error() + ")");
  // The parse error already starts with the file's name.
  Result<JsonNode> document = JsonNode::Parse(*text, path_);
  if (!document) return Damaged(document.Error());
  if (check) {
    const std::string problem = check(*document);
    if (!problem.empty()) return Damaged(path_ + ": " + problem);
  }
  return document;
}

Result<std::string> JsonDocumentFile::KeepDamagedCopy() {
  if (!damagedCopy_.empty()) return damagedCopy_;
  Result<std::string> copy = Files::KeepCopy(path_);
  if (!copy) {
    heldBack_ = true;
    return Failure("no copy of " + path_ + " could be kept (" + copy.Error() + ")");
  }
  damagedCopy_ = *copy;
  return copy;
}

Result<void> JsonDocumentFile::Write(std::string_view text) {
  if (heldBack_) {
    lastWriteFailed_ = true;
    return Failure(path_ + ": not written, so the damaged file is not lost");
  }
  const Result<void> written = Files::WriteAtomic(path_, text);
  lastWriteFailed_ = !written;
  if (!written) return Failure(path_ + ": " + written.Error());
  return {};
}

Result<void> JsonDocumentFile::Delete() {
  if (Result<void> removed = Files::Delete(path_); !removed) {
    return Failure(path_ + ": cannot be removed (" + removed.Error() + ")");
  }
  return {};
}

}  // namespace engine
