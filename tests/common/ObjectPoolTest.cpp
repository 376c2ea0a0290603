/*
 * Checks how pooled copies are made, handed out, taken back and destroyed, with the scene clock
 * deciding when timed copies return. The controller builds its pool in its first enabled frame and
 * again when it is re-enabled, so its settings must be in place before that. Tests hold copies
 * through Ref, which turns empty once the object is destroyed; this separates a copy that is kept
 * inactive from one that is gone. The last test covers the registry that allows one pool manager
 * per scene.
 */
#include <string>

#include "common/pool/ObjectPoolController.h"
#include "common/pool/ObjectPoolManager.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;
using duel::testing::expectNear;
using duel::testing::logLinesWith;

namespace {

// A scene with one pool of pop-ups. The template is a recipe that names its
// copy and counts how many copies were ever made.
class PoolTest : public CommonTest {
 protected:
  // The settings are written while the scene is built, before the step that creates the pool.
  // Changed after it, maxCount would come too late for the pool already made.
  void start(int maxCount = 4, float timeToDespawn = 0.5f, bool collectionChecks = true) {
    build([=, this](Scene& s) {
      pool = s.create("Pool")->add<ObjectPoolController>();
      pool->poolObjectTypePrefab = [this](Entity& e) {
        e.name = "PopUp";
        e.add<PoolObjectType>();
        ++made;
      };
      pool->maxCount = maxCount;
      pool->timeToDespawn = timeToDespawn;
      pool->collectionChecks = collectionChecks;
    });
    h.step();
  }
  // The empty reference is tested first, so a destroyed copy counts as not out and is never read.
  static bool isOut(const Ref<PoolObjectType>& p) { return p && p->entity().activeSelf(); }
  std::size_t copiesInScene() { return h.scene().findAll("PopUp").size(); }

