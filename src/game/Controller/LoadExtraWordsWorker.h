// Turns the bonus-word dictionary text into a set of lower-case words on a background thread, so
// start-up does not wait for it. The owner takes the set once Stopped reads true.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Result.h"
#include "game/Rules/WordSet.h"
#include "game/Utilities/Worker.h"

namespace Vellum {

class LoadExtraWordsWorker : public Worker {
 public:
  using WordSet = Vellum::WordSet;

  LoadExtraWordsWorker() = default;
  explicit LoadExtraWordsWorker(std::string contents) : wordFileContents(std::move(contents)) {}

  // The whole dictionary text; set by the owner before the thread starts.
  std::string wordFileContents;
  // The result, made by Begin. Read it only after Stopped has read true.
  WordSet allWords;

  // The owner's hand-over, once Stopped has read true: the set, or a failure naming fileName when
  // the read failed (a part of the dictionary must not pass for all of it).
  engine::Result<WordSet> TakeResult(std::string_view fileName);

  // One line's entry: every carriage return dropped, white space trimmed at both ends (the Unicode
  // White_Space set), lower-cased by the root rules. The line holds no line feed.
  static std::string NormalizeLine(std::string_view line);
  // The same into out, reusing its storage (the parse pass calls it once per line).
  static void NormalizeLine(std::string_view line, std::string& out);

 protected:
  // Adds one line's entry; the parse pass calls it for every line in order.
  virtual void AddLine(std::string_view line);

  void Begin() override;
  // One pass over the whole text, then Stop. A failure part way still ends the worker stopped, with
  // Failed set and the count of words read before it in Error.
  void DoWork() override;
};

}  // namespace Vellum
