// The dictionary pass: one line per entry, normalised the way word judging lower-cases a selection.
#include "game/Controller/LoadExtraWordsWorker.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Text.h"

namespace Vellum {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The ASCII members of the White_Space property; Text::Trim uses the same set.
bool IsAsciiSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

void LoadExtraWordsWorker::NormalizeLine(std::string_view line, std::string& out) {
  out.clear();
  bool ascii = true;
  for (char c : line) {
    if (c == '\r') continue;
    ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    out.push_back(c);
  }
  if (!ascii) {
    // Unicode white space and case mapping need ICU; Text's own ASCII path gives the same bytes.
    out = engine::Text::ToLower(engine::Text::Trim(out));
    return;
  }
  size_t begin = 0, end = out.size();
  while (begin < end && IsAsciiSpace(out[begin])) ++begin;
  while (end > begin && IsAsciiSpace(out[end - 1])) --end;
  out.erase(end);
  out.erase(0, begin);
  // Root lower-casing of ASCII is exactly A-Z to a-z.
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

std::string LoadExtraWordsWorker::NormalizeLine(std::string_view line) {
  std::string out;
  NormalizeLine(line, out);
  return out;
}

void LoadExtraWordsWorker::AddLine(std::string_view line) {
  thread_local std::string entry;
  NormalizeLine(line, entry);
  allWords.Add(entry);
}

void LoadExtraWordsWorker::Begin() { allWords = WordSet(); }

engine::Result<LoadExtraWordsWorker::WordSet> LoadExtraWordsWorker::TakeResult(std::string_view fileName) {
  if (Failed()) {
    return engine::Failure("the bonus-word dictionary " + std::string(fileName) + " could not be read (" + Error() +
                           ")");
  }
  return std::move(allWords);
}

void LoadExtraWordsWorker::DoWork() {
  try {
    std::string_view text = wordFileContents;
    // Editors on some systems start UTF-8 files with a byte-order mark; it is not part of a word.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
    allWords.Reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1, text.size());
    // Every line feed ends a piece, and the text after the last one is a piece too (maybe empty).
    size_t start = 0;
    while (true) {
      const size_t end = text.find('\n', start);
      if (end == std::string_view::npos) {
        AddLine(text.substr(start));
        break;
      }
      AddLine(text.substr(start, end - start));
      start = end + 1;
    }
    allWords.Finish();
  } catch (const std::exception& e) {
    Stop();
    throw std::runtime_error("the read stopped after " + std::to_string(allWords.size()) + " words: " + e.what());
  } catch (...) {
    Stop();
    throw std::runtime_error("the read stopped after " + std::to_string(allWords.size()) + " words");
  }
  Stop();
}

}  // namespace Vellum
