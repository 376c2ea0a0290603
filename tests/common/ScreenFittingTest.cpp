/*
 * Checks the components that fit colliders, sprites, interface rectangles and the camera to the
 * shape of the screen. Tests that try several screen shapes set the size before they build the
 * scene, so the component under test starts with that shape, and then step so that it does its
 * work before the results are read. The expected numbers follow from a camera that shows 10 world
 * units from bottom to top, which makes a 1080 x 1920 screen 5.625 units wide. The wall tests also
 * probe the physics world at single points, since a collider can have the right transform and
 * still cover the wrong area.
 */
#include "common/screen/AntiScale.h"
#include "common/screen/CameraController.h"
#include "common/screen/RectBoundsToColliderBounds.h"
#include "common/screen/RectBoundsToSpriteScale.h"
#include "common/screen/RectTransformSizeAdjust.h"
#include "common/screen/RocketBlocker.h"
#include "common/screen/ScreenBordersBox.h"
#include "common/screen/ScreenBordersPoly.h"
#include "common/screen/WidthScaler.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/UiFactory.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;
using duel::testing::expectNear;
using duel::testing::logLinesWith;

namespace {

struct Shape {
  const char* name;
  Vec2 pixels;
};
constexpr Shape k9x16{"9:16", {1080.f, 1920.f}};
constexpr Shape k10x16{"10:16", {1200.f, 1920.f}};

TEST_F(CommonTest, BorderWallsHugTheScreenFromOutside) {
  struct Case {
    Shape shape;
    Vec3 camera;
  };
  for (const Case& c :
       {Case{k9x16, {0.f, 0.f, -10.f}}, Case{k10x16, {0.f, 0.f, -10.f}}, Case{k9x16, {1.f, -2.f, -10.f}}}) {
    SCOPED_TRACE(c.shape.name);
    h.engine().setScreenSize(c.shape.pixels);
    ScreenBordersBox* borders = nullptr;
    build([&](Scene& s) {
      borders = s.create("Borders")->add<ScreenBordersBox>();
      borders->zPosition = 1.f;
    });
    // The camera moves after the build and before the step, so the walls have to use the position
    // it has at the step, not the one it had while the scene was built.
    cam->transform().setPosition(c.camera);
    h.step();

    // Half the view's height is 5 and the width follows the aspect: 5 * 1080 / 1920 = 2.8125 and 5
    // * 1200 / 1920 = 3.125.
    float hw = 5.f * c.shape.pixels.x / c.shape.pixels.y, hh = 5.f;
    EXPECT_NEAR(borders->screenSize.x, hw, 1e-4f);
    EXPECT_NEAR(borders->screenSize.y, hh, 1e-4f);
    expectNear(borders->cameraPos, c.camera);
    ASSERT_TRUE(borders->rightCollider && borders->leftCollider && borders->topCollider && borders->bottomCollider);
    EXPECT_EQ(borders->rightCollider->name, "RightCollider");
    EXPECT_EQ(borders->rightCollider->parent(), &borders->entity());

    Vec3 cx = c.camera;
    // colDepth 4: each wall's centre is 2 units beyond its edge.
    expectNear(borders->rightCollider->transform().position(), {cx.x + hw + 2.f, cx.y, 1.f});
    expectNear(borders->leftCollider->transform().position(), {cx.x - hw - 2.f, cx.y, 1.f});
    expectNear(borders->topCollider->transform().position(), {cx.x, cx.y + hh + 2.f, 1.f});
    expectNear(borders->bottomCollider->transform().position(), {cx.x, cx.y - hh - 2.f, 1.f});
    expectNear(borders->rightCollider->transform().localScale(), {4.f, 2.f * hh, 4.f});
    expectNear(borders->topCollider->transform().localScale(), {2.f * hw, 4.f, 4.f});

    // The walls start just outside the edges and span them.
    auto& world = h.scene().system<PhysicsWorld>();
    EXPECT_TRUE(world.collidersAt({cx.x + hw - 0.01f, cx.y}).empty());
    // The right wall is 2 * hh tall, so a probe 0.01 below the top edge of the view must still hit
    // it, and must not also hit the top wall that begins close by.
    EXPECT_EQ(world.collidersAt({cx.x + hw + 0.01f, cx.y + hh - 0.01f}).size(), 1u);
    // The wall is 4 deep, so a point 3.99 beyond the edge is still inside it.
    EXPECT_EQ(world.collidersAt({cx.x + hw + 3.99f, cx.y}).size(), 1u);
    // The right wall ends at height hh and the top wall at width hw, so a point 0.5 beyond both
    // edges lies in neither.
    EXPECT_TRUE(world.collidersAt({cx.x + hw + 0.5f, cx.y + hh + 0.5f}).empty()) << "corners stay open";
  }
}

TEST_F(CommonTest, MarkedBordersSkipTapsAndCarryTheRocketBlocker) {
  ScreenBordersBox* borders = nullptr;
  build([&](Scene& s) {
    borders = s.create("Borders")->add<ScreenBordersBox>();
    // The request comes too early to mark anything, so it has to be remembered and applied once
    // the walls are made.
    borders->AllColliders();  // before the walls exist
  });
  h.step();
  auto& world = h.scene().system<PhysicsWorld>();
  // One unit beyond the half width of 2.8125, well inside a wall that is 4 deep.
  Vec2 inWall{2.8125f + 1.f, 0.f};
  EXPECT_TRUE(world.collidersAt(inWall).empty());
  // The plain query above finds nothing at this point and this wider one finds a single collider,
  // which shows that the wall is there and merely hidden from taps.
  ASSERT_EQ(world.collidersAt(inWall, QueryFilter{kAllLayers, true}).size(), 1u);
  for (const Ref<Entity>& w :
       {borders->topCollider, borders->bottomCollider, borders->leftCollider, borders->rightCollider}) {
    EXPECT_EQ(w->layer, kIgnoreQueriesLayer);
    EXPECT_EQ(w->getAll<RocketBlocker>().size(), 1u);
  }
  // A second call meets walls that are already marked and must not add another blocker to them.
  borders->AllColliders();
  EXPECT_EQ(borders->rightCollider->getAll<RocketBlocker>().size(), 1u) << "marked once";
}

TEST_F(CommonTest, ABallStaysInsideTheWalls) {
  Ref<Entity> ball;
  build([&](Scene& s) {
    s.create("Borders")->add<ScreenBordersBox>();
    Entity* b = s.create("Ball");
    // The speed is 10 units a second, towards the bottom right, and a bounciness of 1 keeps the
    // ball from losing its speed at the walls, so it meets them again and again during the 300
    // frames.
    b->add<Rigidbody>()->setVelocity({6.f, -8.f});
    b->add<CircleCollider>(0.3f)->setBounciness(1.f);
    ball = Ref<Entity>(b);
  });
  for (int i = 0; i < 300; ++i) {
    h.step();
    Vec3 p = ball->transform().position();
    // The limit applies to the ball's centre, so an overlap with a wall of up to the radius of 0.3
    // passes. ASSERT stops at the first bad frame, which the message names.
    ASSERT_LT(std::abs(p.x), 2.8125f) << "frame " << i;
    ASSERT_LT(std::abs(p.y), 5.f) << "frame " << i;
  }
}

TEST_F(CommonTest, TheBorderFrameLeavesTheScreenFree) {
  ScreenBordersPoly* frame = nullptr;
  build([&](Scene& s) {
    frame = s.create("Frame")->add<ScreenBordersPoly>();
    frame->thickness = 0.5f;
  });
  h.step();
  ASSERT_TRUE(frame->poly);
  EXPECT_EQ(frame->entity().getAll<PolygonCollider>().size(), 1u);
  // Together the four corner checks fix the order of both rings: bottom left, top left, top right,
  // bottom right. The outer ring lies one thickness further out on both axes, so 2.8125 + 0.5 =
  // 3.3125 and 5 + 0.5 = 5.5.
  EXPECT_EQ(frame->innerCorners[0], Vec2(-2.8125f, -5.f));
  EXPECT_EQ(frame->innerCorners[2], Vec2(2.8125f, 5.f));
  EXPECT_EQ(frame->outerCorners[1], Vec2(-3.3125f, 5.5f));
  EXPECT_EQ(frame->outerCorners[3], Vec2(3.3125f, -5.5f));

  auto& world = h.scene().system<PhysicsWorld>();
  for (Vec2 inside : {Vec2(0.f, 0.f), Vec2(2.7f, 4.9f), Vec2(-2.7f, -4.9f)})
    EXPECT_TRUE(world.collidersAt(inside).empty()) << inside.x << ", " << inside.y;
  // These points lie between the inner and the outer ring. The third one is in a corner, which
  // this frame closes, unlike the four separate box walls.
  for (Vec2 band : {Vec2(3.f, 0.f), Vec2(0.f, 5.2f), Vec2(-3.2f, -5.4f), Vec2(0.f, -5.3f)})
    EXPECT_EQ(world.collidersAt(band).size(), 1u) << band.x << ", " << band.y;
}

TEST_F(CommonTest, TheCameraComesCloserOnWideScreens) {
  struct Case {
    const char* name;
    Vec2 pixels;
    float size;
  };
  for (const Case& c : {Case{"9:16", {1080, 1920}, 5.f}, Case{"10:16", {1200, 1920}, 4.f},
                        Case{"9:19.5", {1080, 2340}, 5.f}, Case{"3:4", {1440, 1920}, 4.f}}) {
    SCOPED_TRACE(c.name);
    h.engine().setScreenSize(c.pixels);
    CameraController* controller = nullptr;
    build([&](Scene&) { controller = cam->entity().add<CameraController>(); });
    h.step();
    EXPECT_EQ(cam->size, c.size);
    double r = CameraController::roundedRatio(c.pixels.x, c.pixels.y);
    // The aspect is the rounded ratio mapped so that 0.439 gives 0 and 0.75 gives 1. The 3:4
    // screen therefore yields 1, and 9:16, rounded to 0.562, yields 0.123 / 0.311, about 0.395.
    EXPECT_NEAR(controller->aspect, (r - 0.439) / 0.311, 1e-6);
  }
}

// Sixteenths have exact binary values, so 0.5625 and 0.6875 are true ties and show the rounding
// rule itself. Rounding ties upwards would turn the first into 0.563.
TEST(CameraControllerRatio, RoundsToThreeDecimalsWithTiesToEven) {
  EXPECT_DOUBLE_EQ(CameraController::roundedRatio(9, 16), 0.562);   // 0.5625, a tie, down to the even 2
  EXPECT_DOUBLE_EQ(CameraController::roundedRatio(11, 16), 0.688);  // 0.6875, a tie, up to the even 8
  EXPECT_DOUBLE_EQ(CameraController::roundedRatio(10, 16), 0.625);
  EXPECT_DOUBLE_EQ(CameraController::roundedRatio(1080, 2340), 0.462);
}

class AntiScaleTest : public CommonTest {
 protected:
  // Builds an obstacle under a track stretched along x and steps once, so that the component has
  // started. The scale of the track is passed in: 2 has to be undone, 1 needs no change and 0
  // cannot be undone.
  AntiScale* place(float stretch) {
    AntiScale* anti = nullptr;
    build([&](Scene& s) {
      Entity* track = s.create("Track");
      track->transform().setLocalScale({stretch, 1.f, 1.f});
      Entity* obstacle = s.create("Obstacle", track);
      anti = obstacle->add<AntiScale>();
      anti->scaleRef = Ref<Entity>(track);
    });
    h.step();
    return anti;
  }
};

TEST_F(AntiScaleTest, UndoesTheStretchAfterAFifthOfASecondAndKeepsClearOfTheMiddle) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // Seeding comes before the scene is built, so that a failing seed gives the same place again.
    // Forty seeds give a wrong limit many chances to show.
    Rand::seed(seed);
    AntiScale* anti = place(2.f);
    runTo(0.18);
    expectNear(anti->transform().localScale(), {1.f, 1.f, 1.f});
    runTo(0.2);
    // A parent scale of 2 is undone by a local scale of 1 / 2 along x; the other axes were not
    // stretched and stay at 1.
    expectNear(anti->transform().localScale(), {0.5f, 1.f, 1.f}, 1e-6f);
    Vec3 at = anti->transform().localPosition();
    EXPECT_GE(std::abs(at.x), 1.f);
    // Viewport 0.7 is 0.2 of the 5.625-unit width from the centre, which is 1.125. With the lower
    // limit of 1, a narrow band is left on either side.
    EXPECT_LE(std::abs(at.x), 1.125f + 1e-5f) << "inside viewport 0.3 … 0.7";
    EXPECT_EQ(at.y, 0.f);
  }
}

