// Base of everything a scene owns, and the weak handle other code keeps to it.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

// Every scene object and component carries a tracker that is cleared when it is deleted, so
// handles to it read as null instead of dangling.
class Object {
 public:
  Object() : tracker_(std::make_shared<Object*>(this)) {}
  // A copy is a new object with a tracker of its own.
  Object(const Object&) : tracker_(std::make_shared<Object*>(this)) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { *tracker_ = nullptr; }

  const std::shared_ptr<Object*>& Tracker() const { return tracker_; }

 private:
  std::shared_ptr<Object*> tracker_;
};

// The Object a pointer points into: T is an Object type, or an interface implemented by one (the
// game's ISpinnerController on a scene component); null for an interface that no Object implements.
template <class T>
const Object* AsObject(const T* target) {
  if constexpr (std::is_base_of_v<Object, T>) return target;
  else return dynamic_cast<const Object*>(target);
}

// A weak handle to an Object of type T, or to an interface an Object implements, that reads as
// null once the target is deleted.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.Get());
  }

  T* Get() const { return (tracker_ && *tracker_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset(T* target = nullptr) {
    const Object* object = target ? AsObject(target) : nullptr;
    ptr_ = object ? target : nullptr;
    tracker_ = object ? object->Tracker() : nullptr;
  }

 private:
  std::shared_ptr<Object*> tracker_;
  T* ptr_ = nullptr;
};

}  // namespace engine
