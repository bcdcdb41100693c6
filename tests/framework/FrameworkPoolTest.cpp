// The framework's pool (markers, the two ways of hiding free copies, giving back by object) and
// the periodic spawner built on it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/input/InputFixture.h"
#include "engine/ui/widgets/Button.h"
#include "framework/UI/ObjectSpawner.h"
#include "framework/UI/SpawnObject.h"
#include "framework/UI/UIAnimation.h"
#include "framework/Utilities/ObjectPool.h"

namespace {

using engine::GameObject;
using engine::LogLevel;
using Tamsk::ObjectPool;
using Tamsk::PoolObject;
using Behaviour = Tamsk::ObjectPool::PoolBehaviour;

// Copies in these tests are made from one 200x200 tile, either by a pool the test builds itself or
// by a spawner placed on holder. Both boxes hang under canvas, so the hit tests can reach a copy
// that sits on holder.
class FrameworkPoolTest : public input_test::InputTest {
 protected:
  FrameworkPoolTest() {
    // Templates kept in the scene, under an inactive parent.
    GameObject* templates = Box("templates", canvas, 0, 0, 10, 10, false);
    // While the parent is inactive the template itself cannot be hit. The hit tests depend on
    // that, because a copy answers to the same name, "tile".
    templates->SetActive(false);
    tile = Box("tile", templates, 0, 0, 200, 200);
    holder = Box("holder", canvas, 0, 0, 1080, 1920, false);
  }
  // The marker is read without a null check, so pass an object that a pool made.
  static bool IsFree(GameObject* copy) { return copy->GetComponent<PoolObject>()->isInPool; }

  GameObject* tile;
  GameObject* holder;
  engine::LogCapture log;
};

// Three copies are made up front, then taken until the pool runs dry and has to make more. The
// sizes build on each other (3, 4, 5), so a step added in between shifts the later expectations.
TEST_F(FrameworkPoolTest, FreeCopiesAreDeactivatedAndTakenInTheOrderMade) {
  engine::Transform* container = ObjectPool::CreatePoolContainer(holder->transform(), "pool_container");
  EXPECT_FALSE(container->gameObject()->activeSelf());
  ObjectPool pool(tile, 3, container, Behaviour::SetActive);
  std::vector<GameObject*> copies = pool.Objects();
  ASSERT_EQ(copies.size(), 3u);
  for (GameObject* c : copies) {
    EXPECT_FALSE(c->activeSelf());
    EXPECT_EQ(c->parent(), container->gameObject());
    EXPECT_TRUE(IsFree(c));
  }

  // Starts as true so that the check below passes when the call really writes false.
  bool instantiated = true;
  EXPECT_EQ(pool.GetObject(instantiated), copies[0]);
  EXPECT_FALSE(instantiated);
  EXPECT_TRUE(copies[0]->activeSelf());
  EXPECT_FALSE(IsFree(copies[0]));
  EXPECT_EQ(copies[0]->parent(), container->gameObject());  // no parent given: it stays there
  EXPECT_EQ(pool.GetObject(holder->transform(), instantiated), copies[1]);
  EXPECT_EQ(copies[1]->parent(), holder);
  // Takes the third and last free copy, which forces the next call to make a fourth.
  pool.GetObject();
  GameObject* fourth = pool.GetObject(instantiated);
  EXPECT_TRUE(instantiated);
  EXPECT_EQ(pool.Objects().size(), 4u);
  EXPECT_EQ(pool.Objects()[3], fourth);

  ObjectPool::ReturnObjectToPool(copies[1]);
  ObjectPool::ReturnObjectToPool(copies[1]);  // again: harmless
  EXPECT_EQ(copies[1]->parent(), container->gameObject());
  // copies[1] is the one free copy at this point, so the typed overload has to find it again
  // rather than make another.
  EXPECT_EQ(pool.GetObject<engine::Image>(holder->transform(), instantiated), copies[1]->GetComponent<engine::Image>());
  EXPECT_FALSE(instantiated);
  // All four copies are out, so this call makes a fifth before it looks for the Button. The null
  // result therefore still raises the size to 5.
  EXPECT_EQ(pool.GetObject<engine::Button>(), nullptr);  // the copy has none; it is still taken
  EXPECT_EQ(pool.Objects().size(), 5u);

  pool.ReturnAllObjectsToPool();
  for (GameObject* c : pool.Objects()) EXPECT_TRUE(IsFree(c));
  pool.DestroyAllObjects();
  EXPECT_TRUE(pool.Objects().empty());
}

TEST_F(FrameworkPoolTest, CanvasGroupCopiesStayActiveButHiddenAndUntouchable) {
  // The container is holder, which is active; under an inactive one the copy could not be active
  // in the hierarchy.
  ObjectPool pool(tile, 1, holder->transform(), Behaviour::CanvasGroup);
  GameObject* copy = pool.Objects()[0];
  auto* group = copy->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable);
  EXPECT_NE(HitName(100, 100), "tile");  // the free copy lies over the point, yet takes no tap

  EXPECT_EQ(pool.GetObject(), copy);
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  EXPECT_EQ(HitName(100, 100), "tile");
}

