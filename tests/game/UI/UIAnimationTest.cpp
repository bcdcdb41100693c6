// The game's tween type: it runs as the framework's does, yet neither finds nor removes the
// other's tweens on an element.
#include <gtest/gtest.h>

#include "engine/ui/canvas/RectTransform.h"
#include "framework/UI/UIAnimation.h"
#include "game/UI/UIAnimation.h"
#include "support/EngineFixture.h"

namespace {

using engine::RectTransform;
using FrameworkTween = Tamsk::UIAnimation;
using GameTween = Vellum::UIAnimation;

class GameTweenTest : public testing_support::EngineTest {
 protected:
  static RectTransform* Element() {
    auto* rt = dynamic_cast<RectTransform*>(engine::CreateUIObject("element")->transform());
    rt->SetAnchoredPosition({0, 0});
    return rt;
  }
  static float X(RectTransform* rt) { return rt->anchoredPosition().x; }
};

TEST_F(GameTweenTest, GameCopyBehavesAlikeAndIsSeparate) {
  RectTransform* rt = Element();
  engine::Ref<GameTween> game = GameTween::PositionX(rt, 0, 200, 1);
  FrameworkTween* framework = FrameworkTween::PositionX(rt, 0, 100, 1);  // not the game's, which comes first
  EXPECT_NE(static_cast<void*>(framework), static_cast<void*>(game.Get()));
  EXPECT_EQ(FrameworkTween::GetAnimation(rt->gameObject(), FrameworkTween::Type::PositionX), framework);
  EXPECT_EQ(GameTween::GetAnimation(rt->gameObject(), GameTween::Type::PositionX), game.Get());

  game->style = GameTween::Style::EaseOut;
  game->Play();
  Frames(30);
  EXPECT_NEAR(X(rt), 200 * 0.875f, 1e-3);
  FrameworkTween::DestroyAllAnimations(rt->gameObject());  // removes only the framework's tween
  EXPECT_FALSE(game->IsDestroyed());
  Frames(30);
  EXPECT_FLOAT_EQ(X(rt), 200);
  EXPECT_FALSE(game);
}

}  // namespace
