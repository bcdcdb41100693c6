// The bonus words as one block of text: the entries in byte order, each ending in a line feed, and
// where each begins. Looked up by halving; built without an allocation per word (a set of
// strings makes one each) in a few times less memory. The shipped list is in order already, so
// building it is one pass; a list in any other order is sorted once when finished.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace Vellum {

class WordSet {
 public:
  WordSet() = default;
  WordSet(std::initializer_list<std::string_view> words);

  // Building: any words, repeats included, then Finish once before looking anything up.
  void Reserve(size_t words, size_t bytes);
  void Add(std::string_view word);
  void Finish();

  bool Contains(std::string_view word) const;
  size_t count(std::string_view word) const { return Contains(word) ? 1 : 0; }
  size_t size() const { return starts_.size() + (hasEmpty_ ? 1 : 0); }
  bool empty() const { return size() == 0; }

  // The entries in byte order (the empty one first).
  class const_iterator;
  using value_type = std::string_view;
  using iterator = const_iterator;
  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string_view*;
    using reference = std::string_view;
    const_iterator() = default;
    const_iterator(const WordSet* set, size_t index) : set_(set), index_(index) {}
    std::string_view operator*() const { return set_->Nth(index_); }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator before = *this;
      ++index_;
      return before;
    }
    bool operator==(const const_iterator& other) const { return index_ == other.index_; }

   private:
    const WordSet* set_ = nullptr;
    size_t index_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

 private:
  // The i-th entry in the block.
  std::string_view At(size_t i) const;
  // The i-th entry of all, the empty one counted first.
  std::string_view Nth(size_t i) const {
    if (hasEmpty_) return i == 0 ? std::string_view() : At(i - 1);
    return At(i);
  }

  std::string text_;              // every entry followed by a line feed
  std::vector<uint32_t> starts_;  // where each entry begins in text_
  bool ordered_ = true;           // the entries added so far are in strictly rising order
  // The empty entry (a blank line, the end of a list ending in a line feed) is kept apart, so a
  // list in order stays in order.
  bool hasEmpty_ = false;
};

}  // namespace Vellum
