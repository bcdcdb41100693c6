// The start-up of a process, in the order the program runs it: the scenes and the start-up
// template registered, the app-services bootstrap, the first scene, then the start-up object.
#pragma once

#include <string>

namespace app {

struct StartUpOptions {
  // The remote configuration's server: a file path or an http(s) URL; "" for the data folder's
  // "remote_config.json", where no file means no remote values.
  std::string remoteConfig;
};

// Registers "Splash", "Main_Grid" and the resource "AppInitializer" with the engine.
void RegisterScenes();
// On the current engine: configuration server, bootstrap, "Splash" now, then the start-up object.
void StartUp(const StartUpOptions& options);

}  // namespace app
