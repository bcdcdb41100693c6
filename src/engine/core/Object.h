// Base of everything a scene owns, and the weak handle other code keeps to it.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class CloneContext;

namespace detail {
// The copy of an object tree in progress on this thread, if any (see CloneContext).
inline constinit thread_local CloneContext* cloneInProgress = nullptr;
}  // namespace detail

// Every scene object and component carries a tracker that is cleared when it is deleted, so
// handles to it read as null instead of dangling.
class Object {
 public:
  Object() : tracker_(std::make_shared<Object*>(this)) {}
  // Hand-written because it does work: a copy is a new object with a tracker of its own.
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

namespace detail {

// The untyped part of Ref<T>. While a tree is being copied, every handle given a target enrols
// with the copy in progress, so the copier can point the handles of the new components at the
// new objects once the whole tree exists; no component lists its handles for that.
class RefCore {
 public:
  RefCore() = default;
  RefCore(const RefCore& other) : tracker_(other.tracker_), target_(other.target_) { Enrol(); }
  RefCore(RefCore&& other) noexcept : tracker_(std::move(other.tracker_)), target_(std::exchange(other.target_, nullptr)) {
    Enrol();
  }
  RefCore& operator=(const RefCore& other) {
    tracker_ = other.tracker_;
    target_ = other.target_;
    Enrol();
    return *this;
  }
  RefCore& operator=(RefCore&& other) noexcept {
    tracker_ = std::move(other.tracker_);
    target_ = std::exchange(other.target_, nullptr);
    Enrol();
    return *this;
  }
  ~RefCore() {
    if (cloneInProgress) [[unlikely]]
      Forget();
  }

  // target is the address of the referenced type's part of object.
  void Set(void* target, const Object* object) {
    tracker_ = object->Tracker();
    target_ = target;
    Enrol();
  }
  void Clear() {
    tracker_.reset();
    target_ = nullptr;
  }
  void* Get() const { return (tracker_ && *tracker_) ? target_ : nullptr; }

 private:
  friend class engine::CloneContext;
  void Enrol() {
    if (target_ && cloneInProgress) [[unlikely]]
      EnrolInClone();
  }
  void EnrolInClone();
  void Forget();

  std::shared_ptr<Object*> tracker_;
  void* target_ = nullptr;
};

}  // namespace detail

// A weak handle to an Object of type T, or to an interface an Object implements, that reads as
// null once the target is deleted. A handle copied with a component into a copied tree follows the
// copy when its target was copied too.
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

  T* Get() const { return static_cast<T*>(core_.Get()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

  void Reset(T* target = nullptr) {
    const Object* object = target ? AsObject(target) : nullptr;
    if (object) core_.Set(const_cast<std::remove_cv_t<T>*>(target), object);
    else core_.Clear();
  }

 private:
  detail::RefCore core_;
};

}  // namespace engine
