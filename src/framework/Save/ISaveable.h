// The saveable contract: a save id and a record of named values the save manager writes under it.
#pragma once

#include <memory>
#include <string>

#include "framework/Utilities/SaveValue.h"

namespace Tamsk {

class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual std::string SaveId() const = 0;
  virtual SaveRecord Save() = 0;

  // Expires when this saveable is destroyed, so whoever keeps a registration can tell a live
  // saveable from a gone one without calling into freed memory.
  std::weak_ptr<const void> Liveness() const { return alive_; }

 protected:
  ISaveable() = default;
  // Hand-written because it does work: a copy (a cloned component) is a saveable of its own, with
  // a liveness of its own.
  ISaveable(const ISaveable&) {}
  ISaveable& operator=(const ISaveable&) { return *this; }

 private:
  std::shared_ptr<const char> alive_ = std::make_shared<const char>('\0');
};

}  // namespace Tamsk
