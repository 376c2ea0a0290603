/*
 * Checks how sprite renderers turn their settings into pixels, bounds and texture coordinates. The
 * tests build a small scene through load(), take a picture with shot() and compare colours at
 * world points chosen just inside or outside an expected edge. Bounds and worldToUV() are asked of
 * the renderer directly, without a picture. The fixture's camera looks from z -10, so a smaller z
 * is nearer.
 */
#include "RenderFixture.h"

using namespace duel;
using namespace duel::test;

namespace {

struct Sprites : RenderTest {};

// One overlap of a red and a blue sprite: their sorting values and the colour expected on top.
struct OrderCase {
  const char* what;
  int redLayer, redOrder;
  float redZ;
  int blueLayer, blueOrder;
  float blueZ;
  Color wins;
};

}  // namespace

TEST_F(Sprites, DrawingOrderDecidesWhichColourWinsWhereTheyOverlap) {
  const OrderCase cases[] = {
      {"higher sorting layer on top", 1, 0, 0.f, 0, 5, 0.f, colors::red},
      {"higher sorting layer on top, other way", 0, 9, -5.f, 2, 0, 5.f, colors::blue},
      {"same layer: higher order in layer on top", 0, 3, 0.f, 0, 2, 0.f, colors::red},
      {"same layer: order beats depth", 0, 1, 5.f, 0, 0, -5.f, colors::red},
      {"same layer and order: nearer (smaller z) on top", 0, 0, -1.f, 0, 0, 1.f, colors::red},
      {"same layer and order: nearer blue on top", 0, 0, 2.f, 0, 0, 1.f, colors::blue},
  };
  // Red is created first in each case, so painting in creation order would put blue on top; the
  // cases won by red depend on sorting.
  for (const OrderCase& c : cases) {
    load([&](Scene& s) {
      auto* red = spriteAt(s, "Red", solidSprite(colors::red), {0, 0, c.redZ})->get<SpriteRenderer>();
      red->sortingLayer = c.redLayer;
      red->orderInLayer = c.redOrder;
      auto* blue = spriteAt(s, "Blue", solidSprite(colors::blue), {0.5f, 0, c.blueZ})->get<SpriteRenderer>();
      blue->sortingLayer = c.blueLayer;
      blue->orderInLayer = c.blueOrder;
    });
    Image img = shot();
    // Red spans x -0.5 to 0.5 and blue 0 to 1, so 0.25 lies in the overlap. The next two points
    // lie on one sprite only and show that both were drawn.
    EXPECT_TRUE(near(at(img, {0.25f, 0}), c.wins)) << c.what;
    EXPECT_TRUE(near(at(img, {-0.3f, 0}), colors::red)) << c.what;
    EXPECT_TRUE(near(at(img, {0.8f, 0}), colors::blue)) << c.what;
  }
}

TEST_F(Sprites, FlipXAndFlipYMirrorThePicture) {
  Image quarters(100, 100, colors::red);  // red left, blue right; green bottom-right quarter
  for (int y = 0; y < 100; ++y)
    for (int x = 50; x < 100; ++x) quarters.setPixel(x, y, y < 50 ? colors::blue : kGreen);
  // 100 pixels at 100 a unit make a 1 unit square, so points 0.3 from its centre fall well inside
  // a quarter.
  Sprite sp(makeTexture(std::move(quarters)), 100.f);
  load([&](Scene& s) {
    spriteAt(s, "Plain", sp, {-2, 2, 0});
    // The flip flags belong to the renderer, so one sprite value can be shown three ways.
    spriteAt(s, "FlipX", sp, {2, 2, 0})->get<SpriteRenderer>()->flipX = true;
    spriteAt(s, "FlipY", sp, {-2, -2, 0})->get<SpriteRenderer>()->flipY = true;
  });
  Image img = shot();
  EXPECT_TRUE(near(at(img, {-2.3f, 2.3f}), colors::red));
  EXPECT_TRUE(near(at(img, {-1.7f, 2.3f}), colors::blue));
  EXPECT_TRUE(near(at(img, {-1.7f, 1.7f}), kGreen));
  // Left of the centre at x 2 now shows what was on the right: blue above, green below.
  EXPECT_TRUE(near(at(img, {1.7f, 2.3f}), colors::blue));
  EXPECT_TRUE(near(at(img, {2.3f, 2.3f}), colors::red));
  EXPECT_TRUE(near(at(img, {1.7f, 1.7f}), kGreen));
  EXPECT_TRUE(near(at(img, {2.3f, 1.7f}), colors::red));
  // Upside down, the green bottom-right quarter moves to the top right and blue goes below it.
  EXPECT_TRUE(near(at(img, {-1.7f, -1.7f}), kGreen));
  EXPECT_TRUE(near(at(img, {-1.7f, -2.3f}), colors::blue));
}

