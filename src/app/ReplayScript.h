// An input replay: one event a line, "T verb args" with T in seconds of game time, played into
// the frame's input phase on the first frame whose time has reached T. Pointer coordinates are
// canvas units with the origin at the top-left and y down, as the game receives them.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Result.h"

#include "engine/ui/canvas/Math2D.h"

namespace app {

struct ReplayEvent {
  double time = 0;
  std::string verb;
  std::vector<std::string> args;  // the words after the verb, as written
  engine::Vector2 point;          // filled by the pointer verbs
  float notches = 0;              // filled by "scroll"
  int line = 0;
};

class ReplayScript {
 public:
  // A verb checks a line's arguments (and may fill the event from them), then plays the event
  // when it is due. Built in: "down X Y", "move X Y", "up X Y", "scroll X Y DY" (the mouse
  // wheel turned DY notches with the pointer at X Y, positive away from the player), "key back",
  // "click NAME" (a press and release at the centre of the first active object named NAME with a
  // non-empty rect; NAME may be PARENT/NAME, the first such object inside one named PARENT, at
  // any depth) and
  // "word WORD" (down on the centre of the wheel tile of its first letter, a move to each next
  // letter's tile, up on the last). The last two look their targets up when they play; a target
  // that is not there is one error line and nothing is sent. "pause" and "resume" raise the
  // application pause as minimising and restoring the window do (the save is written on pause).
  struct Verb {
    // Empty when the arguments are good, else why the line is malformed.
    std::function<std::string(ReplayEvent&)> parse;
    std::function<void(const ReplayEvent&)> play;
  };
  // Further verbs are added here by the app before the script is read; a name already taken is
  // replaced.
  static void RegisterVerb(const std::string& name, Verb verb);
  static bool HasVerb(const std::string& name);

  // The script, or a failure "FILE:LINE: reason" (or "FILE: reason") when the text or file is bad.
  static engine::Result<ReplayScript> Parse(std::string_view text, const std::string& fileName);
  static engine::Result<ReplayScript> Load(const std::string& path);

  const std::vector<ReplayEvent>& Events() const { return events_; }
  // Plays, in order, every event not yet played whose time is at most now; returns the count.
  int PlayDue(double now);
  bool Finished() const { return next_ >= events_.size(); }
  // The time of the next event to play, or Time::kNever when all have been.
  double NextTime() const;

 private:
  static std::map<std::string, Verb>& Verbs();
  std::vector<ReplayEvent> events_;
  size_t next_ = 0;
};

}  // namespace app
