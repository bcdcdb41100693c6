// Registration owners.
#include "engine/core/Registration.h"

#include <utility>

namespace engine {

Registration::Registration(Registration&& other) noexcept : undo_(std::exchange(other.undo_, nullptr)) {}

Registration& Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    Reset();
    undo_ = std::exchange(other.undo_, nullptr);
  }
  return *this;
}

void Registration::Reset() {
  // Taken out first: undoing may end the object that holds this owner (a system kept alive by
  // the hook it unregisters).
  if (std::function<void()> undo = std::exchange(undo_, nullptr)) undo();
}

}  // namespace engine
