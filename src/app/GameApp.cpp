// Runs the frame loop on the game's scenes until quit or the time limit. Input-phase hooks are
// added in the order events must flow: the window's pump and the replay feed the event system,
// which is installed after them so their events dispatch in the same frame.
#include "app/GameApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AdReplayVerbs.h"
#include "app/DesktopWindow.h"
#include "app/ReplayScript.h"
#include "app/ScreenPopupHooks.h"
#include "app/Screenshots.h"
#include "app/SoundOutput.h"
#include "app/StartUp.h"
#include "app/TerminationSignals.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/LogFile.h"
#include "engine/io/Preferences.h"
#include "engine/io/TextAssets.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/UiSystem.h"
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/platform/Browser.h"
#include "framework/Save/SaveManager.h"
#include "game/Data/AssetChecker.h"
#include "sdk/common/JsonLinesFile.h"

namespace app {
namespace {
constexpr const char* kWindowTitle = "Word Wheel";
// A real clock paces frames to this unless the game asks for another rate.
constexpr int kDefaultFrameRate = 60;
// Without a window there is nothing to close, so a headless run without --seconds stops here.
constexpr double kHeadlessDefaultSeconds = 10;

// A run killed while it replaced the save or the preferences leaves its temporary file behind;
// the file it was replacing is whole (old or new), so the leftover is only clutter.
void RemoveLeftoverTemporaryFiles() {
  std::vector<std::string> errors;
  const std::string folder = engine::DataFolder::Path();
  for (const std::string& name : engine::Files::RemoveLeftoverTemporaryFiles(folder, &errors)) {
    engine::Log::Info("Removed the temporary file " + name + " left in " + folder + " by an interrupted write.");
  }
  for (const std::string& error : errors) engine::Log::Warning("Cannot remove a leftover temporary file: " + error);
}

}  // namespace

void GameApp::UseAssetsFolder() const {
  if (!options_.assetsDir.empty()) {
    engine::TextAssets::SetRoot(options_.assetsDir);
  } else if (!std::filesystem::is_directory(engine::TextAssets::Root())) {
    // Started from elsewhere than the checkout: use the assets of the tree it was built from.
    engine::TextAssets::SetRoot(WORDGAME_SOURCE_ASSETS);
  }
}

int GameApp::RunChecks() {
  // The checker prints its own findings; the engine log would repeat each refusal, so its lines
  // are taken in and dropped.
  engine::LogCapture swallowed(true);
  int result = 0;
  // Gathered, then printed through stdio: the program uses no standard C++ streams, whose set-up
  // alone would cost every run half a megabyte.
  std::ostringstream out;
  if (options_.checkAssets) {
    UseAssetsFolder();
    result = std::max(result, Vellum::AssetChecker::CheckAssets(engine::TextAssets::Root(), out));
  }
  if (!options_.checkLevels.empty()) {
    result = std::max(result, Vellum::AssetChecker::CheckLevelFiles(options_.checkLevels, out));
  }
  const std::string text = out.str();
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  return result;
}

int GameApp::Run() {
  if (options_.checkAssets || !options_.checkLevels.empty()) return RunChecks();
  // Outside input is checked before anything runs: a bad replay is a usage error.
  RegisterAdReplayVerbs();
  ReplayScript replay;
  if (!options_.inputFile.empty()) {
    engine::Result<ReplayScript> loaded = ReplayScript::Load(options_.inputFile);
    if (!loaded) {
      std::fprintf(stderr, "wordgame: %s\n%s", loaded.Error().c_str(), UsageText().c_str());
      return 2;
    }
    replay = std::move(loaded).Value();
  }

  // From here on a termination signal ends the run as quitting does; SDL must not take the
  // signals over, as its window subsystem would.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  TerminationSignals signals;

  if (!options_.dataDir.empty()) engine::DataFolder::SetPath(options_.dataDir);
  // Warnings and errors reach a person here also after the start-up switches the log off.
  engine::LogFile logFile(engine::DataFolder::PathOf("wordgame.log"));
  // A player's run differs from every other; a replay on the simulated clock repeats. The log file
  // names the seed, so any run can be repeated with --seed.
  const uint32_t seed = options_.seed          ? *options_.seed
                        : options_.fixedFps > 0 ? engine::Random::DefaultSeed
                                                : engine::Random::EntropySeed();
  engine::Random::InitState(seed);
  logFile.Info("Random seed " + std::to_string(seed) + " (--seed " + std::to_string(seed) + " repeats it)");
  RemoveLeftoverTemporaryFiles();
  UseAssetsFolder();

  std::unique_ptr<DesktopWindow> window;
  std::unique_ptr<engine::SdlRenderer> software;
  if (options_.headless) {
    engine::Canvas::SetScreenPixels(options_.windowWidth, options_.windowHeight);
    if (!options_.screenshots.empty()) {
      software = engine::SdlRenderer::Software(options_.windowWidth, options_.windowHeight);
      if (!software) {
        std::fprintf(stderr, "wordgame: cannot create the software renderer for screenshots\n");
        return 1;
      }
    }
  } else {
    std::string error;
    window = DesktopWindow::Open(kWindowTitle, options_.windowWidth, options_.windowHeight, error);
    if (!window) {
      std::fprintf(stderr, "wordgame: %s (use --headless to run without a display)\n", error.c_str());
      return 1;
    }
  }

  // Sound is heard only at a window, and is set up before any clip is loaded.
  InstallSoundOutput(window != nullptr);

  // Only a player at a window gets a browser; a run without one keeps the pages it was asked for.
  engine::Browser::SetRecordOnly(!window);
  engine::Browser::SetRecorder(nullptr);
  if (!window) {
    auto file = std::make_shared<sdk::JsonLinesFile>("browser.jsonl");
    engine::Browser::SetRecorder(
        [file](const std::string& url) { file->Append({{"call", "open_url"}, {"url", url}}); });
  }

  std::unique_ptr<engine::Clock> clock;
  if (options_.fixedFps > 0) {
    auto simulated = std::make_unique<engine::SimulatedClock>(options_.fixedFps);
    if (options_.wallTimeUtcMicros) simulated->SetWallTime(*options_.wallTimeUtcMicros);
    clock = std::move(simulated);
  } else {
    clock = std::make_unique<engine::RealClock>();
  }
  engine::Engine engine(std::move(clock));
  if (options_.fixedFps <= 0) engine.SetTargetFrameRate(kDefaultFrameRate);
  // While nothing is due, the window's loop sleeps until its next event or until something falls
  // due. SDL's wait does not end on a signal, so a termination signal wakes it with an event.
  engine::Registration signalWake;
  if (window) {
    signalWake = signals.CallOnSignal(&DesktopWindow::Wake);
    engine.SetIdleWait([&window](double seconds) {
      if (!TerminationSignals::Received()) window->WaitForEvent(seconds);
    });
  }

  // First in the frame: a signal that came during the last one ends the run after this one.
  engine::Registration signalHook = engine.AddPhaseHook(engine::FramePhase::Input, [&engine] {
    const int signal = TerminationSignals::Received();
    if (signal == 0 || engine.QuitRequested()) return;
    engine::Log::Warning(std::string(TerminationSignals::Name(signal)) +
                         " received: the run ends as on quitting, and the save is written.");
    engine.Quit();
  });
  engine::Registration pumpHook;
  if (window) pumpHook = engine.AddPhaseHook(engine::FramePhase::Input, [&] { window->PumpEvents(engine); });
  // Replay times are read on the unscaled clock, like the run's limit, so a paused game cannot
  // hold the replay back.
  engine::Registration replayHook = engine.AddPhaseHook(
      engine::FramePhase::Input, [&] { replay.PlayDue(engine::Time::UnscaledElapsed()); },
      [&] { return std::max(0.0, replay.NextTime() - engine::Time::UnscaledElapsed()); });
  engine::EventSystem::Install(engine);
  engine::UiSystem::Install(engine);

  Screenshots screenshots(options_.screenshots);
  engine::Registration renderHook = engine.AddPhaseHook(engine::FramePhase::Render, [&] {
    double now = engine::Time::UnscaledElapsed();
    bool due = screenshots.AnyDue(now);
    if (window) {
      // A presented frame cannot be read back, so the window keeps a copy only when one is due.
      // A frame like the one shown is not drawn again, unless a screenshot needs it.
      window->renderer().SetCaptureFrames(due);
      window->Present(due);
      if (due) screenshots.SaveDue(now, window->renderer());
      window->renderer().SetCaptureFrames(false);
    } else if (due && software) {
      engine::CanvasDrawer::Draw(*software);
      screenshots.SaveDue(now, *software);
    }
  }, [&] { return std::max(0.0, screenshots.NextTime() - engine::Time::UnscaledElapsed()); });

  ScreenPopupHooks hooks;
  engine::Registration hooksSlot = engine::Slot<Tamsk::IScreenPopupHooks>::Register(hooks);

  StartUp({options_.remoteConfig});

  double limit = options_.seconds;
  if (!window && limit < 0) limit = kHeadlessDefaultSeconds;
  engine.Run(limit);
  double endTime = engine::Time::UnscaledElapsed();
  // Closing the window, a termination signal or the time limit: each ends the run as an
  // application pause, then quit.
  engine.Shutdown();
  // The device closes before the window and the video system go.
  engine::AudioSystem::SetBackend(nullptr);
  // The recorder writes into this run's data folder; nothing after the run may use it.
  engine::Browser::SetRecorder(nullptr);
  screenshots.ReportMissed(endTime);
  // A run whose progress could not be kept fails, so a script notices; the log said why.
  const bool saved = !Tamsk::SaveManager::LastWriteFailed() && !engine::Preferences::LastWriteFailed();
  return screenshots.AllSaved() && saved ? 0 : 1;
}

}  // namespace app
