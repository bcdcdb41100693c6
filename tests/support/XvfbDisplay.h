// An X server of the test's own (Xvfb on a display number it picks itself, so tests running side
// by side never share one), stopped with the test; and the X tools that act on its windows as a
// window manager would: xdotool moves and resizes, xprop sets the window state.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/ChildProcess.h"

namespace testing_support {

class XvfbDisplay {
 public:
  // The programs a window test needs that are not on PATH, by name; empty when all are there.
  static std::string MissingTools() { return Missing({"Xvfb", "xdotool", "xprop", "xdpyinfo"}); }
  // Those of tools not on PATH (the X tools a test uses besides those above).
  static std::string Missing(std::initializer_list<const char*> tools) {
    std::string missing;
    for (const char* tool : tools) {
      if (!OnPath(tool)) missing += std::string(missing.empty() ? "" : ", ") + tool;
    }
    return missing;
  }

  // log: where the server's own messages go.
  explicit XvfbDisplay(const std::string& log) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      error_ = "no pipe for Xvfb's display number";
      return;
    }
    // Large enough for every window size the tests ask for.
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"Xvfb", "-displayfd", "3", "-screen", "0", "2000x2000x24", "-nolisten", "tcp"},
        std::vector<std::string>{}, log, fds[1], 3);
    close(fds[1]);
    // The server writes its display number once it takes connections.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (number.find('\n') == std::string::npos && poll(&p, 1, kStartTimeoutMs) > 0 && read(fds[0], &c, 1) == 1)
      number += c;
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
      error_ = "Xvfb gave no display number within " + std::to_string(kStartTimeoutMs / 1000) + " s (see " + log + ")";
      return;
    }
    number.pop_back();
    name_ = ":" + number;
    // The number comes once the server listens; a client is let in only when it answers one, so
    // wait for that before a test hands the display to the game.
    for (int waited = 0; !Answers(); waited += kAnswerPollMs) {
      if (waited >= kStartTimeoutMs || !server_->Running()) {
        error_ = "Xvfb at " + name_ + " does not answer a client (see " + log + ")";
        name_.clear();
        return;
      }
      usleep(kAnswerPollMs * 1000);
    }
  }
  ~XvfbDisplay() {
    if (!server_) return;
    server_->Signal(SIGTERM);
    server_->Wait(5);  // killed outright by the process's own destructor if it is still there
  }
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // A server for a test, or null with why none could start in problem. Whether that is a skip or
  // a failure is the test's to say: WindowTestsRequired() (CI sets WORDGAME_REQUIRE_WINDOW_TESTS=1).
  static std::unique_ptr<XvfbDisplay> Start(const std::string& log, std::string& problem) {
    if (const std::string missing = MissingTools(); !missing.empty()) {
      problem = "no X display can be started here; not installed: " + missing + " (scripts/deps.sh)";
      return nullptr;
    }
    auto display = std::make_unique<XvfbDisplay>(log);
    if (!display->Ready()) {
      problem = "no X display can be started here: " + display->error();
      return nullptr;
    }
    return display;
  }
  static bool WindowTestsRequired() {
    const char* require = std::getenv("WORDGAME_REQUIRE_WINDOW_TESTS");
    return require && std::string(require) == "1";
  }

  bool Ready() const { return !name_.empty(); }
  const std::string& error() const { return error_; }
  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }

  struct Result {
    int status = -1;  // the command's exit code
    std::string output;
  };
  // A shell command line run with DISPLAY set to this server.
  Result Run(const std::string& command) const {
    Result result;
    FILE* pipe = popen(("DISPLAY=" + name_ + " " + command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
  }

 private:
  static constexpr int kStartTimeoutMs = 20000;
  static constexpr int kAnswerPollMs = 50;

  // A client connects and reads what the server offers.
  bool Answers() const { return Run("xdpyinfo >/dev/null").status == 0; }

  static bool OnPath(const std::string& tool) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
      if (!dir.empty() && access((dir + "/" + tool).c_str(), X_OK) == 0) return true;
    }
    return false;
  }

  std::unique_ptr<ChildProcess> server_;
  std::string name_;
  std::string error_;
};

}  // namespace testing_support
