// wordgame: parses the command line and runs the game (or the asset checker).
#include <malloc.h>

#include <cstdio>

#include "app/CommandLine.h"
#include "app/GameApp.h"

int main(int argc, char** argv) {
  // Blocks of 256 KB and more (pictures, atlases) get mappings of their own, handed back when
  // freed. Left to itself, glibc raises this threshold to the largest block freed (a 2 MB
  // background), and later pictures then land inside the heap, whose pages it keeps once they
  // are freed: a long session would hold the memory of backgrounds it no longer shows.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  app::ParseResult parsed = app::ParseCommandLine(argc, argv);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "wordgame: %s\n%s", parsed.error.c_str(), app::UsageText().c_str());
    return 2;
  }
  if (parsed.options.help) {
    std::fputs(app::UsageText().c_str(), stdout);
    return 0;
  }
  return app::GameApp(parsed.options).Run();
}
