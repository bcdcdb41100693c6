// Replay parsing (strict: a line that cannot be read exactly is an error, never a guess) and the
// built-in verbs: raw pointer and key events, a click on a named object and a word traced over
// the letter wheel, the last two sent as the same pointer events a player's finger makes.
#include "app/ReplayScript.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/io/Text.h"
#include "engine/ui/canvas/RectTransform.h"
#include "engine/ui/graphics/TextGraphic.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"
#include "game/Wheel/LetterUI.h"
#include "game/Wheel/LetterWheel.h"

namespace app {
namespace {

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
    if (e.args.size() != 2 || !engine::Text::ParseNumber(e.args[0], x) || !engine::Text::ParseNumber(e.args[1], y))
      return "'" + e.verb + "' needs two numbers X Y";
    e.point = {static_cast<float>(x), static_cast<float>(y)};
    return {};
  };
  verb.play = [send](const ReplayEvent& e) {
    if (engine::EventSystem* events = engine::EventSystem::Current()) (events->*send)(e.point);
  };
  return verb;
}

// The mouse wheel turned with the pointer at a point.
ReplayScript::Verb ScrollVerb() {
  ReplayScript::Verb verb;
  verb.parse = [](ReplayEvent& e) -> std::string {
    double x = 0, y = 0, notches = 0;
    if (e.args.size() != 3 || !engine::Text::ParseNumber(e.args[0], x) || !engine::Text::ParseNumber(e.args[1], y) ||
        !engine::Text::ParseNumber(e.args[2], notches))
      return "'scroll' needs three numbers X Y DY";
    e.point = {static_cast<float>(x), static_cast<float>(y)};
    e.notches = static_cast<float>(notches);
    return {};
  };
  verb.play = [](const ReplayEvent& e) {
    if (engine::EventSystem* events = engine::EventSystem::Current()) events->Scroll(e.point, {0, e.notches});
  };
  return verb;
}

// The centre of a rect on screen.
engine::Vector2 ScreenCentre(const engine::RectTransform& rect) {
  return engine::WorldToScreen(rect.TransformPoint(rect.rect().center()));
}

bool HasArea(const engine::RectTransform& rect) {
  const engine::Rect r = rect.rect();
  return r.width > 0 && r.height > 0;
}

// Collects, in scene order, the active objects named path's last part with a non-empty rect,
// inside objects named its earlier parts in that order (at any depth): "spin/spinButton" is the
// spin button of the popup "spin", not the home screen's.
void FindClickables(engine::GameObject* object, const std::vector<std::string>& path, size_t next,
                    std::vector<engine::RectTransform*>& out) {
  if (!object || !object->activeInHierarchy()) return;
  if (object->name() == path[next]) {
    if (next + 1 == path.size()) {
      auto* rect = engine::AsRectTransform(object->transform());
      if (rect && HasArea(*rect)) out.push_back(rect);
    } else {
      ++next;
    }
  }
  for (size_t i = 0; i < object->ChildCount(); ++i) FindClickables(object->Child(i), path, next, out);
}

// Whether a press at the object's centre reaches it (or something on it), rather than whatever
// covers it.
bool ReachableAtCentre(const engine::RectTransform& rect) {
  const engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return false;
  engine::GameObject* hit = events->Raycast(ScreenCentre(rect)).gameObject.Get();
  return hit && (hit == rect.gameObject() || hit->IsDescendantOf(rect.gameObject()));
}