TEST_F(AntiScaleTest, ABandThatCannotLeaveTheMiddleFallsBackToItsNearestPlace) {
  h.engine().setScreenSize({600.f, 1920.f});  // viewport 0.3 … 0.7 is x −0.625 … 0.625
  AntiScale* anti = place(1.f);
  runTo(0.2);
  // The least distance of 1 already lies beyond the 0.625 that the viewport allows, so the
  // distance from the middle wins, and the result is exactly 1 on one side or the other.
  EXPECT_EQ(std::abs(anti->transform().localPosition().x), 1.f);
}

TEST_F(AntiScaleTest, AParentSquashedToNothingIsReportedAndLeftAlone) {
  AntiScale* anti = place(0.f);
  runTo(0.3);
  // Undoing a scale of 0 would mean dividing by it, so the obstacle keeps its own scale and a
  // single message is logged.
  expectNear(anti->transform().localScale(), {1.f, 1.f, 1.f});
  EXPECT_EQ(logLinesWith("cannot be undone"), 1u);
}

TEST_F(CommonTest, WidthScalerStretchesAcrossTheScreenOnly) {
  struct Case {
    Shape shape;
    float widthOfSprite;
    float x;  // expected x scale
  };
  // The scale is the screen's width divided by the sprite's: 5.625 / 2 = 2.8125 and 6.25 / 1 =
  // 6.25. A sprite width of 0 cannot be divided by, so the scale stays at 1.
  for (const Case& c : {Case{k9x16, 2.f, 5.625f / 2.f}, Case{k10x16, 1.f, 6.25f}, Case{k9x16, 0.f, 1.f}}) {
    SCOPED_TRACE(c.widthOfSprite);
    h.engine().setScreenSize(c.shape.pixels);
    Entity* e = nullptr;
    build([&](Scene& s) {
      e = s.create("Ground");
      e->transform().setLocalScale({1.f, 3.f, 1.f});
      e->add<WidthScaler>()->widthOfSprite = c.widthOfSprite;
    });
    h.step();
    expectNear(e->transform().localScale(), {c.x, 3.f, 1.f});
  }
  // The count covers the whole loop, so one message means that the two valid widths logged
  // nothing.
  EXPECT_EQ(logLinesWith("cannot be stretched"), 1u);
}

