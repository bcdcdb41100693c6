/*
 * Loads a library when constructed and resolves symbols from it on request, keeping only the first
 * failure as the reason reported.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

#include <utility>

namespace engine {

SharedLibrary::SharedLibrary(const char* fileName, const char* displayName) : name_(displayName) {
  handle_ = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = name_ + " cannot be loaded: " + (why ? why : std::string(fileName) + " not found");
  }
}

void* SharedLibrary::Symbol(const char* symbol) {
  // In glibc a null handle is RTLD_DEFAULT, so dlsym would search the whole process.
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, symbol);
  if (!found && error_.empty()) error_ = name_ + " lacks " + symbol;
  return found;
}

void SharedLibrary::Fail(std::string reason) {
  if (error_.empty()) error_ = std::move(reason);
}

}  // namespace engine
