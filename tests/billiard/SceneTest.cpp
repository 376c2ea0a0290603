// The scene on every screen shape, and its place in the catalogue.
#include "BilliardFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using duel::testing::BilliardFixture;

namespace {

struct BilliardScreens : BilliardFixture {
  // The screen box (x, y, w, h) of a world rectangle through the main camera.
  Vec4 screenBox(const WorldRect& r) {
    // The width and height below come out positive only while screen x and y grow the same way as
    // world x and y.
    Vec2 a = h.worldToScreen(Vec3(r.min, 0.f)), b = h.worldToScreen(Vec3(r.max, 0.f));
    return {a.x, a.y, b.x - a.x, b.y - a.y};
  }
  // Here z and w are width and height. The comparisons are strict, so boxes that merely touch
  // don't overlap: one from x 0 to 100 and one starting at 100 fail 100 < 100.
  static bool overlap(Vec4 a, Vec4 b) {
    return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w;
  }
};

}  // namespace

TEST_F(BilliardScreens, TheWholeTableShowsAndNothingCoversItOnEveryScreenShape) {
  for (const duel::testing::ScreenShape& shape : duel::testing::kScreenShapes) {
    SCOPED_TRACE(shape.name);
    const Vec2 screen = shape.size;
    start(true, 1, screen);
    toPlay();
    // The table's box depends on the zoom, so the camera must be at its resting view before
    // anything is measured.
    ASSERT_NEAR(Camera::main(h.scene())->size, BilliardCue::kRestViewSize, 1e-3f);
    const Vec4 table = screenBox(h.find("Table")->get<SpriteRenderer>()->worldBounds());
    EXPECT_GE(table.x, 0.f);
    EXPECT_GE(table.y, 0.f);
    EXPECT_LE(table.x + table.z, screen.x);
    EXPECT_LE(table.y + table.w, screen.y);
    for (const char* name : {"RedPointsTxt", "BluePointsTxt", "BackButton"}) {
      Entity* e = h.find(name);
      // Stops here on a missing element, since the next line dereferences it.
      ASSERT_NE(e, nullptr) << name;
      EXPECT_FALSE(overlap(table, e->get<RectLayout>()->screenRect())) << name;
    }
  }
}

TEST_F(BilliardScreens, AStrangeScreenStillPlays) {
  for (Vec2 screen : {Vec2(2400.f, 300.f), Vec2(120.f, 1900.f)}) {
    start(true, 1, screen);
    toPlay();
    // Pulled down, the ball goes up into the rack. Blue is next only if this break pots no red
    // ball, which would keep red's turn.
    pullAndRelease({0.f, -1.f});
    EXPECT_TRUE(settle());
    EXPECT_EQ(turns->billiardTurn, BilliardTurn::BlueTurn);
  }
}

TEST(BilliardCatalogue, RegisteredWithItsPictures) {
  const GameEntry* game = GameRegistry::find("Billiard");
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(game->buildIndex, GameRegistry::buildIndexOf("Billiard"));
  EXPECT_EQ(game->group, "sports");
  CatalogueArt art = game->makeArt();
  for (const Sprite* s : {&art.button, &art.title, &art.info, &art.background}) EXPECT_TRUE(s->valid());
  // Accepts widths from 350 to 450 pixels.
  EXPECT_NEAR(art.button.pixelSize().x, 400.f, 50.f);
  EXPECT_GE(art.tutorial.size(), 3u);
  EXPECT_LE(art.tutorial.size(), 6u);
  for (const Sprite& frame : art.tutorial) EXPECT_TRUE(frame.valid());
}
