// A stand-in "Main_Grid" scene built in code until the game's screens exist: a background, a
// title, a button named demoButton that changes the title, and a clipped list of 30 rows.
#pragma once

namespace engine {
class Scene;
}

namespace app {

class DemoScene {
 public:
  static constexpr const char* Name = "Main_Grid";
  static void Register();
  static void Build(engine::Scene& scene);
};

}  // namespace app
