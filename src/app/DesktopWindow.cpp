// SDL window, renderer and event translation.
#include "app/DesktopWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/Input.h"

namespace app {

std::unique_ptr<DesktopWindow> DesktopWindow::Open(const std::string& title, int width, int height,
                                                   std::string& error) {
  // Phones report their back key only when asked to keep it.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // The game's own software renderer unless SDL_RENDER_DRIVER asks for one of SDL's: a frame
  // that changed takes it about a millisecond, and without a graphics driver the game starts
  // sooner and needs a fraction of the memory (the window's surface is then a plain one).
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const bool software = !driver || !*driver || SDL_strcasecmp(driver, "software") == 0;
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A GL renderer's window is made for GL from the start: SDL would otherwise replace the window
  // with another when the renderer is made, closing the one just shown.
  const bool gl = driver && SDL_strncasecmp(driver, "opengl", 6) == 0;
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (gl ? SDL_WINDOW_OPENGL : 0));
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  auto renderer = software ? engine::SdlRenderer::SoftwareForWindow(window) : engine::SdlRenderer::ForWindow(window);
  if (!renderer) {
    error = "cannot create the window's renderer";
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  }
  std::unique_ptr<DesktopWindow> result(new DesktopWindow(window, std::move(renderer)));
  result->UpdateScreenPixels();
  return result;
}

DesktopWindow::DesktopWindow(SDL_Window* window, std::unique_ptr<engine::SdlRenderer> renderer)
    : window_(window), renderer_(std::move(renderer)) {
  SDL_AddEventWatch(&DesktopWindow::WatchEvent, this);
}

DesktopWindow::~DesktopWindow() {
  SDL_DelEventWatch(&DesktopWindow::WatchEvent, this);
  renderer_.reset();  // the renderer goes before its window
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool DesktopWindow::Present(bool force) {
  const bool changed = engine::CanvasDrawer::DrawIfChanged(*renderer_, shown_, force || redraw_);
  redraw_ = false;
  return changed;
}

bool DesktopWindow::WaitForEvent(double seconds) {
  // Whole milliseconds, rounded up, so the wait does not end just before a timer is due. The
  // event stays queued for the next pump.
  const int ms = static_cast<int>(std::ceil(std::clamp(seconds, 0.0, 3600.0) * 1000));
  return ms > 0 && SDL_WaitEventTimeout(nullptr, ms) == 1;
}

void DesktopWindow::Wake() {
  // Any event ends SDL's wait; the pump skips a user event, which the game has no other use for.
  SDL_Event wake{};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

void DesktopWindow::UpdateScreenPixels() {
  engine::PixelSize pixels = renderer_->OutputPixels();
  if (pixels.width <= 0 || pixels.height <= 0) return;
  engine::Canvas::SetScreenPixels(pixels.width, pixels.height);
  // Root canvases take the new screen size at once, before this frame's hit tests and drawing.
  if (engine::Engine::HasCurrent()) {
    for (engine::Canvas* canvas : engine::Engine::Current().FindObjectsOfType<engine::Canvas>(true)) canvas->FitToScreen();
  }
}

engine::Vector2 DesktopWindow::FromWindow(int x, int y) const {
  // With a high-density display the window's points are fewer than its pixels.
  int w = 1, h = 1;
  SDL_GetWindowSize(window_, &w, &h);
  engine::PixelSize pixels = renderer_->OutputPixels();
  // A point is taken at its pixel's centre, where the drawing samples it.
  float px = (x + 0.5f) * (w > 0 ? static_cast<float>(pixels.width) / w : 1.0f);
  float py = (y + 0.5f) * (h > 0 ? static_cast<float>(pixels.height) / h : 1.0f);
  return engine::Canvas::WindowToScreen({px, py});
}

engine::Vector2 DesktopWindow::FromTouch(float x, float y) const {
  // A touch is a fraction of the window's width and height.
  const engine::Vector2 window = engine::Canvas::WindowPixels();
  return engine::Canvas::WindowToScreen({x * window.x, y * window.y});
}

void DesktopWindow::LoseFocus(engine::EventSystem* events) {
  // The finger that was down is forgotten with the press it drove.
  fingerDown_ = false;
  if (events) events->FocusLost();
}

void DesktopWindow::SetMinimised(engine::Engine& engine, bool minimised) {
  // Restored also follows an un-maximise; only a return from minimised resumes the game.
  if (minimised == minimised_) return;
  minimised_ = minimised;
  // Like a phone app sent to the background: the game pauses, and the save is written.
  engine.SendApplicationPause(minimised);
}

int DesktopWindow::WatchEvent(void* window, SDL_Event* event) {
  // SDL invalidates the window's surface whenever the window's size in pixels changes, and queues
  // SIZE_CHANGED right then; the next SDL_GetWindowSurface frees the old surface (unmapping its
  // pixels on X11), so the renderer lets go of it here, before any frame can draw.
  auto* self = static_cast<DesktopWindow*>(window);
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED &&
      event->window.windowID == SDL_GetWindowID(self->window_))
    self->renderer_->WindowSurfaceInvalidated();
  return 0;
}

void DesktopWindow::OnWindowEvent(engine::Engine& engine, engine::EventSystem* events, const SDL_WindowEvent& e) {
  // Each event has one case doing all it asks for (a restore redraws and resumes), so no event is
  // taken by another's branch.
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      UpdateScreenPixels();
      redraw_ = true;
      break;
    // Uncovered or shown again, the window may have lost the picture it had.
    case SDL_WINDOWEVENT_EXPOSED:
      redraw_ = true;
      break;
    // Hidden comes with minimised on X11 (an unmapped window), shown with restored; a window
    // minimised and brought back maximised reports maximised alone.
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      SetMinimised(engine, true);
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      redraw_ = true;
      SetMinimised(engine, false);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      LoseFocus(events);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      engine.Quit();
      break;
    default:
      break;
  }
}

