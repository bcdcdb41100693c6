// What a loader hands back: the value it read, or the text of why it could not. Every reader of
// outside input (level files, the catalogue, the save document, preferences, word lists, text
// assets) returns one, so a caller always learns of a failure the same way.
#pragma once

#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// The failing side of a Result, made with Failure("why"). The text is one line a person can act
// on; a loader's text names the file it is about.
struct Failure {
  explicit Failure(std::string text) : error(std::move(text)) {}
  std::string error;
};

// Holds either a T or a Failure. A Result converts from a T (success) and from a Failure:
//
//   engine::Result<std::string> ReadName(...) {
//     if (bad) return engine::Failure(path + ": no name");
//     return name;
//   }
//   auto name = ReadName(...);
//   if (!name) { engine::Log::Error(name.Error()); return; }
//   Use(*name);
//
// Reading the value of a failure is a bug and asserts; the error of a success is "".
//
// Who logs: the one that decides what happens next writes the single log line, since it can say
// what the player gets instead ("...; started with empty preferences"). A loader that goes on
// with a default of its own (a refused level stays in the catalogue, unplayable) logs it there
// and still returns the failure; otherwise the loader logs nothing and its caller does.
template <class T>
class [[nodiscard]] Result {
  static_assert(!std::is_reference_v<T> && !std::is_same_v<std::remove_cv_t<T>, Failure>);

 public:
  // Implicit both ways, so a loader returns either what it read or Failure(...).
  template <class U = T, class = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                                  !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
                                                  !std::is_same_v<std::remove_cvref_t<U>, Result>>>
  Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value)) {}
  Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

  bool Ok() const { return state_.index() == 0; }
  explicit operator bool() const { return Ok(); }

  T& Value() & { return Checked(*this); }
  const T& Value() const& { return Checked(*this); }
  T&& Value() && { return std::move(Checked(*this)); }
  T& operator*() & { return Value(); }
  const T& operator*() const& { return Value(); }
  T&& operator*() && { return std::move(*this).Value(); }
  T* operator->() { return &Value(); }
  const T* operator->() const { return &Value(); }

  // The value, or `fallback` on a failure.
  T ValueOr(T fallback) const& { return Ok() ? std::get<0>(state_) : std::move(fallback); }
  T ValueOr(T fallback) && { return Ok() ? std::move(std::get<0>(state_)) : std::move(fallback); }

  // Why it failed; empty for a success.
  const std::string& Error() const {
    static const std::string kNone;
    return Ok() ? kNone : std::get<1>(state_).error;
  }

 private:
  template <class Self>
  static auto& Checked(Self& self) {
    assert(self.Ok() && "read the value of a failed Result");
    return std::get<0>(self.state_);
  }

  std::variant<T, Failure> state_;
};

// A step with nothing to hand back but success: `return {};` succeeds.
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.error)), failed_(true) {}

  bool Ok() const { return !failed_; }
  explicit operator bool() const { return Ok(); }
  const std::string& Error() const { return error_; }

 private:
  std::string error_;
  bool failed_ = false;
};

}  // namespace engine
