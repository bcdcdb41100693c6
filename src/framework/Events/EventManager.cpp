// The event manager's declaration check.
#include "framework/Events/EventManager.h"

namespace Tamsk {

// Compares an event's data with the types declared for its id, first by count and then item by
// item, logging the first mismatch and returning false.
bool EventManagerBase::Check(const EventDataTypes& eventDataTypes, const std::string& eventId, const EventData& data) {
  auto it = eventDataTypes.find(eventId);
  if (it == eventDataTypes.end()) {
    engine::Log::Error("[EventManager] Event Id does not exists in the data types dictionary, eventId: " + eventId);
    return false;
  }
  const std::vector<std::type_index>& types = it->second;
  // Equal sizes keep data[i] in range in the loop below; an id declared with no types accepts only
  // empty data.
  if (types.size() != data.size()) {
    engine::Log::Error(
        "[EventManager] Number of data items does not match number of types the event is expecting, eventId: " +
        eventId);
    return false;
  }
  for (size_t i = 0; i < types.size(); ++i) {
    if (types[i] != std::type_index(data[i].Raw().type())) {
      engine::Log::Error("[EventManager] Mismatched data type for event, eventId: " + eventId);
      return false;
    }
  }
  return true;
}

}  // namespace Tamsk
