// Handle enrolment during a copy, and the one remapping pass after it.
#include "engine/core/CloneContext.h"

#include <cstdint>

namespace engine {

CloneContext::CloneContext() : outer_(detail::cloneInProgress) { detail::cloneInProgress = this; }

CloneContext::~CloneContext() {
  // A copy that threw before finishing still hands the thread back to the one it interrupted.
  if (open_) detail::cloneInProgress = outer_;
}

Object* CloneContext::CopyOf(const Object* original) const {
  auto it = copies_.find(original);
  return it == copies_.end() ? nullptr : it->second;
}

void CloneContext::Finish() {
  if (!open_) return;
  open_ = false;
  detail::cloneInProgress = outer_;
  for (detail::RefCore* ref : refs_) Remap(*ref);
  refs_.clear();
}

void CloneContext::Remap(detail::RefCore& ref) const {
  Object* original = ref.tracker_ ? *ref.tracker_ : nullptr;
  if (!original) return;
  Object* copy = CopyOf(original);
  if (!copy) return;
  // The copy has the original's type, so the referenced part sits at the same offset in it.
  const std::intptr_t offset = reinterpret_cast<std::intptr_t>(ref.target_) - reinterpret_cast<std::intptr_t>(original);
  ref.target_ = reinterpret_cast<void*>(reinterpret_cast<std::intptr_t>(copy) + offset);
  ref.tracker_ = copy->Tracker();
}

namespace detail {

void RefCore::EnrolInClone() { cloneInProgress->refs_.insert(this); }

void RefCore::Forget() {
  // A handle enrolled by an interrupted copy may end while a nested one runs.
  for (CloneContext* c = cloneInProgress; c; c = c->outer_) c->refs_.erase(this);
}

}  // namespace detail
}  // namespace engine