TEST_F(CommonTest, SizeAdjustSetsAShareOfTheCanvasWidthUnderAnyAnchors) {
  struct Case {
    const char* name;
    bool stretched;
    float factor;
  };
  for (const Case& c : {Case{"point anchors, half", false, 0.5f}, Case{"point anchors, whole", false, 1.f},
                        Case{"stretched, half", true, 0.5f}}) {
    SCOPED_TRACE(c.name);
    RectTransformSizeAdjust* adjust = nullptr;
    RectLayout* rect = nullptr;
    build([&](Scene& s) {
      Canvas* canvas = UiFactory::canvas(s, "Canvas");
      rect = UiFactory::image(canvas->entity(), "JoystickArea")->entity().get<RectLayout>();
      if (c.stretched)
        rect->stretch({100.f, 0.f, 300.f, 0.f});
      else
        rect->sizeDelta = {300.f, 200.f};
      adjust = rect->entity().add<RectTransformSizeAdjust>();
      adjust->rectTransform = Ref<RectLayout>(rect);
      adjust->canvas = Ref<Canvas>(canvas);
      adjust->sizeFactor = c.factor;
    });
    // The height is read before the step that adjusts the rectangle, because it has to come out
    // unchanged while the width becomes the factor times 1080, for example 540 for a half.
    float height = rect->referenceSize().y;
    h.step();
    EXPECT_NEAR(rect->referenceSize().x, 1080.f * c.factor, 1e-3f);
    EXPECT_NEAR(rect->referenceSize().y, height, 1e-3f);
  }
}

