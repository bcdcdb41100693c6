// Starting a measured program the one way the benchmarks do: its output thrown away, its
// environment the benchmark's own unless one is given.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace benchspawn {

// The benchmark's own environment without LD_PRELOAD, appended to env: a measured program carries
// only the preloads asked for.
inline void AppendEnvironmentWithoutPreload(std::vector<std::string>& env) {
  for (char** e = environ; *e; ++e) {
    if (std::string(*e).rfind("LD_PRELOAD=", 0) != 0) env.push_back(*e);
  }
}

// Starts args[0] with args and env (the benchmark's environment when env is null), with standard
// output and error on /dev/null; keepFd, when not negative, stays open in the child under its own
// number. The child's pid, or 0 when it cannot be started.
inline pid_t SpawnQuiet(std::vector<std::string> args, std::vector<std::string>* env = nullptr, int keepFd = -1) {
  std::vector<char*> argv, envp;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (env) {
    for (std::string& e : *env) envp.push_back(e.data());
    envp.push_back(nullptr);
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  if (keepFd >= 0) posix_spawn_file_actions_adddup2(&actions, keepFd, keepFd);
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), env ? envp.data() : environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace benchspawn
