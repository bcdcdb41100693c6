// Layout of "Splash" in the 1080x1920 reference units: the title and a turning ring of letter
// tiles over the home screen's forest, so the home screen fades in on the same picture.
#include "app/scenes/SplashScene.h"

#include <cmath>
#include <numbers>
#include <string>

#include "app/ProjectInstaller.h"
#include "app/Splash.h"
#include "app/SplashInstaller.h"
#include "engine/core/DiContainer.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/graphics/Pictures.h"
#include "framework/UI/UIAnimation.h"
#include "game/UI/UiKit.h"
#include "services/SafeArea.h"

namespace app {
namespace {

using engine::Color;
using engine::GameObject;
using Vellum::UiKit;

constexpr const char* kBackground = "backgrounds/forest.png";
constexpr float kRingTurnSeconds = 2.4f;

// The home screen's wheel, its letter tiles turning round it as the loading sign.
void LetterRing(GameObject* parent, float y) {
  constexpr float kDiameter = 560, kTile = 104, kInset = 40;
  const std::string letters = "WORDWHEL";
  GameObject* wheel = UiKit::Centred("wheel", parent, 0, y, kDiameter, kDiameter);
  UiKit::Circle(UiKit::Centred("shadow", wheel, 0, -16, kDiameter + 8, kDiameter + 8), UiKit::Shadow());
  UiKit::Circle(UiKit::Stretched("disc", wheel), UiKit::Cream().WithAlpha(0.92f));
  GameObject* ring = UiKit::Stretched("loadingRing", wheel, kInset, kInset, kInset, kInset);
  constexpr float kRing = kDiameter - 2 * kInset;
  for (size_t i = 0; i < letters.size(); ++i) {
    const double angle = std::numbers::pi / 2 - 2 * std::numbers::pi * static_cast<double>(i) / letters.size();
    const float x = static_cast<float>((kRing - kTile) / 2 * std::cos(angle));
    const float ty = static_cast<float>((kRing - kTile) / 2 * std::sin(angle));
    GameObject* tile = UiKit::Centred("loadingTile", ring, x, ty, kTile, kTile);
    UiKit::Circle(UiKit::Centred("shadow", tile, 0, -5, kTile, kTile), UiKit::Shadow());
    // The tiles fade behind the leading one, so the turn reads as motion.
    const float alpha = 1.0f - 0.11f * static_cast<float>(i);
    UiKit::Circle(UiKit::Stretched("face", tile), (i == 0 ? UiKit::Amber() : UiKit::Cream()).WithAlpha(alpha));
    UiKit::Label("letterText", tile, std::string(1, letters[i]), 54, i == 0 ? Color::White() : UiKit::LeafDark());
  }
  auto* turn = ring->AddComponent<Tamsk::UIAnimation>();
  turn->type = Tamsk::UIAnimation::Type::RotationZ;
  turn->fromValue = 0;
  turn->toValue = 360;  // counter-clockwise: the faded tiles trail
  turn->duration = kRingTurnSeconds;
  turn->loopType = Tamsk::UIAnimation::LoopType::Repeat;
  turn->playOnStart = true;
}

}  // namespace

void BuildSplashScene(engine::Scene&) {
  GameObject* context = GameObject::Create("SceneContext");
  context->AddComponent<engine::SceneContext>();
  context->AddComponent<ProjectInstaller>();
  context->AddComponent<SplashInstaller>();
  GameObject::Create("Splash")->AddComponent<Splash>();

  GameObject* canvas = engine::CreateCanvas("Canvas");
  GameObject* background = UiKit::Stretched("backgroundImage", canvas);
  engine::Image* picture = UiKit::Fill(background, Color::White());
  picture->sprite = engine::Pictures::Get(kBackground);
  if (!picture->sprite) picture->SetColor(UiKit::Leaf());

  GameObject* content = UiKit::Stretched("content", canvas);
  content->AddComponent<UI::Utils::SafeArea>();
  // Where the home screen has them, so it fades in over the same picture.
  UiKit::Title(UiKit::TopCentred("title", content, 0, 300, 1000, 170), "WORD WHEEL", 120, Color::White());
  GameObject* tagline = UiKit::TopCentred("tagline", content, 0, 470, 1000, 70);
  UiKit::Label("taglineText", tagline, "Swipe the letters, find the words", 46, UiKit::LeafDark(), false);
  LetterRing(content, 60);
  GameObject* loading = UiKit::BottomCentred("loading", content, 0, 480, 800, 80);
  UiKit::Label("loadingText", loading, "Loading\u2026", 48, UiKit::Cream(), false);
}

}  // namespace app
