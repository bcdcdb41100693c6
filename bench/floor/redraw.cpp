// The redraw floor: a window with SDL's renderer (software unless SDL_RENDER_DRIVER names another)
// redrawn whole PER_SECOND times a second until it is closed: cleared, a full-window picture when
// one is given, and a line of text counting the seconds (made again when its number changes),
// presented.
//   floor_redraw FONT.ttf PER_SECOND [PICTURE.png]
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <string>

#include "FloorWindow.h"

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  const double perSecond = std::atof(argv[2]);
  if (!(perSecond > 0)) return 2;
  FloorWindow floor;
  if (!floor.Open(argv[1])) return 1;
  SDL_Renderer* renderer = floor.renderer;
  TTF_Font* font = floor.font;
  SDL_Texture* picture = nullptr;
  if (argc > 3) {
    SDL_Surface* loaded = IMG_Load(argv[3]);
    picture = loaded ? SDL_CreateTextureFromSurface(renderer, loaded) : nullptr;
    SDL_FreeSurface(loaded);
    if (!picture) return 1;
  }
  const Uint64 ticksPerRedraw = static_cast<Uint64>(static_cast<double>(SDL_GetPerformanceFrequency()) / perSecond);
  const Uint64 start = SDL_GetPerformanceCounter();
  Uint64 next = start;
  SDL_Surface* text = nullptr;
  SDL_Texture* texture = nullptr;
  long shownSecond = -1;
  bool running = true;
  while (running) {
    // The text counts seconds, like a countdown: made again only when its number changes.
    const long second = static_cast<long>((next - start) / SDL_GetPerformanceFrequency());
    if (second != shownSecond) {
      SDL_DestroyTexture(texture);
      SDL_FreeSurface(text);
      text = TTF_RenderUTF8_Blended(font, ("Level " + std::to_string(second)).c_str(), SDL_Color{255, 255, 255, 255});
      texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
      if (!texture) return 1;
      shownSecond = second;
    }
    SDL_SetRenderDrawColor(renderer, 30, 36, 56, 255);
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_Rect at{40, 40, text->w, text->h};
    SDL_RenderCopy(renderer, texture, nullptr, &at);
    SDL_RenderPresent(renderer);
    // Asleep until the next redraw is due, waking only for events.
    next += ticksPerRedraw;
    for (Uint64 now = SDL_GetPerformanceCounter(); running && now < next; now = SDL_GetPerformanceCounter()) {
      const int ms = static_cast<int>((next - now) * 1000 / SDL_GetPerformanceFrequency()) + 1;
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, ms) && event.type == SDL_QUIT) running = false;
    }
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  SDL_DestroyTexture(picture);
  return 0;
}
