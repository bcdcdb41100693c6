// A JSON document file: whole read, damaged files moved or copied aside, atomic replacement.
#include "engine/io/JsonDocumentFile.h"

#include <optional>

#include "engine/io/Files.h"

namespace engine {

JsonDocumentFile::JsonDocumentFile(std::string path) : path_(std::move(path)) {}

Failure JsonDocumentFile::Damaged(const std::string& reason) {
  known_.reset();
  const Result<std::string> keptAs = Files::KeepAside(path_);
  if (!keptAs) {
    heldBack_ = true;
    return Failure(reason + "; it could not be moved aside (" + keptAs.Error() + ")");
  }
  return Failure(reason + "; kept it aside as " + *keptAs);
}

Result<JsonNode> JsonDocumentFile::Read(const Check& check) {
  known_.reset();
  if (!Files::Exists(path_)) return JsonNode();
  const std::optional<Files::Stamp> before = Files::StampOf(path_);
  const Result<std::string> text = Files::ReadAll(path_);
  if (!text) return Damaged(path_ + ": cannot be read (" + text.Error() + ")");
  // The parse error already starts with the file's name.
  Result<JsonNode> document = JsonNode::Parse(*text, path_);
  if (!document) return Damaged(document.Error());
  if (check) {
    const std::string problem = check(*document);
    if (!problem.empty()) return Damaged(path_ + ": " + problem);
  }
  // Known only when nothing replaced the file while it was read.
  if (before && Files::StampOf(path_) == before) known_ = Known{*text, *before};
  return document;
}

Result<std::string> JsonDocumentFile::KeepDamagedCopy() {
  // The damaged text is rewritten whatever comes next, even the very same text.
  known_.reset();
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
  if (known_ && known_->text == text && Files::StampOf(path_) == known_->stamp) {
    lastWriteFailed_ = false;
    return {};
  }
  const Result<void> written = Files::WriteAtomic(path_, text);
  lastWriteFailed_ = !written;
  if (!written) return Failure(path_ + ": " + written.Error());
  const std::optional<Files::Stamp> stamp = Files::StampOf(path_);
  if (stamp) known_ = Known{std::string(text), *stamp};
  else known_.reset();
  return {};
}

Result<void> JsonDocumentFile::Delete() {
  known_.reset();
  if (Result<void> removed = Files::Delete(path_); !removed) {
    return Failure(path_ + ": cannot be removed (" + removed.Error() + ")");
  }
  return {};
}

}  // namespace engine
