// A test engine on the simulated clock (60 frames a second) with an empty scene, made in a new
// process's state, plus a component that records its lifecycle calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "support/NewProcessTest.h"

namespace testing_support {

class EngineTest : public NewProcessTest {
 protected:
  EngineTest() : engine(std::make_unique<engine::SimulatedClock>(60)) {
    engine::Engine::RegisterScene("Test", [](engine::Scene&) {});
    engine.LoadSceneNow("Test");
  }
  // Shut down while the derived fixture's members still exist: destroy callbacks may use them.
  void TearDown() override { engine.Shutdown(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step();
  }
  engine::Engine engine;
};

// Appends "<name>.<Callback>" to a shared journal.
class Recorder : public engine::Component {
  ENGINE_COMPONENT(Recorder)
 public:
  explicit Recorder(std::vector<std::string>* journal = nullptr, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}
  Recorder(const Recorder&) = default;

  std::string Tag() const { return tag_.empty() ? name() : tag_; }
  std::function<void(Recorder&)> onAwake, onUpdate, onEnable;

 protected:
  void Note(const char* what) {
    if (journal_) journal_->push_back(Tag() + "." + what);
  }
  void Awake() override {
    Note("Awake");
    if (onAwake) onAwake(*this);
  }
  void OnEnable() override {
    Note("OnEnable");
    if (onEnable) onEnable(*this);
  }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

 private:
  std::vector<std::string>* journal_;
  std::string tag_;
};

}  // namespace testing_support
