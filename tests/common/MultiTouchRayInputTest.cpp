/*
 * Drives fake fingers over two touch areas and checks which side gets a press or a release. Each
 * side remembers the id of the finger that holds it, −1 for none, and raises its events from the
 * changes of that finger. Most tests share one fixture, whose handlers only count, so a lost or
 * doubled event shows as a wrong number. Fingers pressed before the same step arrive in one frame,
 * which is how the tests set up conflicts between touches.
 */
#include "common/input/MultiTouchRayInput.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "tests/common/CommonFixture.h"

using namespace duel;
using duel::testing::CommonTest;
using duel::testing::logLinesWith;

namespace {

// Red's area covers the lower screen and blue's the upper, both sensors, with
// an empty strip between them (y −0.5 … 0.5). Every event is counted.
class TouchRouting : public CommonTest {
 protected:
  void SetUp() override {
    build([this](Scene& s) {
      red = area(s, "RedArea", -2.75f);
      blue = area(s, "BlueArea", 2.75f);
      input = s.create("Input")->add<MultiTouchRayInput>();
      input->collider1 = Ref<Collider>(red);
      input->collider2 = Ref<Collider>(blue);
      bindCounters();
    });
    h.step();
  }
  // Each box is 4.5 high and centred at ±2.75, so it spans 0.5 … 5.0 away from the middle of the
  // screen. Its width of 5.625 fills the world from side to side.
  static BoxCollider* area(Scene& s, const char* name, float y) {
    Entity* e = s.create(name);
    e->transform().setPosition({0.f, y, 0.f});
    auto* box = e->add<BoxCollider>(Vec2(5.625f, 4.5f));
    box->setSensor(true);
    return box;
  }
  // Kept apart from the scene set-up because disabling the input drops its handlers, and a test
  // must then be able to bind them again.
  void bindCounters() {
    input->OnPlayer1Down.add([this] { ++down1; });
    input->OnPlayer2Down.add([this] { ++down2; });
    input->OnPlayer1Up.add([this] { ++up1; });
    input->OnPlayer2Up.add([this] { ++up2; });
  }

  static constexpr Vec2 kRed{0.f, -2.f};
  static constexpr Vec2 kBlue{0.f, 2.f};
  static constexpr Vec2 kGap{0.f, 0.f};

