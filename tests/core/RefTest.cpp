/*
 * Checks that a Ref turns empty when its target goes away, whether by destroying the entity, the
 * component alone or the whole scene. Destruction takes effect at the end of a frame, so the tests
 * step the harness before they expect an empty Ref.
 */
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"

using namespace duel;

namespace {
struct Marker : Component {
  int value = 7;
};
}  // namespace

TEST(Ref, ReadsAbsentOnceItsTargetIsDestroyed) {
  Harness h;
  h.loadScene([](Scene& s) { s.create("M")->add<Marker>(); });
  Entity* e = h.find("M");
  Ref<Entity> re(e);
  Ref<Marker> rm(e->get<Marker>());
  // A Ref to a component converts to one of its base type and must turn empty along with it.
  Ref<Component> base = rm;
  EXPECT_EQ(rm->value, 7);
  EXPECT_TRUE(base);
  e->destroy();
  h.step();
  EXPECT_FALSE(re);
  EXPECT_FALSE(rm);
  EXPECT_FALSE(base);
  EXPECT_EQ(rm.get(), nullptr);
}

TEST(Ref, DestroyingOnlyTheComponentKeepsTheEntity) {
  Harness h;
  h.loadScene([](Scene& s) { s.create("M")->add<Marker>(); });
  Entity* e = h.find("M");
  Ref<Marker> rm(e->get<Marker>());
  rm->destroy();
  EXPECT_EQ(e->get<Marker>(), nullptr);  // already gone for lookups
  h.step();
  EXPECT_FALSE(rm);
  EXPECT_EQ(h.find("M"), e);
}

TEST(Ref, SceneLoadDestroysEverything) {
  Harness h;
  h.loadScene([](Scene& s) { s.create("M")->add<Marker>(); });
  Ref<Entity> re(h.find("M"));
  h.engine().scenes.add(101, "Other", [](Scene& s) { s.create("N"); });
  h.engine().scenes.load(101);
  EXPECT_TRUE(re);  // deferred to the end of the frame
  h.step();
  EXPECT_FALSE(re);
  EXPECT_EQ(h.engine().scenes.activeName(), "Other");
  EXPECT_NE(h.find("N"), nullptr);
}