  ObjectPoolController* pool = nullptr;
  int made = 0;
};

TEST_F(PoolTest, ASpawnedCopyComesBackAfterItsTimeAndIsThenReused) {
  start();
  Ref<PoolObjectType> first(pool->Spawn({1.f, 2.f, 0.f}));
  ASSERT_TRUE(first);
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(isOut(first));
  EXPECT_EQ(first->poolController.get(), pool);
  expectNear(first->transform().position(), {1.f, 2.f, 0.f});

  h.run(0.5f);
  EXPECT_FALSE(isOut(first));
  EXPECT_EQ(pool->keptCount(), 1);

  Ref<PoolObjectType> second(pool->Spawn({-1.f, 0.f, 0.f}));
  EXPECT_EQ(second.get(), first.get()) << "the kept copy is handed out again";
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(isOut(second));
  expectNear(second->transform().position(), {-1.f, 0.f, 0.f});
}

TEST_F(PoolTest, AFullPoolDestroysWhatItCannotKeep) {
  start(/*maxCount=*/2);
  Ref<PoolObjectType> copies[3];
  for (auto& c : copies) c = Ref<PoolObjectType>(pool->Spawn());
  EXPECT_EQ(made, 3);
  // Released in spawn order: the first two fill the two places and the third finds none.
  for (auto& c : copies) pool->Despawn(c.get());
  h.step();
  EXPECT_EQ(pool->keptCount(), 2);
  EXPECT_EQ(copiesInScene(), 2u);
  EXPECT_TRUE(copies[0] && copies[1]);
  EXPECT_FALSE(copies[2]) << "the third one is destroyed";
}

TEST_F(PoolTest, EachCopyLeavesTimeToDespawnAfterItsOwnSpawn) {
  start(4, /*timeToDespawn=*/0.5f);
  double t0 = now();
  Ref<PoolObjectType> a(pool->Spawn({0.f, 0.f, 0.f}));
  runTo(t0 + 0.1);
  Ref<PoolObjectType> b(pool->Spawn({0.f, 1.f, 0.f}));
  ASSERT_NE(a.get(), b.get());

  // −1 means not back yet, so only the first frame in which a copy is gone gets recorded. With
  // spawns at 0 and 0.1 s the returns are due at 0.5 and 0.6 s, and a timer shared by both would
  // break the difference of 0.1.
  double backA = -1, backB = -1;
  while (now() < t0 + 1.0) {
    h.step();
    if (backA < 0 && !isOut(a)) backA = now();
    if (backB < 0 && !isOut(b)) backB = now();
  }
  EXPECT_NEAR(backA - t0, 0.5, 1e-3);
  EXPECT_NEAR(backB - backA, 0.1, 1e-3);
}

TEST_F(PoolTest, ACopyFromPlainSpawnStaysOutUntilDespawned) {
  start();
  Ref<PoolObjectType> copy(pool->Spawn());
  EXPECT_LE(glm::length(copy->transform().position()), 2.f + 1e-5f);
  // Ten times the 0.5 s despawn time: a spawn without a position starts no timer, so its caller
  // has to give the copy back.
  h.run(5.f);
  EXPECT_TRUE(isOut(copy));
  copy->Despawn();
  EXPECT_FALSE(isOut(copy));
}

TEST_F(PoolTest, ACopyReleasedEarlyIsNotReleasedAgainByItsOldTimer) {
  start(4, /*timeToDespawn=*/1.f);
  Ref<PoolObjectType> copy(pool->Spawn({0.f, 0.f, 0.f}));
  h.run(0.2f);
  copy->Despawn();  // wired in a scene: the pop-up's animation ended early
  h.run(0.1f);
  // The same copy goes out again at 0.3 s. Its first timer would fire at 1.0 s and the second is
  // due at 1.3 s, so the checks at 1.1 and 1.35 s tell the two apart.
  ASSERT_EQ(pool->Spawn({0.f, 0.f, 0.f}), copy.get());
  runTo(1.1);  // the first timer would have ended here
  EXPECT_TRUE(isOut(copy));
  runTo(1.35);
  EXPECT_FALSE(isOut(copy));
}

TEST_F(PoolTest, ReleasingTwiceIsRefusedOrHarmless) {
  for (bool checks : {true, false}) {
    SCOPED_TRACE(checks ? "with collection checks" : "without collection checks");
    made = 0;
    start(4, 1.f, checks);
    PoolObjectType* copy = pool->Spawn();
    pool->Despawn(copy);
    // With checks the second release throws; without them it is ignored. Either way the copy may
    // be stored once only, or two later spawns would share it.
    if (checks) {
      EXPECT_THROW(pool->Despawn(copy), PoolDoubleReleaseError);
    } else {
      pool->Despawn(copy);
    }
    EXPECT_EQ(pool->keptCount(), 1) << "kept only once";
    EXPECT_NE(pool->Spawn(), pool->Spawn()) << "never handed out to two callers";
  }
}

TEST_F(PoolTest, ReEnablingBuildsAFreshEmptyPool) {
  start();
  Ref<PoolObjectType> old(pool->Spawn());
  pool->Despawn(old.get());
  pool->setEnabled(false);
  pool->setEnabled(true);
  EXPECT_EQ(pool->keptCount(), 0);

  // The rebuilt pool knows nothing of the old copy, so it makes a second one, and the old copy
  // stays behind inactive.
  Ref<PoolObjectType> fresh(pool->Spawn({0.f, 0.f, 0.f}));
  EXPECT_NE(fresh.get(), old.get());
  EXPECT_EQ(made, 2);
  EXPECT_TRUE(old) << "the old pool's copy stays in the scene";
  EXPECT_FALSE(isOut(old));
}

TEST_F(PoolTest, UsingThePoolBeforeItIsBuiltThrows) {
  // Before its first frame the controller has no pool yet; with a maxCount
  // of 0 it never gets one.
  struct Case {
    const char* what;
    int maxCount;
    bool firstFrame;
  };
  for (const Case& c :
       {Case{"before the first frame", 4, false}, Case{"maxCount 0", 0, true}, Case{"maxCount -3", -3, true}}) {
    SCOPED_TRACE(c.what);
    build([&](Scene& s) {
      pool = s.create("Pool")->add<ObjectPoolController>();
      pool->poolObjectTypePrefab = [](Entity& e) { e.add<PoolObjectType>(); };
      pool->maxCount = c.maxCount;
    });
    if (c.firstFrame) h.step();
    // The plus sign turns each lambda into a plain function pointer. Lambdas have distinct types,
    // and the braced list needs a single one.
    for (auto use :
         {+[](ObjectPoolController& p) {
            p.Spawn({0.f, 0.f, 0.f});
          },
          +[](ObjectPoolController& p) { p.Spawn(); }, +[](ObjectPoolController& p) { p.Despawn(nullptr); }}) {
      try {
        use(*pool);
        ADD_FAILURE() << "no error";
      } catch (const PoolNotReadyError& e) {
        EXPECT_STREQ(e.what(), "You need to call InitPool before using it.");
      }
    }
    EXPECT_EQ(h.scene().findComponents<PoolObjectType>().size(), 0u) << "nothing was handed out";
  }
  // Two lines, not three: the first case has a valid maxCount and merely lacks its first frame,
  // while 0 and −3 are each refused once.
  EXPECT_EQ(logLinesWith("a pool must keep at least 1 object"), 2u);
}

TEST_F(PoolTest, ACopyWhosePoolWasRefusedMeanwhileIsDestroyedWhenItsTimeIsUp) {
  start(4, 0.5f);
  Ref<PoolObjectType> copy(pool->Spawn({0.f, 0.f, 0.f}));
  // The copy is still out when its pool is replaced by none. Its 0.5 s timer runs on and ends with
  // no pool to return to, so the copy must be destroyed rather than left in the scene.
  pool->maxCount = 0;
  pool->setEnabled(false);
  pool->setEnabled(true);
  h.run(0.6f);
  EXPECT_FALSE(copy);
  EXPECT_EQ(logLinesWith("The copy is destroyed instead."), 1u);
}

TEST_F(PoolTest, ATemplateWithoutTheMarkStillGivesMarkedCopies) {
  build([this](Scene& s) {
    pool = s.create("Pool")->add<ObjectPoolController>();
    // The recipe adds no PoolObjectType, so the controller has to add it, or Spawn would have
    // nothing to return.
    pool->poolObjectTypePrefab = [](Entity& e) { e.name = "PopUp"; };
  });
  h.step();
  PoolObjectType* copy = pool->Spawn({0.f, 0.f, 0.f});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->entity().name, "PopUp");
}

TEST_F(CommonTest, ASecondPoolManagerRemovesItselfAndTheNextSceneRegistersAfresh) {
  ObjectPoolManager *first = nullptr, *second = nullptr;
  build([&](Scene& s) {
    first = s.create("Pops")->add<ObjectPoolManager>();
    second = s.create("MorePops")->add<ObjectPoolManager>();
  });
  // Taken before the step, while the second manager still exists; afterwards its pointer could not
  // be used to ask. The empty reference shows that the whole object went, not just the component.
  Ref<Entity> secondObject(&second->entity());
  h.step();
  EXPECT_EQ(ObjectPoolManager::inst.get(), first);
  EXPECT_FALSE(secondObject);

  ObjectPoolManager* next = nullptr;
  h.loadScene(
      [&](Scene& s) {
        EXPECT_FALSE(ObjectPoolManager::inst) << "the unloaded scene's registry counts as absent";
        next = s.create("Pops")->add<ObjectPoolManager>();
      },
      101);
  // No frame has run in the new scene, so registering cannot wait for the first one.
  EXPECT_EQ(ObjectPoolManager::inst.get(), next);
}

}  // namespace
