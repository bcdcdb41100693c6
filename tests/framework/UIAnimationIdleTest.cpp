// Tweens and the real clock's loop, which sleeps while nothing is due: a running tween has every
// frame until it ends; a looping one that no one can see (its screen hidden at alpha 0) lets the
// loop sleep, and moves on once the screen shows again.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/RectTransform.h"
#include "framework/UI/UIAnimation.h"
#include "support/IdleLoop.h"

namespace {

using engine::GameObject;
using Tamsk::UIAnimation;

TEST(UIAnimationIdleTest, ARunningTweenHasEveryFrameAndAHiddenLoopNone) {
  testing_support::IdleLoop loop;
  GameObject* screen = engine::CreateUIObject("screen");
  auto* group = screen->AddComponent<engine::CanvasGroup>();
  auto* tile = engine::AsRectTransform(engine::CreateUIObject("tile", screen)->transform());
  UIAnimation* slide = UIAnimation::PositionX(tile, 100, 0.5f);
  slide->Play();
  loop.Engine().Step();
  EXPECT_EQ(loop.Engine().IdleSeconds(), 0);  // it moves
  loop.RunUntil(0.6);
  loop.Engine().Step();
  EXPECT_GT(loop.Engine().IdleSeconds(), 1);  // it ended

  UIAnimation* pulse = UIAnimation::ScaleX(tile, 1.06f, 0.6f);
  pulse->loopType = UIAnimation::LoopType::Reverse;
  pulse->Play();
  loop.Engine().Step();
  EXPECT_EQ(loop.Engine().IdleSeconds(), 0);  // it breathes on a screen in view
  group->alpha = 0;
  loop.Engine().Step();
  EXPECT_GT(loop.Engine().IdleSeconds(), 1);  // behind another screen, no one sees it
  EXPECT_TRUE(pulse->IsPlaying());
  group->alpha = 1;
  loop.Engine().Step();
  EXPECT_EQ(loop.Engine().IdleSeconds(), 0);

  // A looping fade is due even at alpha 0, which may be its own doing.
  UIAnimation* blink = UIAnimation::Alpha(tile->gameObject(), 0, 1, 0.4f);
  blink->loopType = UIAnimation::LoopType::Reverse;
  blink->Play();
  pulse->Stop();
  group->alpha = 0;
  loop.Engine().Step();
  EXPECT_EQ(loop.Engine().IdleSeconds(), 0);
}

}  // namespace
