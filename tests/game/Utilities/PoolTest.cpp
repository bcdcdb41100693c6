// The game's object pool: preloading, reuse of free copies, growth, parents, and copies that
// other code destroyed.
#include <gtest/gtest.h>

#include "engine/ui/canvas/RectTransform.h"
#include "game/Utilities/ObjectPool.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using Vellum::ObjectPool;

RectTransform* Rect(GameObject* o) { return static_cast<RectTransform*>(o->transform()); }

class PoolTest : public testing_support::EngineTest {
 protected:
  PoolTest() {
    board = engine::CreateUIObject("board");
    cell = engine::CreateUIObject("cell");
    Rect(cell)->SetAnchoredPosition({5, 6});
    container = ObjectPool::CreatePoolContainer(board->transform(), "pool_container");
  }
  GameObject* board;
  GameObject* cell;
  engine::Transform* container;
};

TEST_F(PoolTest, FreeCopiesAreReusedInOrderAndThePoolGrows) {
  ObjectPool empty(cell, 0, container);
  EXPECT_TRUE(empty.Objects().empty());
  GameObject* made = empty.GetObject();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->activeSelf());
  EXPECT_EQ(made->parent(), container->gameObject());
  EXPECT_EQ(empty.Objects().size(), 1u);

  ObjectPool pool(cell, 3, container);
  std::vector<GameObject*> copies = pool.Objects();
  ASSERT_EQ(copies.size(), 3u);
  for (GameObject* c : copies) EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(pool.GetObject(), copies[0]);
  EXPECT_EQ(pool.GetObject(), copies[1]);
  EXPECT_EQ(pool.GetObject(), copies[2]);
  pool.ReturnObjectToPool(copies[1]);
  EXPECT_EQ(pool.GetObject(), copies[1]);
  GameObject* fourth = pool.GetObject();
  EXPECT_EQ(pool.Objects().size(), 4u);
  EXPECT_EQ(pool.Objects()[3], fourth);
  // Deactivating a copy by other means frees it too.
  copies[0]->SetActive(false);
  EXPECT_EQ(pool.GetObject(), copies[0]);
}

// However a copy is freed, the next one handed out is the earliest free copy in the order made.
TEST_F(PoolTest, TheEarliestFreeCopyIsHandedOutHoweverCopiesWereFreed) {
  ObjectPool pool(cell, 0, container);
  GameObject* hidden = engine::CreateUIObject("hidden", board);
  hidden->SetActive(false);
  std::vector<GameObject*> out;
  for (int i = 0; i < 6; ++i) out.push_back(pool.GetObject(i == 4 ? hidden->transform() : board->transform()));

  pool.ReturnObjectToPool(out[3]);
  out[1]->SetActive(false);  // by other code, not through the pool
  out[4]->SetActive(false);  // under a switched-off parent: nothing else sees it go
  EXPECT_EQ(pool.GetObject(), out[1]);
  EXPECT_EQ(pool.GetObject(), out[3]);
  EXPECT_EQ(pool.GetObject(), out[4]);
  EXPECT_EQ(pool.Objects().size(), 6u);
  EXPECT_NE(pool.GetObject(), out[5]);  // all out again: a seventh copy
  EXPECT_EQ(pool.Objects().size(), 7u);

  pool.ReturnAllObjectsToPool();
  for (int i = 0; i < 6; ++i) EXPECT_EQ(pool.GetObject(board->transform()), out[static_cast<size_t>(i)]) << i;
}

TEST_F(PoolTest, ParentsChangeButLocalValuesStay) {
  ObjectPool pool(cell, 2, container);
  Rect(board)->SetLocalScale({2, 2});
  GameObject* row = engine::CreateUIObject("row", board);
  RectTransform* got = pool.GetObject<RectTransform>(row->transform());
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->gameObject()->parent(), row);
  EXPECT_EQ(got->anchoredPosition(), (Vector2{5, 6}));
  EXPECT_EQ(got->localScale(), (Vector2{1, 1}));

  got->SetAnchoredPosition({50, 60});
  pool.ReturnAllObjectsToPool();
  for (GameObject* c : pool.Objects()) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->parent(), container->gameObject());
  }
  // What the last user left is not reset.
  EXPECT_EQ(got->anchoredPosition(), (Vector2{50, 60}));
}

TEST_F(PoolTest, CopiesDestroyedByOtherCodeAreSkipped) {
  ObjectPool pool(cell, 2, container);
  std::vector<GameObject*> copies = pool.Objects();
  engine::Destroy(copies[0]);
  // Queued for the end of the frame: not handed out, although it still exists.
  EXPECT_EQ(pool.GetObject(), copies[1]);
  Frames(1);
  EXPECT_EQ(pool.Objects(), std::vector<GameObject*>{copies[1]});

  engine::Destroy(container->gameObject());  // takes the free and the handed-out copy with it
  Frames(1);
  EXPECT_TRUE(pool.Objects().empty());
  pool.ReturnAllObjectsToPool();
  GameObject* fresh = pool.GetObject();
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(fresh->activeSelf());
  EXPECT_EQ(pool.Objects(), std::vector<GameObject*>{fresh});
}

TEST_F(PoolTest, ContainerKeepsItsWorldPlacementUnderAMovedScaledParent) {
  GameObject* parent = engine::CreateUIObject("parent");
  Rect(parent)->SetAnchoredPosition({100, 50});
  Rect(parent)->SetLocalScale({2, 4});
  auto* made = static_cast<RectTransform*>(ObjectPool::CreatePoolContainer(parent->transform(), "coins_pool"));
  EXPECT_EQ(made->gameObject()->name(), "coins_pool");
  EXPECT_EQ(made->gameObject()->parent(), parent);
  EXPECT_TRUE(made->gameObject()->activeSelf());
  EXPECT_NEAR(made->position().x, 0, 1e-3);
  EXPECT_NEAR(made->position().y, 0, 1e-3);
  EXPECT_NEAR(made->localScale().x, 0.5, 1e-6);
  EXPECT_NEAR(made->localScale().y, 0.25, 1e-6);
}

}  // namespace
