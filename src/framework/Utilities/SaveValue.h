// The value kinds a saveable's record is made of: text, bool, 32-bit integer, nested record or list.
// Records keep their members in insertion order, which is the order they are written in. A member
// kept from the file as it was may also hold what JSON holds besides: null, a whole number past the
// 32-bit range, a real number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Tamsk {

class SaveValue;

// A record: named values in insertion order.
class SaveRecord {
 public:
  SaveRecord() = default;
  SaveRecord(std::initializer_list<std::pair<std::string, SaveValue>> members);

  // Adds a member at the end, or replaces the value of an existing one in place.
  void Set(const std::string& key, SaveValue value);
  const SaveValue* Find(const std::string& key) const;
  const std::vector<std::pair<std::string, SaveValue>>& Members() const { return members_; }
  // Defined below SaveValue: the pair type needs it complete (clang checks at the definition).
  size_t Size() const;
  bool Empty() const;

 private:
  std::vector<std::pair<std::string, SaveValue>> members_;
};

using SaveList = std::vector<SaveValue>;

class SaveValue {
 public:
  using Storage = std::variant<std::string, bool, int32_t, std::shared_ptr<SaveRecord>, std::shared_ptr<SaveList>,
                               std::nullptr_t, int64_t, uint64_t, double>;

  SaveValue() : v_(int32_t{0}) {}
  SaveValue(std::string s) : v_(std::move(s)) {}
  SaveValue(const char* s) : v_(std::string(s)) {}
  SaveValue(bool b) : v_(b) {}
  SaveValue(int32_t i) : v_(i) {}
  SaveValue(SaveRecord r) : v_(std::make_shared<SaveRecord>(std::move(r))) {}
  SaveValue(SaveList l) : v_(std::make_shared<SaveList>(std::move(l))) {}
  SaveValue(std::nullptr_t) : v_(nullptr) {}
  SaveValue(int64_t i) : v_(i) {}
  SaveValue(uint64_t u) : v_(u) {}
  SaveValue(double d) : v_(d) {}

  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int32_t>(v_); }
  bool IsRecord() const { return std::holds_alternative<std::shared_ptr<SaveRecord>>(v_); }
  bool IsList() const { return std::holds_alternative<std::shared_ptr<SaveList>>(v_); }
  bool IsNull() const { return std::holds_alternative<std::nullptr_t>(v_); }
  bool IsLong() const { return std::holds_alternative<int64_t>(v_); }
  bool IsUnsigned() const { return std::holds_alternative<uint64_t>(v_); }
  bool IsDouble() const { return std::holds_alternative<double>(v_); }

  const std::string& AsString() const { return std::get<std::string>(v_); }
  bool AsBool() const { return std::get<bool>(v_); }
  int32_t AsInt() const { return std::get<int32_t>(v_); }
  const SaveRecord& AsRecord() const { return *std::get<std::shared_ptr<SaveRecord>>(v_); }
  const SaveList& AsList() const { return *std::get<std::shared_ptr<SaveList>>(v_); }
  int64_t AsLong() const { return std::get<int64_t>(v_); }
  uint64_t AsUnsigned() const { return std::get<uint64_t>(v_); }
  double AsDouble() const { return std::get<double>(v_); }

  const Storage& Raw() const { return v_; }

 private:
  Storage v_;
};

inline size_t SaveRecord::Size() const { return members_.size(); }
inline bool SaveRecord::Empty() const { return members_.empty(); }

}  // namespace Tamsk
