// Record member bookkeeping.
#include "framework/Utilities/SaveValue.h"

namespace Tamsk {

// Keeps record members in insertion order and finds them by linear scan. The constructor goes
// through Set, so a repeated key keeps its first place but takes its last value.
SaveRecord::SaveRecord(std::initializer_list<std::pair<std::string, SaveValue>> members) {
  for (const auto& m : members) Set(m.first, m.second);
}

void SaveRecord::Set(const std::string& key, SaveValue value) {
  for (auto& member : members_) {
    if (member.first == key) {
      member.second = std::move(value);
      return;
    }
  }
  members_.emplace_back(key, std::move(value));
}

// The pointer reaches into the member list, so a later Set that adds a member can invalidate it.
const SaveValue* SaveRecord::Find(const std::string& key) const {
  for (const auto& member : members_) {
    if (member.first == key) return &member.second;
  }
  return nullptr;
}

}  // namespace Tamsk
