// Lets an object opt out of its parent group's layout; the group neither sizes nor places it.
#pragma once

namespace engine {

class ILayoutIgnorer {
 public:
  virtual ~ILayoutIgnorer() = default;
  virtual bool ignoreLayout() const = 0;
};

}  // namespace engine
