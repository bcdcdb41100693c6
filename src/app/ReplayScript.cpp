// Replay parsing (strict: a line that cannot be read exactly is an error, never a guess) and the
// built-in pointer and key verbs.
#include "app/ReplayScript.h"

#include <cmath>
#include <cstdlib>

#include "engine/io/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"

namespace app {
namespace {

bool ParseNumber(const std::string& text, double& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(out);
}

std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  size_t i = 0;
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

ReplayScript::Verb PointerVerb(void (engine::EventSystem::*send)(engine::Vector2)) {
  ReplayScript::Verb verb;
  verb.parse = [](ReplayEvent& e) -> std::string {
    double x = 0, y = 0;
    if (e.args.size() != 2 || !ParseNumber(e.args[0], x) || !ParseNumber(e.args[1], y))
      return "'" + e.verb + "' needs two numbers X Y";
    e.point = {static_cast<float>(x), static_cast<float>(y)};
    return {};
  };
  verb.play = [send](const ReplayEvent& e) {
    if (engine::EventSystem* events = engine::EventSystem::Current()) (events->*send)(e.point);
  };
  return verb;
}

}  // namespace

std::map<std::string, ReplayScript::Verb>& ReplayScript::Verbs() {
  static std::map<std::string, Verb> verbs = [] {
    std::map<std::string, Verb> v;
    v["down"] = PointerVerb(&engine::EventSystem::PointerDown);
    v["move"] = PointerVerb(&engine::EventSystem::PointerMove);
    v["up"] = PointerVerb(&engine::EventSystem::PointerUp);
    v["key"] = Verb{[](ReplayEvent& e) -> std::string {
                      if (e.args.size() != 1 || e.args[0] != "back") return "'key' takes one key name: back";
                      return {};
                    },
                    [](const ReplayEvent&) { engine::Input::QueueKeyDown(engine::KeyCode::Back); }};
    return v;
  }();
  return verbs;
}

void ReplayScript::RegisterVerb(const std::string& name, Verb verb) { Verbs()[name] = std::move(verb); }
bool ReplayScript::HasVerb(const std::string& name) { return Verbs().count(name) > 0; }

bool ReplayScript::Parse(std::string_view text, const std::string& fileName, ReplayScript& out, std::string& error) {
  out = ReplayScript();
  int lineNumber = 0;
  double lastTime = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++lineNumber;
    auto words = Words(line);
    if (words.empty() || words[0][0] == '#') continue;
    auto fail = [&](const std::string& reason) {
      error = fileName + ":" + std::to_string(lineNumber) + ": " + reason;
      out = ReplayScript();
      return false;
    };
    ReplayEvent e;
    e.line = lineNumber;
    if (!ParseNumber(words[0], e.time) || e.time < 0)
      return fail("'" + words[0] + "' is not a time in seconds (T verb ...)");
    // Events play in file order; a time going back is a mistake in the file, not a request.
    if (e.time < lastTime) return fail("time " + words[0] + " is earlier than the line before");
    if (words.size() < 2) return fail("an event needs a verb after the time");
    e.verb = words[1];
    auto verb = Verbs().find(e.verb);
    if (verb == Verbs().end()) return fail("unknown event '" + e.verb + "'");
    e.args.assign(words.begin() + 2, words.end());
    std::string reason = verb->second.parse(e);
    if (!reason.empty()) return fail(reason);
    lastTime = e.time;
    out.events_.push_back(std::move(e));
  }
  return true;
}

bool ReplayScript::Load(const std::string& path, ReplayScript& out, std::string& error) {
  std::string reason;
  auto text = engine::Files::ReadAll(path, &reason);
  if (!text) {
    error = path + ": cannot read the replay file (" + reason + ")";
    out = ReplayScript();
    return false;
  }
  return Parse(*text, path, out, error);
}

int ReplayScript::PlayDue(double now) {
  int played = 0;
  // The same tolerance as the run's time limit, so "0.5" is due on the frame at 30/60 s.
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
    const ReplayEvent& e = events_[next_++];
    auto verb = Verbs().find(e.verb);
    if (verb != Verbs().end() && verb->second.play) verb->second.play(e);
    ++played;
  }
  return played;
}

}  // namespace app
