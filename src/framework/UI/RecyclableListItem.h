// An item of a recyclable list showing data objects of type T: made once per copy, set up every
// time it is placed in a row, told when it went back to the pool.
#pragma once

#include "framework/UI/ClickableListItem.h"

namespace Tamsk {

template <class T>
class RecyclableListItem : public ClickableListItem {
 public:
  // Once per item copy, right after the pool made it.
  virtual void Initialize(const T& dataObject) = 0;
  // On every placement in a row and on every Refresh.
  virtual void Setup(const T& dataObject) = 0;
  // After the item went back to the pool.
  virtual void Removed() = 0;

 protected:
  RecyclableListItem() = default;
};

}  // namespace Tamsk