TEST_F(CommonTest, ABoxColliderTakesTheRectanglesCentreAndSize) {
  struct Case {
    Vec2 pivot;
    Vec2 offset;
  };
  // The offset leads from the pivot to the centre, so it is the size times (0.5 - pivot). For 400
  // x 200 with the pivot at (0, 0) that is (200, 100), and with the pivot at (1, 0.5) it is (-200,
  // 0).
  for (const Case& c :
       {Case{{0.5f, 0.5f}, {0.f, 0.f}}, Case{{0.f, 0.f}, {200.f, 100.f}}, Case{{1.f, 0.5f}, {-200.f, 0.f}}}) {
    SCOPED_TRACE(c.pivot.x);
    RectBoundsToColliderBounds* fit = nullptr;
    build([&](Scene& s) {
      Canvas* canvas = UiFactory::canvas(s, "Canvas");
      Entity* button = &UiFactory::image(canvas->entity(), "Pad")->entity();
      button->get<RectLayout>()->anchorAt({0.5f, 0.5f}, {400.f, 200.f}, {0.f, 0.f}, c.pivot);
      fit = button->add<RectBoundsToColliderBounds>();
      fit->rectTransform = Ref<RectLayout>(button->get<RectLayout>());
      fit->collider = Ref<BoxCollider>(button->add<BoxCollider>());
    });
    h.step();
    EXPECT_NEAR(fit->collider->offset().x, c.offset.x, 1e-3f);
    EXPECT_NEAR(fit->collider->offset().y, c.offset.y, 1e-3f);
    EXPECT_NEAR(fit->collider->size().x, 400.f, 1e-3f);
    EXPECT_NEAR(fit->collider->size().y, 200.f, 1e-3f);
  }
}

TEST_F(CommonTest, ASpriteIsScaledToCoverARectanglesWorldArea) {
  Entity* backdrop = nullptr;
  build([&](Scene& s) {
    Canvas* canvas = UiFactory::canvas(s, "Canvas");
    RectLayout* rect = UiFactory::image(canvas->entity(), "Field")->entity().get<RectLayout>();
    rect->sizeDelta = {384.f, 192.f};  // 192 pixels are one world unit on this screen
    backdrop = s.create("Backdrop");
    backdrop->add<SpriteRenderer>(art::roundedBox(100, 50, 0.f, colors::white));  // 1 × 0.5 units
    auto* fit = backdrop->add<RectBoundsToSpriteScale>();
    fit->rectTransform = Ref<RectLayout>(rect);
  });
  h.step();
  // The rectangle covers 384 / 192 = 2 by 192 / 192 = 1 world units and the sprite 1 by 0.5, so
  // both axes need a factor of 2. The z scale stays at 1.
  expectNear(backdrop->transform().localScale(), {2.f, 2.f, 1.f}, 1e-3f);
}

}  // namespace
