// The owner of one registration (a service in its slot, a frame hook): while it lives the
// registration stands, and destroying or resetting it undoes it. Move-only, so exactly one owner
// can end a registration, and only once.
#pragma once

#include <functional>

namespace engine {

class Registration {
 public:
  Registration() = default;
  // undo runs once, when this owner (or the owner it was moved into) ends or is reset.
  explicit Registration(std::function<void()> undo) : undo_(std::move(undo)) {}
  ~Registration() { Reset(); }
  Registration(Registration&& other) noexcept;
  // Ends the registration held here before taking the other's.
  Registration& operator=(Registration&& other) noexcept;
  Registration(const Registration&) = delete;
  Registration& operator=(const Registration&) = delete;

  // Undoes the registration now; an empty owner does nothing.
  void Reset();
  bool Active() const { return static_cast<bool>(undo_); }

 private:
  std::function<void()> undo_;
};

}  // namespace engine
