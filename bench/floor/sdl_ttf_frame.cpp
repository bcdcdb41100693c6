// The SDL + SDL_ttf floor: a window with SDL's renderer (software unless SDL_RENDER_DRIVER names
// another), one frame of a line of text, presented. It then exits, or with --stay waits on its
// events until it is closed.
//   floor_sdl_ttf_frame FONT.ttf [--stay]
#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <cstring>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const bool stay = argc > 2 && std::strcmp(argv[2], "--stay") == 0;
  const char* driver = SDL_getenv("SDL_RENDER_DRIVER");
  const bool software = !driver || !*driver || SDL_strcasecmp(driver, "software") == 0;
  // A software renderer's window surface stays a plain one, without a graphics driver behind it.
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
  TTF_Font* font = TTF_OpenFont(argv[1], 60);
  if (!renderer || !font) return 1;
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
  TTF_CloseFont(font);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  TTF_Quit();
  SDL_Quit();
  return 0;
}