TEST_F(FrameworkPoolTest, CopiesGoBackToThePoolThatMadeThem) {
  GameObject* other = Box("other", canvas, 0, 0, 10, 10, false);
  // Both pools copy the same tile, so the template cannot tell their copies apart. The containers
  // differ, holder and other, to show which pool took the copy back.
  ObjectPool first(tile, 0, holder->transform(), Behaviour::SetActive);
  ObjectPool second(tile, 0, other->transform(), Behaviour::SetActive);
  // Taken onto canvas, which is neither pool's container, so the return has to move it.
  GameObject* fromSecond = second.GetObject(canvas->transform());
  ObjectPool::ReturnObjectToPool(fromSecond);
  EXPECT_EQ(fromSecond->parent(), other);
  EXPECT_FALSE(fromSecond->activeSelf());
  EXPECT_TRUE(first.Objects().empty());

  // Objects of no pool, or of a pool that is gone, are left where they are.
  ObjectPool::ReturnObjectToPool(tile);
  GameObject* orphan = nullptr;
  {
    ObjectPool gone(tile, 0, holder->transform(), Behaviour::SetActive);
    // With canvas as its parent the copy outlives the pool, which ends with this block.
    orphan = gone.GetObject(canvas->transform());
  }
  ObjectPool::ReturnObjectToPool(orphan);
  EXPECT_EQ(orphan->parent(), canvas);
  EXPECT_TRUE(orphan->activeSelf());
  // One warning is for the template and one for the orphan: a copy bears the template's name, so
  // both texts match.
  EXPECT_EQ(log.Count(LogLevel::Warning, "[ObjectPool] ReturnToPool: object \"tile\""), 2);

  // A copy that other code destroyed is never handed out again.
  GameObject* taken = first.GetObject();
  // The copy is free when it is destroyed, so its marker alone would still offer it to the next
  // call.
  ObjectPool::ReturnObjectToPool(taken);
  engine::Destroy(taken);
  EXPECT_NE(first.GetObject(), taken);
  Frames(1);
  EXPECT_EQ(first.Objects().size(), 1u);
}

// Counts its spawns.
class Spark : public Tamsk::SpawnObject {
  ENGINE_COMPONENT(Spark)
 public:
  Spark() = default;
  void Spawned() override { ++spawned; }
  int spawned = 0;
};

TEST_F(FrameworkPoolTest, SpawnerSpawnsOnItsFirstFrameThenAtItsRate) {
  // The component goes on the template before the pool exists, so that the copies carry it.
  Spark* spark = tile->AddComponent<Spark>();
  auto* spawner = holder->AddComponent<Tamsk::ObjectSpawner>();
  spawner->spawnObjectPrefab = spark;
  // Used as the seconds between two spawns: 2 is 120 frames at 60 a second.
  spawner->spawnRate = 2;

  Frames(1);
  ASSERT_NE(spawner->SpawnObjectPool(), nullptr);
  ASSERT_EQ(spawner->SpawnObjectPool()->Objects().size(), 1u);
  GameObject* first = spawner->SpawnObjectPool()->Objects()[0];
  EXPECT_EQ(first->parent(), holder);  // copies stay under the spawner
  EXPECT_EQ(first->GetComponent<Spark>()->spawned, 1);

  Frames(119);  // 2 s of frame time since the first spawn come with the 121st frame
  EXPECT_EQ(spawner->SpawnObjectPool()->Objects().size(), 1u);
  Frames(1);
  EXPECT_EQ(spawner->SpawnObjectPool()->Objects().size(), 2u);

  // A spawned object gives itself back: the next spawn reuses it.
  first->GetComponent<Spark>()->Die();
  // An alpha of 0 shows that the spawner's pool hides its copies by canvas group.
  EXPECT_EQ(first->GetComponent<engine::CanvasGroup>()->alpha, 0);
  // Frame 241, two seconds after the second spawn. The second copy is still out, so the free first
  // one is taken and the size stays 2.
  Frames(120);
  EXPECT_EQ(spawner->SpawnObjectPool()->Objects().size(), 2u);
  EXPECT_EQ(first->GetComponent<Spark>()->spawned, 2);
}

TEST_F(FrameworkPoolTest, SpawnedObjectsFadeInAndFadeOutBackToThePool) {
  tile->AddComponent<Spark>();
  ObjectPool pool(tile, 0, holder->transform(), Behaviour::CanvasGroup);
  auto* spark = pool.GetObject<Spark>();
  auto* group = spark->GetComponent<engine::CanvasGroup>();
  // Taking the copy had set its alpha to 1; the fade drops it to 0 at once, before a frame has
  // run.
  spark->FadeIn(0.5f);
  EXPECT_EQ(group->alpha, 0);
  Frames(15);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  Frames(15);
  EXPECT_EQ(group->alpha, 1);

  spark->FadeOut(0.5f);
  // One frame short of the 30 that 0.5 s takes: the copy must not go back before the fade is over.
  Frames(29);
  EXPECT_FALSE(spark->GetComponent<PoolObject>()->isInPool);
  Frames(1);
  EXPECT_TRUE(spark->GetComponent<PoolObject>()->isInPool);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_EQ(pool.GetObject<Spark>(), spark);
}

}  // namespace
