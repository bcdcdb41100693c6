// Maps objects of a copied tree to their copies, so references inside the tree follow the copy.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefRemapper {
 public:
  void Add(const Object* original, Object* copy) { map_[original] = copy; }
  Object* Find(const Object* original) const {
    auto it = map_.find(original);
    return it == map_.end() ? nullptr : it->second;
  }
  // References outside the copied tree keep their target.
  template <class T>
  void Map(Ref<T>& ref) const {
    if (T* target = ref.Get()) {
      if (Object* copy = Find(static_cast<const Object*>(target))) ref.Reset(dynamic_cast<T*>(copy));
    }
  }
  template <class T>
  void Map(std::vector<Ref<T>>& refs) const {
    for (auto& r : refs) Map(r);
  }
  template <class T>
  T* MapPointer(T* target) const {
    if (!target) return nullptr;
    Object* copy = Find(static_cast<const Object*>(target));
    return copy ? dynamic_cast<T*>(copy) : target;
  }

 private:
  std::unordered_map<const Object*, Object*> map_;
};

}  // namespace engine