TEST_F(Sprites, TurnedAboutXOrYTheSpriteIsSeenAsAnOrthographicView) {
  load([](Scene& s) {
    spriteAt(s, "EdgeOn", solidSprite(colors::red, 2.f), {-1.5f, 2, 0})->transform().setLocalEuler({0, 90, 0});
    spriteAt(s, "Tipped", solidSprite(colors::blue, 2.f), {1.5f, 2, 0})->transform().setLocalEuler({60, 0, 0});
    spriteAt(s, "Half", solidSprite(kGreen, 2.f), {0, -2, 0})->transform().setLocalEuler({0, 60, 0});
  });
  Image img = shot();
  EXPECT_EQ(img.countPixels(colors::red, 0.02f), 0) << "90 degrees about y shows the sprite edge-on: nothing";
  // 60 degrees about x: half the height is left (cos 60), the full width stays.
  EXPECT_TRUE(near(at(img, {1.5f, 2.4f}), colors::blue));
  // Half the height is 1 times cos 60 = 0.5, so the top edge is at 2.5, between this point and the
  // one before.
  EXPECT_TRUE(near(at(img, {1.5f, 2.6f}), kBackground));
  EXPECT_TRUE(near(at(img, {2.4f, 2.f}), colors::blue));
  // 60 degrees about y: half the width.
  EXPECT_TRUE(near(at(img, {0.4f, -2.f}), kGreen));
  EXPECT_TRUE(near(at(img, {0.6f, -2.f}), kBackground));
  // Turning about y leaves the height alone: the sprite still reaches down to -3.
  EXPECT_TRUE(near(at(img, {0.f, -2.9f}), kGreen));
}

TEST_F(Sprites, TintDrawSizeScaleAndEnabledShapeWhatIsDrawn) {
  SpriteRenderer* faded = nullptr;
  SpriteRenderer* hidden = nullptr;
  load([&](Scene& s) {
    Sprite white = solidSprite(colors::white);
    faded = spriteAt(s, "Faded", white, {-2, 2, 0})->get<SpriteRenderer>();
    faded->setTint(colors::red.withAlpha(0.5f));
    auto* wide = spriteAt(s, "Wide", white, {0, -2, 0})->get<SpriteRenderer>();
    wide->setTint(colors::blue);
    // drawSize replaces the sprite's own 1 x 1 size and the scale then multiplies it: 3 wide and
    // 0.5 x 2 = 1 high, so y runs from -2.5 to -1.5.
    wide->drawSize = Vec2(3.f, 0.5f);
    wide->entity().transform().setLocalScale({1.f, 2.f, 1.f});
    hidden = spriteAt(s, "Hidden", solidSprite(kGreen), {2, 2, 0})->get<SpriteRenderer>();
  });
  // Switched off only after loading, so the renderer has already been part of the scene when it
  // stops drawing.
  hidden->setEnabled(false);
  Image img = shot();
  EXPECT_TRUE(near(at(img, {-2, 2}), Color::lerp(kBackground, colors::red, 0.5f), 4.f / 255.f));
  EXPECT_TRUE(near(at(img, {1.4f, -2.f}), colors::blue));
  EXPECT_TRUE(near(at(img, {0.f, -2.45f}), colors::blue));
  EXPECT_TRUE(near(at(img, {0.f, -2.6f}), kBackground));
  EXPECT_TRUE(near(at(img, {2, 2}), kBackground)) << "a disabled renderer draws nothing";

  // The size is still reported while the renderer is disabled.
  EXPECT_EQ(hidden->drawnSize(), Vec2(1.f));
  auto* wide = h.find("Wide")->get<SpriteRenderer>();
  // drawnSize() leaves out the entity's scale, while worldBounds() below includes it: height 0.5
  // here, 1 there.
  EXPECT_EQ(wide->drawnSize(), Vec2(3.f, 0.5f));
  WorldRect b = wide->worldBounds();
  EXPECT_NEAR(b.min.x, -1.5f, 1e-5f);
  EXPECT_NEAR(b.max.x, 1.5f, 1e-5f);
  EXPECT_NEAR(b.min.y, -2.5f, 1e-5f);
  EXPECT_NEAR(b.max.y, -1.5f, 1e-5f);
}

