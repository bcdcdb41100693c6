// Boxed values for popup payloads and event data, with checked typed reads.
#pragma once

#include <any>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

class Boxed {
 public:
  Boxed() = default;
  template <class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Boxed>>>
  Boxed(T&& value) : value_(std::forward<T>(value)) {}
  Boxed(const char* text) : value_(std::string(text)) {}

  bool HasValue() const { return value_.has_value(); }
  template <class T>
  bool Is() const {
    return value_.type() == typeid(T);
  }
  // The value as T, or fallback with an error line naming context when it holds something else.
  template <class T>
  T Get(const T& fallback, std::string_view context) const {
    if (const T* v = std::any_cast<T>(&value_)) return *v;
    Log::Error(std::string(context) + ": expected a " + typeid(T).name() + " but got " +
               (value_.has_value() ? value_.type().name() : "nothing") + ".");
    return fallback;
  }
  const std::any& Raw() const { return value_; }

 private:
  std::any value_;
};

using BoxedArray = std::vector<Boxed>;

// Element index of values as T, or fallback with an error line when missing or of another type.
template <class T>
T BoxedAt(const BoxedArray& values, size_t index, const T& fallback, std::string_view context) {
  if (index >= values.size()) {
    Log::Error(std::string(context) + ": value " + std::to_string(index) + " is missing.");
    return fallback;
  }
  return values[index].Get<T>(fallback, context);
}

}  // namespace engine
