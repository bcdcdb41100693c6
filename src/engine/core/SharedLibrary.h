// A shared library opened by its file name at run time, for libraries the game needs seldom or
// late: the process pays their memory only once something asks. Entry points are looked up by
// name into typed function pointers; the first problem is kept as the reason it cannot be used.
// The library stays loaded until the process ends.
#pragma once

#include <string>
#include <utility>

namespace engine {

class SharedLibrary {
 public:
  // fileName as the dynamic loader takes it ("libcurl.so.4"); displayName names it in reasons.
  SharedLibrary(const char* fileName, const char* displayName);

  // An entry point of type F (a function type), declared with its symbol after the library it
  // comes from, so a struct of them binds in declaration order:
  //   SharedLibrary library{"libm.so.6", "libm"};
  //   SharedLibrary::Function<double(double)> cosine{library, "cos"};
  // Null when the library lacks it (the library keeps the reason, if it is the first).
  template <typename F>
  class Function {
   public:
    Function(SharedLibrary& library, const char* symbol) : pointer_(reinterpret_cast<F*>(library.Symbol(symbol))) {}
    template <typename... Args>
    decltype(auto) operator()(Args&&... arguments) const {
      return pointer_(std::forward<Args>(arguments)...);
    }
    explicit operator bool() const { return pointer_ != nullptr; }

   private:
    F* pointer_;
  };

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