  BoxCollider* red = nullptr;
  BoxCollider* blue = nullptr;
  MultiTouchRayInput* input = nullptr;
  int down1 = 0, down2 = 0, up1 = 0, up2 = 0;
};

TEST_F(TouchRouting, RedAndBlueTogetherGetOnePressAndOneReleaseEach) {
  h.pressWorld(0, kRed);
  h.pressWorld(1, kBlue);
  h.step();
  EXPECT_EQ(input->touch1ID, 0);
  EXPECT_EQ(input->touch2ID, 1);
  EXPECT_NEAR(input->startPos1.y, kRed.y, 0.01f);
  EXPECT_NEAR(input->startPos2.y, kBlue.y, 0.01f);
  h.step(3);  // holding changes nothing
  h.releaseWorld(0, kRed);
  h.releaseWorld(1, kBlue);
  h.step();
  h.step(3);

  EXPECT_EQ(down1, 1);
  EXPECT_EQ(down2, 1);
  EXPECT_EQ(up1, 1);
  EXPECT_EQ(up2, 1);
  EXPECT_EQ(input->touch1ID, -1);
  EXPECT_EQ(input->touch2ID, -1);
  EXPECT_EQ(DebugLog::count("Player 1 Down!!!"), 1u);
  EXPECT_EQ(DebugLog::count("Player 2 Down!!!"), 1u);
}

TEST_F(TouchRouting, TheHoldingFingerIsFollowedWhileItStaysOnItsArea) {
  h.pressWorld(0, {1.f, -2.f});
  h.step();
  // The finger goes from (1, −2) to (−1, −3), still inside red's area. The start position keeps
  // the place of the press, while the current one follows.
  h.moveWorld(0, {-1.f, -3.f});
  h.step();
  EXPECT_NEAR(input->startPos1.x, 1.f, 0.01f);
  EXPECT_NEAR(input->currentPos1.x, -1.f, 0.01f);
  EXPECT_NEAR(input->currentPos1.y, -3.f, 0.01f);
}

TEST_F(TouchRouting, ThreeFingersPauseEverythingAndAReleaseThenIsNotSeen) {
  h.pressWorld(0, kRed);
  h.step();
  ASSERT_EQ(down1, 1);

  h.pressWorld(1, kBlue);
  h.pressWorld(2, kGap);
  h.step();
  // This lift falls into a paused frame, so red's side goes on naming finger 0 although that
  // finger is gone. Only a later press, here by finger 3, replaces the stale id.
  h.releaseWorld(0, kRed);
  h.step();
  EXPECT_EQ(down2, 0) << "a press among three fingers is not routed";
  EXPECT_EQ(up1, 0) << "a release among three fingers is not seen";
  EXPECT_EQ(input->touch1ID, 0);
  EXPECT_EQ(logLinesWith("fingers on the screen"), 1u) << "the pause is reported once, not every frame";

  // Back to two fingers: routing resumes; blue's press was missed for good.
  h.releaseWorld(2, kGap);
  h.step(2);
  // Blue's press came during the pause, so touch2ID never became 1. The lift therefore belongs to
  // no side and raises nothing.
  h.releaseWorld(1, kBlue);
  h.step();
  EXPECT_EQ(down2, 0);
  EXPECT_EQ(up2, 0);
  h.pressWorld(3, kRed);
  h.step();
  EXPECT_EQ(down1, 2) << "a new finger takes red over";
  EXPECT_EQ(input->touch1ID, 3);
}

TEST_F(TouchRouting, ALiftOverBlueReleasesRedOnlyWithIsUpOutside) {
  for (bool upOutside : {false, true}) {
    SCOPED_TRACE(upOutside ? "isUpOutside" : "not isUpOutside");
    input->isUpOutside = upOutside;
    // Without isUpOutside the first round leaves red held by a finger that has already lifted.
    // Clearing the id and the counters gives the second round a clean start.
    input->touch1ID = -1;
    down1 = down2 = up1 = up2 = 0;

    h.pressWorld(0, kRed);
    h.step();
    h.moveWorld(0, kBlue);
    h.step();
    h.releaseWorld(0, kBlue);
    h.step();
    EXPECT_EQ(down1, 1);
    EXPECT_EQ(up1, upOutside ? 1 : 0);
    EXPECT_EQ(input->touch1ID, upOutside ? -1 : 0);
    EXPECT_EQ(down2, 0) << "blue's area does not react to red's finger";
    EXPECT_EQ(up2, 0);
    EXPECT_EQ(input->touch2ID, -1);
  }
}

TEST_F(TouchRouting, ALiftOverNoCountableColliderReleasesNothing) {
  struct Case {
    const char* what;
    int layer;  // -1: nothing under the finger
    bool released;
  };
  const Case cases[] = {
      {"empty space", -1, false},
      {"a collider on the ignore-queries layer", kIgnoreQueriesLayer, false},
      {"an ordinary collider", 0, true},
  };
  // Switched on so that only what lies under the lifted finger decides the outcome.
  input->isUpOutside = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Entity* thing = nullptr;
    if (c.layer >= 0) {
      thing = h.scene().create("Thing");
      thing->layer = c.layer;
      // The box sits at the origin and reaches y −0.4 … 0.4, which fits in the empty strip of −0.5
      // … 0.5. The finger at kGap therefore meets this collider and neither touch area.
      thing->add<BoxCollider>(Vec2(2.f, 0.8f));
    }
    up1 = 0;
    h.pressWorld(0, kRed);
    h.step();
    h.moveWorld(0, kGap);
    h.step();
    h.releaseWorld(0, kGap);
    h.step();
    EXPECT_EQ(up1, c.released ? 1 : 0);
    input->touch1ID = -1;
    if (thing) thing->destroy();
    h.step();
  }
}

TEST_F(TouchRouting, ASideWhoseInputIsOffIsJustAnotherCollider) {
  input->player2Input = false;
  h.pressWorld(0, kBlue);
  h.step();
  EXPECT_EQ(down2, 0);
  EXPECT_EQ(input->touch2ID, -1);
  EXPECT_EQ(DebugLog::count("Player 2 Down!!!"), 0u);

  // The finger resting on blue's area does not hold up red's finger after it.
  h.moveWorld(0, {0.5f, 2.f});
  h.pressWorld(1, kRed);
  h.step();
  EXPECT_EQ(down1, 1);

  // Red's finger lifted over blue's switched-off area counts as outside.
  input->isUpOutside = true;
  h.moveWorld(1, kBlue);
  h.step();
  h.releaseWorld(1, kBlue);
  h.step();
  EXPECT_EQ(up1, 1);
  EXPECT_EQ(up2, 0);
}

TEST_F(TouchRouting, AForeignFingerMovingOverAHeldAreaHoldsBackTheTouchesAfterIt) {
  // Blue is held by finger 0, red by finger 1.
  h.pressWorld(0, kBlue);
  h.pressWorld(1, kRed);
  h.step();
  ASSERT_EQ(input->touch1ID, 1);
  ASSERT_EQ(input->touch2ID, 0);

  // Blue's finger slides onto red's area while red's finger moves.
  h.moveWorld(0, {1.f, -1.f});
  h.moveWorld(1, {-1.f, -3.f});
  h.step();
  EXPECT_NEAR(input->currentPos1.x, kRed.x, 0.01f) << "red's move waits";

  h.moveWorld(0, kBlue);
  h.step();
  EXPECT_NEAR(input->currentPos1.x, -1.f, 0.01f) << "and is handled one frame later";
  EXPECT_NEAR(input->currentPos1.y, -3.f, 0.01f);
  EXPECT_EQ(up1 + up2, 0);
}

