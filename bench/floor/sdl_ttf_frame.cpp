// The SDL + SDL_ttf floor: a window with SDL's renderer (software unless SDL_RENDER_DRIVER names
// another), one frame of a line of text, presented. It then exits, or with --stay waits on its
// events until it is closed.
//   floor_sdl_ttf_frame FONT.ttf [--stay]
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

#include "FloorWindow.h"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool stay = argc > 2 && std::strcmp(argv[2], "--stay") == 0;
  FloorWindow floor;
  if (!floor.Open(argv[1])) return 1;
  SDL_Renderer* renderer = floor.renderer;
  TTF_Font* font = floor.font;
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Level 1", SDL_Color{255, 255, 255, 255});
  SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
  if (!texture) return 1;
  SDL_SetRenderDrawColor(renderer, 30, 36, 56, 255);
  SDL_RenderClear(renderer);
  SDL_Rect at{40, 40, text->w, text->h};
  SDL_RenderCopy(renderer, texture, nullptr, &at);
  SDL_RenderPresent(renderer);
  SDL_Event event;
  while (stay && SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyTexture(texture);
  SDL_FreeSurface(text);
  return 0;
}
