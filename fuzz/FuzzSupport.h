// What every fuzz program shares: a quiet log, a private data folder, and a check that stops the
// run with a message (libFuzzer then keeps the input that broke it).
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace fuzz {

// A broken promise of the code under test: print it and abort, so the fuzzer reports the input.
#define FUZZ_CHECK(condition, message)                                                       \
  do {                                                                                       \
    if (!(condition)) {                                                                      \
      std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", std::string(message).c_str(), \
                   __FILE__, __LINE__);                                                      \
      std::abort();                                                                          \
    }                                                                                        \
  } while (0)

inline std::string_view AsText(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Log lines would cost more than the parsing; the code's own checks still run.
inline void QuietLog() { engine::Log::SetEnabled(false); }

// A data folder of this process's own, removed when it exits; returns its path. In memory where
// the system has it: every save flushes to disk, and a disk would set the pace.
inline const std::string& PrivateDataFolder() {
  static const std::string path = [] {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
            ? std::filesystem::path("/dev/shm")
            : std::filesystem::temp_directory_path();
    std::string pattern = (base / "wordgame-fuzz-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    std::string made = buffer.data();
    engine::DataFolder::SetPath(made);
    static const std::string removeAtExit = made;
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(removeAtExit, ec);
    });
    return made;
  }();
  return path;
}

// Removes everything in the folder, so each input starts from an empty one.
inline void EmptyFolder(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) std::filesystem::remove_all(entry, ec);
}

inline void WriteFile(const std::string& path, std::string_view content) {
  FILE* file = std::fopen(path.c_str(), "wb");
  FUZZ_CHECK(file != nullptr, "cannot write " + path);
  if (!content.empty()) std::fwrite(content.data(), 1, content.size(), file);
  std::fclose(file);
}

}  // namespace fuzz
