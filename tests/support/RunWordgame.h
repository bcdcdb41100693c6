// Runs the real wordgame binary with arguments and collects its exit code and output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace testing_support {

struct RunResult {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// workingFolder: where the program starts (the test's own working folder when empty).
inline RunResult RunWordgame(const std::string& args, const std::string& workingFolder = "") {
  RunResult result;
  std::string command = std::string(WORDGAME_BINARY) + " " + args + " 2>&1";
  if (!workingFolder.empty()) command = "cd '" + workingFolder + "' && " + command;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return result;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
  int status = pclose(pipe);
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace testing_support