void DesktopWindow::PumpEvents(engine::Engine& engine) {
  engine::EventSystem* events = engine::EventSystem::Current();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        engine.Quit();
        break;
      case SDL_WINDOWEVENT:
        OnWindowEvent(engine, events, e.window);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        LoseFocus(events);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        redraw_ = true;
        break;
      case SDL_KEYDOWN:
        if (e.key.repeat) break;
        if (e.key.keysym.sym == SDLK_ESCAPE) engine::Input::QueueKeyDown(engine::KeyCode::Escape);
        else if (e.key.keysym.sym == SDLK_AC_BACK) engine::Input::QueueKeyDown(engine::KeyCode::Back);
        break;
      // Touches arrive as finger events; SDL's mouse copies of them are skipped so a tap is one press.
      case SDL_MOUSEBUTTONDOWN:
        if (events && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          events->PointerDown(FromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (events && e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          events->PointerUp(FromWindow(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        if (events && e.motion.which != SDL_TOUCH_MOUSEID) events->PointerMove(FromWindow(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEWHEEL:
        // A flipped wheel (natural scrolling) reports its turns the way the player chose, the way
        // every other list on that machine scrolls: the values are used as SDL gives them.
        if (events)
          events->Scroll(FromWindow(e.wheel.mouseX, e.wheel.mouseY), {e.wheel.preciseX, e.wheel.preciseY});
        break;
      case SDL_FINGERDOWN:
        if (events && e.tfinger.touchId != SDL_MOUSE_TOUCHID && !fingerDown_) {
          fingerDown_ = true;
          finger_ = e.tfinger.fingerId;
          events->PointerDown(FromTouch(e.tfinger.x, e.tfinger.y));
        }
        break;
      case SDL_FINGERMOTION:
        if (events && fingerDown_ && e.tfinger.fingerId == finger_) events->PointerMove(FromTouch(e.tfinger.x, e.tfinger.y));
        break;
      case SDL_FINGERUP:
        if (events && fingerDown_ && e.tfinger.fingerId == finger_) {
          fingerDown_ = false;
          events->PointerUp(FromTouch(e.tfinger.x, e.tfinger.y));
        }
        break;
      default:
        break;
    }
  }
}

}  // namespace app