// The first match that a press at its centre reaches, in scene order (a popup's button over a
// screen's button of the same name); else the first.
engine::RectTransform* FindClickable(const std::string& name) {
  std::vector<std::string> path;
  for (size_t start = 0;;) {
    const size_t slash = name.find('/', start);
    path.push_back(name.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  engine::Engine& engine = engine::Engine::Current();
  std::vector<engine::RectTransform*> found;
  for (engine::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
    for (size_t i = 0; i < scene->RootCount(); ++i) FindClickables(scene->Root(i), path, 0, found);
  }
  for (engine::RectTransform* rect : found) {
    if (ReachableAtCentre(*rect)) return rect;
  }
  return found.empty() ? nullptr : found.front();
}

std::string OneArgument(ReplayEvent& e, const char* what) {
  if (e.args.size() != 1) return "'" + e.verb + "' takes one " + what;
  return {};
}

void PlayClick(const ReplayEvent& e) {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return;
  engine::RectTransform* target = FindClickable(e.args[0]);
  if (!target) {
    engine::Log::Error("[Replay] line " + std::to_string(e.line) + ": no active object named " + engine::Text::Quote(e.args[0]) +
                       " with a rect to click.");
    return;
  }
  const engine::Vector2 point = ScreenCentre(*target);
  events->PointerDown(point);
  events->PointerUp(point);
}

// The wheel's tiles that spell word, in order, each tile used once; letters match ignoring case.
std::vector<Vellum::LetterUI*> TilesFor(const Vellum::LetterWheel& wheel, const std::string& word) {
  std::vector<Vellum::LetterUI*> tiles;
  std::vector<bool> used(wheel.LetterUIs().size(), false);
  for (char32_t letter : engine::Text::CodePoints(word)) {
    const std::string wanted = engine::Text::ToLower(engine::Text::FromCodePoint(letter));
    Vellum::LetterUI* match = nullptr;
    for (size_t i = 0; i < wheel.LetterUIs().size() && !match; ++i) {
      Vellum::LetterUI* tile = wheel.LetterUIs()[i].Get();
      if (used[i] || !tile || !tile->letterText) continue;
      if (engine::Text::ToLower(tile->letterText->text) == wanted) {
        used[i] = true;
        match = tile;
      }
    }
    if (!match) return {};
    tiles.push_back(match);
  }
  return tiles;
}

void PlayWord(const ReplayEvent& e) {
  engine::EventSystem* events = engine::EventSystem::Current();
  if (!events) return;
  auto fail = [&](const std::string& why) {
    engine::Log::Error("[Replay] line " + std::to_string(e.line) + ": cannot trace " + engine::Text::Quote(e.args[0]) + ": " + why + ".");
  };
  Vellum::LetterWheel* wheel = engine::Engine::Current().FindObjectOfType<Vellum::LetterWheel>();
  if (!wheel) return fail("no letter wheel is showing");
  std::vector<Vellum::LetterUI*> tiles = TilesFor(*wheel, e.args[0]);
  if (tiles.empty()) return fail("the wheel's letters do not spell it");
  std::vector<engine::Vector2> points;
  for (Vellum::LetterUI* tile : tiles) {
    engine::RectTransform* rect = tile->RectT();
    if (!rect) return fail("a tile has no rect");
    points.push_back(ScreenCentre(*rect));
  }
  events->PointerDown(points.front());
  for (size_t i = 1; i < points.size(); ++i) events->PointerMove(points[i]);
  events->PointerUp(points.back());
}

// The application pause that minimising (true) and restoring (false) the window raise.
ReplayScript::Verb PauseVerb(bool paused) {
  return {[](ReplayEvent& e) -> std::string {
            if (!e.args.empty()) return "'" + e.verb + "' takes no arguments";
            return {};
          },
          [paused](const ReplayEvent&) { engine::Engine::Current().SendApplicationPause(paused); }};
}

}  // namespace

std::map<std::string, ReplayScript::Verb>& ReplayScript::Verbs() {
  static std::map<std::string, Verb> verbs = [] {
    std::map<std::string, Verb> v;
    v["down"] = PointerVerb(&engine::EventSystem::PointerDown);
    v["move"] = PointerVerb(&engine::EventSystem::PointerMove);
    v["up"] = PointerVerb(&engine::EventSystem::PointerUp);
    v["scroll"] = ScrollVerb();
    v["key"] = Verb{[](ReplayEvent& e) -> std::string {
                      if (e.args.size() != 1 || e.args[0] != "back") return "'key' takes one key name: back";
                      return {};
                    },
                    [](const ReplayEvent&) { engine::Input::QueueKeyDown(engine::KeyCode::Back); }};
    v["click"] = Verb{[](ReplayEvent& e) { return OneArgument(e, "object name"); }, PlayClick};
    v["word"] = Verb{[](ReplayEvent& e) { return OneArgument(e, "word"); }, PlayWord};
    v["pause"] = PauseVerb(true);
    v["resume"] = PauseVerb(false);
    return v;
  }();
  return verbs;
}

void ReplayScript::RegisterVerb(const std::string& name, Verb verb) { Verbs()[name] = std::move(verb); }
bool ReplayScript::HasVerb(const std::string& name) { return Verbs().count(name) > 0; }

engine::Result<ReplayScript> ReplayScript::Parse(std::string_view text, const std::string& fileName) {
  ReplayScript out;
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
      return engine::Failure(fileName + ":" + std::to_string(lineNumber) + ": " + reason);
    };
    ReplayEvent e;
    e.line = lineNumber;
    if (!engine::Text::ParseNumber(words[0], e.time) || e.time < 0)
      return fail(engine::Text::Quote(words[0]) + " is not a time in seconds (T verb ...)");
    // Events play in file order; a time going back is a mistake in the file, not a request.
    if (e.time < lastTime) return fail("time " + words[0] + " is earlier than the line before");
    if (words.size() < 2) return fail("an event needs a verb after the time");
    e.verb = words[1];
    auto verb = Verbs().find(e.verb);
    if (verb == Verbs().end()) return fail("unknown event " + engine::Text::Quote(e.verb));
    e.args.assign(words.begin() + 2, words.end());
    std::string reason = verb->second.parse(e);
    if (!reason.empty()) return fail(reason);
    lastTime = e.time;
    out.events_.push_back(std::move(e));
  }
  return out;
}

engine::Result<ReplayScript> ReplayScript::Load(const std::string& path) {
  engine::Result<std::string> text = engine::Files::ReadAll(path);
  if (!text) return engine::Failure(path + ": cannot read the replay file (" + text.Error() + ")");
  return Parse(*text, path);
}

double ReplayScript::NextTime() const { return Finished() ? engine::Time::kNever : events_[next_].time; }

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
