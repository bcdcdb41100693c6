// The desktop front end: a resizable portrait SDL window with its renderer, and the pump that
// turns SDL's mouse, touch, key and window events into the game's pointer events and keys.
#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/SdlRenderer.h"

namespace engine {
class Engine;
class EventSystem;
}

namespace app {

class DesktopWindow {
 public:
  // Null, with the reason in error, when no window can be opened (no display).
  static std::unique_ptr<DesktopWindow> Open(const std::string& title, int width, int height, std::string& error);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // Runs in the input phase: pointer events go to the event system (canvas units, origin
  // top-left), Escape and the platform back key to Input, focus loss ends a press, a resize
  // rescales the canvases, minimising and restoring raise the application pause and resume, and
  // closing the window asks the engine to quit.
  void PumpEvents(engine::Engine& engine);
  engine::SdlRenderer& renderer() { return *renderer_; }
  SDL_Window* sdlWindow() const { return window_; }
  // Draws and presents the canvases when the picture differs from the one the window shows, only
  // where it differs; whole when forced (a screenshot is due) or when the window needs it again
  // (resized, uncovered, restored, its renderer reset). Returns whether the picture changed.
  bool Present(bool force);
  // Blocks until an event is waiting or the time is up; the engine's idle wait. Returns whether
  // an event is waiting.
  bool WaitForEvent(double seconds);
  // Ends the WaitForEvent under way, or else the next one, from any thread (a termination
  // signal's watcher); the frame it leads to finds nothing of its own in the queue.
  static void Wake();
  // Reads the window's size in pixels into the canvas scale (at start and after a resize).
  void UpdateScreenPixels();

 private:
  DesktopWindow(SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer);
  // Window coordinates (points) to screen points in canvas units.
  engine::Vector2 FromWindow(int x, int y) const;
  engine::Vector2 FromTouch(float x, float y) const;
  void LoseFocus(engine::EventSystem* events);
  void SetMinimised(engine::Engine& engine, bool minimised);
  void OnWindowEvent(engine::Engine& engine, engine::EventSystem* events, const SDL_WindowEvent& e);
  // Called by SDL as each event is queued, wherever events are pumped (the idle wait too).
  static int WatchEvent(void* window, SDL_Event* event);

  SDL_Window* window_;
  std::unique_ptr<engine::SdlRenderer> renderer_;
  // One pointer: the first finger down drives it until it lifts; other fingers are ignored.
  SDL_FingerID finger_ = 0;
  bool fingerDown_ = false;
  bool minimised_ = false;
  engine::DrawList shown_;  // the picture on screen
  bool redraw_ = true;
};

}  // namespace app