TEST_F(TouchRouting, ASecondFingerOnAHeldAreaTakesTheSideOver) {
  h.pressWorld(0, kRed);
  h.step();
  h.pressWorld(1, {1.f, -2.f});
  h.step();
  // The second press raises another down event without an up between them, so the handlers see two
  // presses and, in the end, one release. Code that pairs downs with ups has to allow for this.
  EXPECT_EQ(down1, 2);
  EXPECT_EQ(input->touch1ID, 1);
  h.releaseWorld(0, kRed);
  h.step();
  EXPECT_EQ(up1, 0) << "the older finger no longer holds red";
  h.releaseWorld(1, {1.f, -2.f});
  h.step();
  EXPECT_EQ(up1, 1);
}

TEST_F(TouchRouting, AFingerTheSystemCancelsReleasesItsSide) {
  h.pressWorld(0, kRed);
  h.step();
  // A cancelled finger ends like a lifted one; otherwise red would stay held with no finger on the
  // screen.
  h.engine().input.fingerCancel(0);
  h.step();
  EXPECT_EQ(up1, 1);
  EXPECT_EQ(input->touch1ID, -1);
}

TEST_F(TouchRouting, DisablingRemovesEveryHandler) {
  input->setEnabled(false);
  EXPECT_FALSE(input->OnPlayer1Down.hasHandlers());
  EXPECT_FALSE(input->OnPlayer2Down.hasHandlers());
  EXPECT_FALSE(input->OnPlayer1Up.hasHandlers());
  EXPECT_FALSE(input->OnPlayer2Up.hasHandlers());

  // Enabling again does not bring the old handlers back: whoever listens must bind anew. The
  // finger is tracked all the same, so after the tap the id is back at −1.
  input->setEnabled(true);
  h.tapWorld(kRed);
  EXPECT_EQ(down1 + up1, 0);
  EXPECT_EQ(DebugLog::count("Player 1 Down!!!"), 1u) << "the press itself is still seen";
  EXPECT_EQ(input->touch1ID, -1);

  bindCounters();
  h.tapWorld(kRed);
  EXPECT_EQ(down1, 1);
  EXPECT_EQ(up1, 1);
}

TEST_F(TouchRouting, HandlersMayUnbindEverythingWhileAnEventIsRaised) {
  // A side that wins ends the match: the manager unbinds both sides at once.
  input->OnPlayer1Down.add([this] { input->UnBindAllEvents(); });
  h.pressWorld(0, kRed);
  h.pressWorld(1, kBlue);
  h.step();
  EXPECT_EQ(down1, 1);
  EXPECT_EQ(down2, 0);
  EXPECT_EQ(input->touch2ID, 1) << "blue's press still counts, without handlers";
}

TEST_F(TouchRouting, AHiddenBlueAreaTakesNoTouches) {
  // Unlike a side whose input is off, a hidden area is not there to be hit at all.
  blue->entity().setActive(false);  // the bot plays blue
  h.tapWorld(kBlue);
  EXPECT_EQ(down2, 0);
  EXPECT_EQ(input->touch2ID, -1);
}

}  // namespace

// The usual split: red has the lower half of the world, blue the upper, and
// a layer that meets nothing keeps a ball rolling across them quiet.
TEST_F(CommonTest, HalfAreasGiveRedTheLowerHalfAndBlueTheUpperOnTheirLayer) {
  MultiTouchRayInput* input = nullptr;
  constexpr int kQuietLayer = 8;
  build([&](Scene& s) {
    input = s.create("Input")->add<MultiTouchRayInput>();
    input->addHalfAreas(6.f, 5.f, kQuietLayer);
  });
  h.step();
  // An assertion, not an expectation, since the lines below go through both references.
  ASSERT_TRUE(input->collider1 && input->collider2);
  EXPECT_EQ(input->collider1->entity().name, "RedTouchArea");
  EXPECT_EQ(input->collider2->entity().name, "BlueTouchArea");
  EXPECT_EQ(input->collider1->layer(), kQuietLayer);
  int red = 0, blue = 0;
  input->OnPlayer1Down.add([&] { ++red; });
  input->OnPlayer2Down.add([&] { ++blue; });
  struct Case {
    Vec2 at;
    int red, blue;
  };
  // The points at y ±0.1 show that the halves meet without the gap of the other fixture. Those at
  // x ±2.9 lie past the visible edge of 2.8125 and still hit.
  for (Case c : {Case{{0.f, -4.8f}, 1, 0}, Case{{2.9f, -0.1f}, 1, 0}, Case{{-2.9f, 0.1f}, 0, 1}, Case{{0.f, 4.8f}, 0, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.at.x << "," << c.at.y);
    red = blue = 0;
    h.pressWorld(0, c.at);
    h.step();
    h.releaseWorld(0, c.at);
    h.step();
    EXPECT_EQ(red, c.red);
    EXPECT_EQ(blue, c.blue);
  }
}
