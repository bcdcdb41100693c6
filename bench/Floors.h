// The in-process floors of the frame benchmarks, timed in the same run so each benchmark can
// print its ratio to them: one frame of the SDL + SDL_ttf floor program (a line of text made and
// drawn by SDL's software renderer at 540x960, then presented), and a frame of what a screen of
// the game has at least (cleared, a full-window picture and a line of text drawn, presented).
#pragma once

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace benchfloor {

// A 540x960 frame drawn by SDL's software renderer, and the floors' font; all let go at the end.
struct SoftwareFrame {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 60);

  SoftwareFrame() = default;
  SoftwareFrame(const SoftwareFrame&) = delete;
  SoftwareFrame& operator=(const SoftwareFrame&) = delete;
  ~SoftwareFrame() {
    if (font) TTF_CloseFont(font);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target) SDL_FreeSurface(target);
  }
};

// The median of frame times; 0 when there are none.
inline double MedianMs(std::vector<double>& ms) {
  if (ms.empty()) return 0;
  std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
  return ms[ms.size() / 2];
}

// Milliseconds of one floor frame, the median of a few hundred; 0 when SDL cannot make one.
inline double SdlTtfFrameMs() {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return 0;
  SoftwareFrame frameTarget;
  SDL_Renderer* renderer = frameTarget.renderer;
  TTF_Font* font = frameTarget.font;
  std::vector<double> ms;
  for (int frame = 0; renderer && font && frame < 300; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    SDL_Surface* text =
        TTF_RenderUTF8_Blended(font, ("Level " + std::to_string(frame)).c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, text);
    SDL_SetRenderDrawColor(renderer, 30, 36, 56, 255);
    SDL_RenderClear(renderer);
    SDL_Rect at{40, 40, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    SDL_DestroyTexture(texture);
    SDL_FreeSurface(text);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  return MedianMs(ms);
}

// Milliseconds of a frame of SDL's software renderer at 540x960 that clears, copies the picture
// at picturePath over the whole frame and draws a line of text made once, the median of a few
// hundred; 0 when SDL cannot make one.
inline double BackgroundTextFrameMs(const std::string& picturePath) {
  if (TTF_WasInit() == 0 && TTF_Init() != 0) return 0;
  SoftwareFrame frameTarget;
  SDL_Renderer* renderer = frameTarget.renderer;
  TTF_Font* font = frameTarget.font;
  SDL_Surface* loaded = IMG_Load(picturePath.c_str());
  SDL_Texture* picture = renderer && loaded ? SDL_CreateTextureFromSurface(renderer, loaded) : nullptr;
  SDL_Surface* text = font ? TTF_RenderUTF8_Blended(font, "Level 1", SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Texture* texture = renderer && text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  std::vector<double> ms;
  for (int frame = 0; picture && texture && frame < 300; ++frame) {
    const auto start = std::chrono::steady_clock::now();
    SDL_SetRenderDrawColor(renderer, 30, 36, 56, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_Rect at{40, 40, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  if (texture) SDL_DestroyTexture(texture);
  if (picture) SDL_DestroyTexture(picture);
  SDL_FreeSurface(text);
  SDL_FreeSurface(loaded);
  return MedianMs(ms);
}

}  // namespace benchfloor
