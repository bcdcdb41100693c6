// One copy of an object tree in progress: which object became which copy, and the handles written
// while copying, which are pointed at the copies once the whole tree is copied.
#pragma once

#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

// Made by the copier around one copy; it is this thread's copy in progress until Finish. A copy
// started while another is in progress (a copy constructor that copies a tree) has a context of
// its own, and the interrupted one resumes after it.
class CloneContext {
 public:
  CloneContext();
  ~CloneContext();
  CloneContext(const CloneContext&) = delete;
  CloneContext& operator=(const CloneContext&) = delete;

  void Add(const Object* original, Object* copy) { copies_[original] = copy; }
  // The copy of original, or null when it is not part of the copied tree.
  Object* CopyOf(const Object* original) const;
  // Stops enrolling, then points every handle written during the copy whose target was copied at
  // that target's copy; a handle to an object outside the tree keeps its target.
  void Finish();

  // Lets ordinary code run in the middle of a copy (a copy made inside a copy constructor wakes its
  // objects): handles and transient members behave as they do outside any copy until it ends.
  class Pause {
   public:
    Pause() : paused_(std::exchange(detail::cloneInProgress, nullptr)) {}
    ~Pause() { detail::cloneInProgress = paused_; }
    Pause(const Pause&) = delete;
    Pause& operator=(const Pause&) = delete;

   private:
    CloneContext* paused_;
  };

 private:
  friend class detail::RefCore;
  void Remap(detail::RefCore& ref) const;

  CloneContext* outer_ = nullptr;
  bool open_ = true;
  std::unordered_map<const Object*, Object*> copies_;
  std::unordered_set<detail::RefCore*> refs_;
};

}  // namespace engine
