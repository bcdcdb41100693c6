// What the floors drawing through SDL's renderer share: SDL and SDL_ttf started, a 540x960 window
// with SDL's renderer (software unless SDL_RENDER_DRIVER names another) and a font at 60 px, all
// let go at the end.
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

struct FloorWindow {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;

  // False when any of them cannot be made.
  bool Open(const char* fontPath) {
    const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
    const bool software = !driver || !*driver || SDL_strcasecmp(driver, "software") == 0;
    // A software renderer's window surface stays a plain one, without a graphics driver behind it.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return false;
    window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    if (!window) return false;
    renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    font = TTF_OpenFont(fontPath, 60);
    return renderer && font;
  }
  ~FloorWindow() {
    if (font) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_Quit();
  }
};
