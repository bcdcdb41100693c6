// The SDL + SDL_ttf + SDL_image floor: the game's window (540x960, resizable) with a plain surface,
// one frame of a full-window background picture and a line of text drawn into it, presented; then
// it waits on its events until it is closed. What a window showing one screen costs at least.
//   floor_sdl_image_frame FONT.ttf BACKGROUND.png
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  // The window's surface is a plain one, without a graphics driver behind it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0 || IMG_Init(IMG_INIT_PNG) == 0) return 1;
  SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
  TTF_Font* font = TTF_OpenFont(argv[1], 60);
  SDL_Surface* background = IMG_Load(argv[2]);
  if (!surface || !font || !background) return 1;
  // Kept, like a screen keeps its background, in the window's own format so it copies straight.
  SDL_Surface* picture = SDL_ConvertSurface(background, surface->format, 0);
  SDL_FreeSurface(background);
  SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Level 1", SDL_Color{255, 255, 255, 255});
  if (!picture || !text) return 1;
  SDL_BlitScaled(picture, nullptr, surface, nullptr);
  SDL_Rect at{40, 40, text->w, text->h};
  SDL_BlitSurface(text, nullptr, surface, &at);
  SDL_UpdateWindowSurface(window);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_FreeSurface(text);
  SDL_FreeSurface(picture);
  TTF_CloseFont(font);
  SDL_DestroyWindow(window);
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
  return 0;
}
