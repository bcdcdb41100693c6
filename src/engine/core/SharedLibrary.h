// A shared library opened by its file name at run time, for libraries the game needs seldom or
// late: the process pays their memory only once something asks. Entry points are looked up by
// name into typed function pointers; the first problem is kept as the reason it cannot be used.
// The library stays loaded until the process ends.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
 public:
  // fileName as the dynamic loader takes it ("libcurl.so.4"); displayName names it in reasons.
  SharedLibrary(const char* fileName, const char* displayName);

  // Sets function to the entry point called symbol, or null (and the reason, if it is the first).
  template <typename F>
  void Find(F& function, const char* symbol) {
    function = reinterpret_cast<F>(Symbol(symbol));
  }

  bool Usable() const { return error_.empty(); }
  // Why it cannot be used; empty when it can.
  const std::string& Error() const { return error_; }
  // Marks it unusable for a reason found by its user (a start-up call that failed).
  void Fail(std::string reason);

 private:
  void* Symbol(const char* symbol);

  void* handle_ = nullptr;
  std::string name_;
  std::string error_;
};

}  // namespace engine
