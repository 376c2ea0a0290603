#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/Harness.h"

using namespace duel;

namespace {

// Writes every hook it receives into one shared journal.
struct Journal : Component {
  std::vector<std::string>* out;
  std::string tag;
  Journal(std::vector<std::string>* o, std::string t) : out(o), tag(std::move(t)) {}
  void note(const std::string& what) { out->push_back(tag + ":" + what); }
  void onCreated() override { note("created"); }
  void onEnabled() override { note("enabled"); }
  void onFirstFrame() override { note("first"); }
  void onPhysicsStep() override { note("step"); }
  void onFrame() override {
    note("frame");
    if (tag == "a" && !sequenceStarted) {
      sequenceStarted = true;
      runSequence(seq());
      callLater("Later", 0.f, [this] { note("call"); });
    }
  }
  void onAfterFrame() override { note("after"); }
  void onDisabled() override { note("disabled"); }
  void onDestroyed() override { note("destroyed"); }
  Sequence seq() {
    note("seq0");
    co_await nextFrame();
    note("seq1");
  }
  bool sequenceStarted = false;
};

}  // namespace

TEST(Frame, HooksRunInTheDocumentedOrder) {
  std::vector<std::string> j;  // outlives the harness, whose unload still writes to it
  Harness h;
  h.loadScene([&](Scene& s) { s.create("A")->add<Journal>(&j, "a"); });
  EXPECT_EQ(j, (std::vector<std::string>{"a:created", "a:enabled"}));
  j.clear();
  h.stepFrame(0.f);  // the scene's first frame: no time passes, no fixed step
  EXPECT_EQ(j, (std::vector<std::string>{"a:first", "a:frame", "a:seq0", "a:after"}));
  j.clear();
  h.stepFrame(0.02f);
  EXPECT_EQ(j, (std::vector<std::string>{"a:step", "a:frame", "a:seq1", "a:call", "a:after"}));
}

TEST(Frame, HitchIsClampedToAThirdOfASecond) {
  std::vector<std::string> j;  // outlives the harness, whose unload still writes to it
  Harness h;
  h.loadScene([&](Scene& s) { s.create("B")->add<Journal>(&j, "b"); });
  h.step();
  double before = h.gameClock().sceneTime;
  j.clear();
  h.stepFrame(1.0f);
  EXPECT_NEAR(h.gameClock().frameTime, 1.f / 3.f, 1e-6);
  EXPECT_NEAR(h.gameClock().sceneTime - before, 1.0 / 3.0, 1e-6);
  EXPECT_EQ(std::count(j.begin(), j.end(), "b:step"), 16);  // 0.333 s of 0.02 s steps
}

TEST(Frame, DestroyIsDeferredToTheEndOfTheFrame) {
  std::vector<std::string> j;  // outlives the harness, whose unload still writes to it
  Harness h;
  Entity* parent = nullptr;
  h.loadScene([&](Scene& s) {
    parent = s.create("P");
    parent->add<Journal>(&j, "p");
    s.create("C", parent)->add<Journal>(&j, "c");
  });
  h.step();
  Ref<Entity> p(parent), child(h.find("C"));
  parent->destroy();
  EXPECT_TRUE(p);  // still there until the frame ends
  j.clear();
  h.step();
  EXPECT_FALSE(p);
  EXPECT_FALSE(child);
  EXPECT_EQ(h.find("C"), nullptr);
  EXPECT_NE(std::find(j.begin(), j.end(), "c:destroyed"), j.end());
  EXPECT_NE(std::find(j.begin(), j.end(), "p:disabled"), j.end());
}

TEST(Frame, DeactivatingAParentDisablesTheChildrenOnce) {
  std::vector<std::string> j;  // outlives the harness, whose unload still writes to it
  Harness h;
  Entity *parent = nullptr, *child = nullptr;
  h.loadScene([&](Scene& s) {
    parent = s.create("P");
    child = s.create("C", parent);
    child->add<Journal>(&j, "c");
  });
  h.step();
  j.clear();
  child->setActive(false);
  parent->setActive(false);
  child->setActive(true);  // still inactive in the hierarchy
  EXPECT_EQ(j, (std::vector<std::string>{"c:disabled"}));
  parent->setActive(true);
  EXPECT_EQ(j.back(), "c:enabled");
  EXPECT_TRUE(child->activeInHierarchy());
}

TEST(Frame, DelayedDestroyWaitsInGameTime) {
  Harness h;
  h.loadScene([&](Scene& s) { s.create("X")->destroy(0.5f); });
  Ref<Entity> x(h.find("X"));
  h.step();
  h.run(0.45f);
  EXPECT_TRUE(x);
  h.run(0.1f);
  EXPECT_FALSE(x);
}
