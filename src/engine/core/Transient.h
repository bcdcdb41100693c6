// A member that belongs to one instance: copying its owner gives the copy a fresh value instead of
// the original's (a routine handle, a pool, a cache, a callback added at run time).
#pragma once

#include <type_traits>
#include <utility>

namespace engine {

// Transient<T, Fresh...> holds a T and is used as one. Default construction, copy construction
// and copy assignment all give T(Fresh...): the fresh value is part of the type, so a copy can
// never start from a value other than the one the member is declared with (Transient<int, -1>
// starts and copies as -1). Moves keep the value, so a record holding one can sit in a vector.
// Class types are inherited from, so their members read as before; other types convert.
template <class T, auto... Fresh>
class Transient;

namespace detail {
template <class T>
inline constexpr bool kTransientInherits = std::is_class_v<T> && !std::is_final_v<T>;
}

template <class T, auto... Fresh>
  requires detail::kTransientInherits<T>
class Transient<T, Fresh...> : public T {
 public:
  Transient() : T(Fresh...) {}
  Transient(const Transient&) : T(Fresh...) {}
  Transient(Transient&& other) noexcept(std::is_nothrow_move_constructible_v<T>)
      : T(static_cast<T&&>(std::move(other))) {}
  Transient& operator=(const Transient&) {
    Base() = T(Fresh...);
    return *this;
  }
  Transient& operator=(Transient&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
    Base() = static_cast<T&&>(std::move(other));
    return *this;
  }
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Transient>)
  Transient& operator=(U&& value) {
    Base() = std::forward<U>(value);
    return *this;
  }

 private:
  // No public accessor: it would hide a member of T of the same name.
  T& Base() { return *this; }
};

template <class T, auto... Fresh>
  requires(!detail::kTransientInherits<T>)
class Transient<T, Fresh...> {
 public:
  Transient() : value_{Fresh...} {}
  Transient(const Transient&) : value_{Fresh...} {}
  Transient(Transient&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : value_(std::move(other.value_)) {}
  Transient& operator=(const Transient&) {
    value_ = T{Fresh...};
    return *this;
  }
  Transient& operator=(Transient&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
    value_ = std::move(other.value_);
    return *this;
  }
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Transient>)
  Transient& operator=(U&& value) {
    value_ = std::forward<U>(value);
    return *this;
  }
  template <class U>
  Transient& operator+=(const U& delta) {
    value_ += delta;
    return *this;
  }
  template <class U>
  Transient& operator-=(const U& delta) {
    value_ -= delta;
    return *this;
  }

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  // Pointers are used through the wrapper as they are without it.
  auto operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }

 private:
  T value_;
};

}  // namespace engine
