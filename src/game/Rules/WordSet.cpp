// Building the word block in one pass when the words come in order, sorting it once otherwise.
#include "game/Rules/WordSet.h"

#include <algorithm>
#include <numeric>

namespace Vellum {

// Keeps words back to back in one string with their start offsets and finds them by binary search.
// Add appends and notes whether the order still rises; Finish sorts and drops repeats only if it
// does not. Contains relies on that order, so Finish belongs between the last Add and the first
// lookup.
WordSet::WordSet(std::initializer_list<std::string_view> words) {
  for (std::string_view word : words) Add(word);
  Finish();
}

void WordSet::Reserve(size_t words, size_t bytes) {
  starts_.reserve(words);
  text_.reserve(bytes + words);
}

// With text_ "ab\ncd\n" and starts_ 0 and 3, entry 0 spans 0 to 2 and entry 1 spans 3 to 5.
std::string_view WordSet::At(size_t i) const {
  const size_t begin = starts_[i];
  // An entry ends at its line feed, just before the next entry begins.
  const size_t end = i + 1 < starts_.size() ? starts_[i + 1] - 1 : text_.size() - 1;
  return std::string_view(text_).substr(begin, end - begin);
}

void WordSet::Add(std::string_view word) {
  if (word.empty()) {
    hasEmpty_ = true;
    return;
  }
  // Once ordered_ turns false this block is skipped, so later repeats are stored until Finish
  // drops them.
  if (ordered_ && !starts_.empty()) {
    const std::string_view last = At(starts_.size() - 1);
    if (word == last) return;  // a repeat of the one before
    ordered_ = last < word;
  }
  starts_.push_back(static_cast<uint32_t>(text_.size()));
  text_.append(word);
  text_.push_back('\n');
}

void WordSet::Finish() {
  if (ordered_) return;
  std::vector<uint32_t> order(starts_.size());
  std::iota(order.begin(), order.end(), 0u);
  std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return At(a) < At(b); });
  std::string text;
  std::vector<uint32_t> starts;
  text.reserve(text_.size());
  starts.reserve(starts_.size());
  for (uint32_t i : order) {
    const std::string_view word = At(i);
    if (!starts.empty() && word == std::string_view(text).substr(starts.back(), text.size() - 1 - starts.back()))
      continue;
    starts.push_back(static_cast<uint32_t>(text.size()));
    text.append(word);
    text.push_back('\n');
  }
  // The old block can be replaced only now, because At reads from it throughout the sort and the
  // copy.
  text_ = std::move(text);
  starts_ = std::move(starts);
  ordered_ = true;
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty()) return hasEmpty_;
  size_t lo = 0, hi = starts_.size();
  while (lo < hi) {
    const size_t mid = lo + (hi - lo) / 2;
    const std::string_view entry = At(mid);
    if (entry == word) return true;
    if (entry < word) lo = mid + 1;
    else hi = mid;
  }
  return false;
}

}  // namespace Vellum
