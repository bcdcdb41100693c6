// A member that belongs to one instance of a component: copying the component's object tree gives
// the copy a fresh value instead of the original's (run state, a pool, a cache, a routine handle,
// a callback added at run time).
#pragma once

#include <type_traits>
#include <utility>

#include "engine/core/Object.h"

namespace engine {
namespace detail {

template <class T>
concept TransientCallable = requires { &T::operator(); };
template <class T>
concept TransientInherits = std::is_class_v<T> && !std::is_final_v<T> && !TransientCallable<T>;
}  // namespace detail

// Transient<T, Fresh...> holds a T and is used as one. While an object tree is being copied,
// copying it (its component's defaulted copy constructor does) gives T(Fresh...), the value it is
// declared with: Transient<int, -1> starts as -1 and a copied component's starts as -1 again.
// Every other copy, and every move, keeps the value, so reading one into a local or keeping one
// in a record behaves as T does (a T that cannot be assigned starts fresh in any copy).
//
// Class types are inherited from, so their members read as before. Callables (std::function) are
// held, not inherited: calling goes through the value it converts to (`Callback f = member;`,
// `(*member)(...)`), since a wrapper that could be called itself would be wrapped, not copied,
// by std::function. Other types convert to T&.
template <class T, auto... Fresh>
class Transient;

template <class T, auto... Fresh>
  requires detail::TransientInherits<T>
class Transient<T, Fresh...> : public T {
 public:
  Transient() : T(Fresh...) {}
  Transient(const Transient& other) : T(Fresh...) { CopyValue(other); }
  Transient(Transient&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : T(std::move(other.Base())) {}
  Transient& operator=(const Transient& other) {
    if (detail::cloneInProgress) Base() = T(Fresh...);
    else CopyValue(other);
    return *this;
  }
  Transient& operator=(Transient&& other) noexcept(std::is_nothrow_move_assignable_v<T>) {
    Base() = std::move(other.Base());
    return *this;
  }
  template <class U>
    requires(!std::is_same_v<std::remove_cvref_t<U>, Transient>)
  Transient& operator=(U&& value) {
    Base() = std::forward<U>(value);
    return *this;
  }

 private:
  void CopyValue(const Transient& other) {
    if constexpr (std::is_copy_assignable_v<T>) {
      if (!detail::cloneInProgress) Base() = other.Base();
    }
  }
  // Not public: a member of T of the same name would be hidden.
  T& Base() { return *this; }
  const T& Base() const { return *this; }
};

template <class T, auto... Fresh>
  requires(!detail::TransientInherits<T>)
class Transient<T, Fresh...> {
 public:
  Transient() : value_{Fresh...} {}
  Transient(const Transient& other) : value_(detail::cloneInProgress ? T{Fresh...} : other.value_) {}
  Transient(Transient&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : value_(std::move(other.value_)) {}
  Transient& operator=(const Transient& other) {
    if (detail::cloneInProgress) value_ = T{Fresh...};
    else value_ = other.value_;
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
  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  // A pointer is used through the wrapper as it is without it.
  T operator->() const
    requires std::is_pointer_v<T>
  {
    return value_;
  }
  explicit operator bool() const
    requires detail::TransientCallable<T>
  {
    return static_cast<bool>(value_);
  }

 private:
  T value_;
};

}  // namespace engine
