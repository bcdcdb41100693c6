// One JSON document kept in a file: read whole, a damaged one kept aside instead of overwritten,
// and replaced by atomic write. The preferences, the save document and an earlier release's game
// record all live in one; so does any settings file added later.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "engine/io/Files.h"
#include "engine/io/JsonNode.h"

namespace engine {

// How to use it:
//
//   JsonDocumentFile file(DataFolder::PathOf("settings.json"));
//   Result<JsonNode> read = file.Read([](const JsonNode& d) {
//     return d.IsObject() ? "" : "not a JSON object";   // what your code cannot use is damage
//   });
//   if (!read) Log::Error("[Settings] " + read.Error() + "; starting from the defaults.");
//   else if (read->IsNull()) { /* no file yet */ }
//   ...
//   if (auto written = file.Write(text); !written && !wasFailing) Log::Error(...);
//
// The rules it keeps, so no caller has to:
// - A file that cannot be read, is not JSON (or is nested deeper than JsonNode::MaxDepth) or that
//   the caller's check refuses is damaged. Read moves it aside to the first free name of
//   Path() + ".bad", ".bad1", ".bad2"..., never replacing an earlier kept file, and fails with
//   "<path>: <reason>; kept it aside as <name>".
// - When it cannot be moved aside, Read fails with "<path>: <reason>; it could not be moved aside
//   (<why>)" and every later Write of this object is held back, so data that could not be read is
//   never overwritten.
// - A document that parsed but holds damage found later (one member of the wrong kind) stays in
//   use; KeepDamagedCopy copies the file aside under the same names, once, before the next Write
//   replaces it.
// - Write replaces the file by atomic rename (Files::WriteAtomic): a reader, or a crash, sees the
//   old text or the new, never a mix. A failed write leaves the old file as it was.
// - Write skips a text the file already holds: the one this object last read from it or wrote to
//   it, while the file is still that very file, untouched since. A file moved or copied aside as
//   damaged is never taken to hold anything.
// Failure texts name the file by its path; the caller adds who it is and what happens next, and
// logs the line. Nothing here logs or throws.
//
// For a file that is one JSON document: settings, caches, records. A log of one JSON line per
// event is not a document (a damaged line must not cost the others); it is appended to instead.
//
// One object per file per run: its held-back and kept-copy state lasts as long as the object.
// Not thread-safe; a caller used from several threads (the preferences) holds its own lock.
class JsonDocumentFile {
 public:
  // Finds fault with a parsed document: "" when the caller can use it, else the reason, which
  // becomes part of the failure text. Called with a null node for a file holding JSON null.
  using Check = std::function<std::string(const JsonNode& document)>;

  explicit JsonDocumentFile(std::string path);

  const std::string& Path() const { return path_; }

  // The parsed document, with object members in file order. No file at Path() is a success with
  // a null node (test with IsNull()); so is a file holding JSON null when check accepts it.
  Result<JsonNode> Read(const Check& check = {});

  // Copies the file aside for damage found after reading; the copy's name. Later calls return the
  // same name without copying again. When no copy can be made, writes are held back from then on.
  Result<std::string> KeepDamagedCopy();

  // Replaces the file with text, unless it already holds exactly that text. Fails without
  // touching it while writes are held back.
  Result<void> Write(std::string_view text);

  // Removes the file (an earlier release's file, once its content lives elsewhere). No file is a
  // success.
  Result<void> Delete();

  // True once the file could be neither read nor moved aside, or no damaged copy could be made.
  bool WritesHeldBack() const { return heldBack_; }
  // Whether the last Write failed or was held back. A caller that logs write failures asks it
  // before writing, so a run of failures is one log line, not one per write.
  bool LastWriteFailed() const { return lastWriteFailed_; }

 private:
  Failure Damaged(const std::string& reason);

  // The text the file holds, as this object last read or wrote it, and the file's stamp then.
  struct Known {
    std::string text;
    Files::Stamp stamp;
  };

  std::string path_;
  std::optional<Known> known_;
  bool heldBack_ = false;
  bool lastWriteFailed_ = false;
  std::string damagedCopy_;
};

}  // namespace engine