TEST_F(Sprites, WorldBoundsFollowRotationAndPivot) {
  load([](Scene& s) {
    Sprite sp = solidSprite(colors::red);
    sp.region = {0, 0, 200, 100};  // 2 x 1 units
    // The pivot is the bottom-left corner, so that corner sits on the entity's position and the
    // sprite turns about it.
    sp.pivot = {0.f, 0.f};
    spriteAt(s, "Turned", sp, {1, 1, 0})->transform().setLocalEuler({0, 0, 90});
  });
  WorldRect b = h.find("Turned")->get<SpriteRenderer>()->worldBounds();
  // About (1, 1) the 2 unit width turns to point up and the 1 unit height to point left, giving x
  // 0 to 1 and y 1 to 3.
  EXPECT_NEAR(b.min.x, 0.f, 1e-5f);
  EXPECT_NEAR(b.max.x, 1.f, 1e-5f);
  EXPECT_NEAR(b.min.y, 1.f, 1e-5f);
  EXPECT_NEAR(b.max.y, 3.f, 1e-5f);
}

TEST_F(Sprites, WorldToUVFindsTheTexturePointUnderAWorldPoint) {
  load([](Scene& s) {
    Entity* e = spriteAt(s, "Floor", solidSprite(colors::white, 2.f), {1, 1, 0});
    e->transform().setLocalEuler({0, 0, 90});
    spriteAt(s, "EdgeOn", solidSprite(colors::white), {-3, 0, 0})->transform().setLocalEuler({0, 90, 0});
  });
  auto* floor = h.find("Floor")->get<SpriteRenderer>();
  struct Case {
    Vec2 world;
    Vec2 uv;
  };
  // Turned 90 degrees: the picture's right edge (u = 1) is at the top in the
  // world and its top edge (v = 0) on the left.
  for (Case c : {Case{{1, 1}, {0.5f, 0.5f}}, {{1, 1.9f}, {0.95f, 0.5f}}, {{0.1f, 1}, {0.5f, 0.05f}},
                 {{1.9f, 0.1f}, {0.05f, 0.95f}}}) {
    // For (1, 1.9) the offset (0, 0.9) turned back is (0.9, 0), and 0.9 of 2 units past the middle
    // gives u 0.95.
    auto uv = floor->worldToUV(c.world);
    // Stops here on a miss, because the lines below read through the optional.
    ASSERT_TRUE(uv) << c.world.x << "," << c.world.y;
    EXPECT_NEAR(uv->x, c.uv.x, 1e-4f);
    EXPECT_NEAR(uv->y, c.uv.y, 1e-4f);
  }
  // The floor ends at x 2, so this point misses and the result is empty.
  EXPECT_FALSE(floor->worldToUV({2.5f, 1}));
  floor->flipX = true;
  // Flipping mirrors u within the same outline: 0.95 becomes 0.05.
  EXPECT_NEAR(floor->worldToUV({1, 1.9f})->x, 0.05f, 1e-4f);
  // Seen edge-on the sprite shrinks to a line, so no single texture point belongs to a world
  // point, even at its own position.
  EXPECT_FALSE(h.find("EdgeOn")->get<SpriteRenderer>()->worldToUV({-3, 0})) << "edge-on has no picture to hit";
}

TEST_F(Sprites, SharedSpriteChangesShowAtOnceAndMissingSpritesDrawNothing) {
  auto shared = std::make_shared<Sprite>(solidSprite(colors::red));
  load([&](Scene& s) {
    s.create("A")->add<SpriteRenderer>(shared);
    s.create("Empty")->add<SpriteRenderer>();
  });
  *shared = solidSprite(colors::blue);
  // The sprite was replaced inside the shared pointer after loading, so blue appears only if the
  // renderer looks through that pointer when drawing instead of keeping the red one.
  Image img = shot();
  EXPECT_TRUE(near(at(img, {0, 0}), colors::blue));
  EXPECT_FALSE(h.find("Empty")->get<SpriteRenderer>()->hasSprite());
  // Without a sprite there is no picture to map, so even the entity's own position gives an empty
  // result.
  EXPECT_FALSE(h.find("Empty")->get<SpriteRenderer>()->worldToUV({0, 0}));
}
