/*
 * Plays a whole connect four scene through simulated touches and compares the controller's board
 * with where the balls physically end up. Opening the scene starts a countdown, after which a ball
 * waits above the board, follows the finger that holds it and drops into the column where it is
 * released. The turn state changes with the drop, while the next ball comes later, so tests wait
 * for the turn before they touch that ball. Falling takes time too, so resting positions are read
 * after the balls have settled. Further tests repeat the play on other screen shapes and check the
 * colours of balls and banners.
 */
#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiButton.h"
#include "tests/connectfour/Connect4Fixture.h"

using namespace duel;
using namespace duel::connectfour;
using duel::connectfour::testing::Connect4Fixture;

namespace {

struct BoardPlay : Connect4Fixture {};

// Where a ball in (row, col) comes to rest: over the column's centre, on the
// floor or on the ball below, so one ball diameter per row. (The floor's
// bounds include the physics' thin collision skin, about 0.01.)
struct Slots {
  float floorTop = 0.f;
  float radius = 0.f;
};

// Needs a waiting ball, since it reads the radius from ctrl().ball, so it has to be called after
// play() and before a drop. The collider's radius is in the ball's own units and is multiplied by
// its total scale to give world units.
Slots slotsOf(Connect4Fixture& f) {
  Slots s;
  auto* floor = f.h.find("BoardFloor")->get<BoxCollider>();
  s.floorTop = f.h.scene().system<PhysicsWorld>().bounds(*floor)->max.y;
  Connect4Ball* ball = f.ctrl().ball.get();
  s.radius = ball->entity().get<CircleCollider>()->radius() * ball->transform().lossyScale().x;
  return s;
}

// Every dropped ball has settled into its slot and stays there.
bool allAtRest(Connect4Fixture& f) {
  // A ball counts as settled once its body has become Static. Empty cells are passed over, so an
  // empty board passes as well; callers drop balls first.
  for (auto& row : f.ctrl().ballFixed)
    for (auto& b : row)
      if (b && b->entity().get<Rigidbody>()->type() != BodyType::Static) return false;
  return true;
}

}  // namespace

TEST_F(BoardPlay, TheCountDownOpensOnAnEmptyBoardThenRedsBallWaitsOnTop) {
  open(true);
  EXPECT_TRUE(manager().CountDownPanel->activeSelf());
  EXPECT_FALSE(ctrl().ball);
  h.tapWorld(redSide(3));  // nothing to drag yet
  h.run(Level::kCountDownLength - 0.1f);
  EXPECT_FALSE(ctrl().ball);
  EXPECT_EQ(countCells(PlayerEnum::Player1), 0);
  // The run above stopped 0.1 s before the end of the countdown, so the battle has to start within
  // the next 0.2 s, neither early nor late.
  ASSERT_TRUE(h.runUntil([this] { return ctrl().isBattleStarted; }, 0.2f));
  ASSERT_TRUE(ctrl().ball);
  EXPECT_EQ(ctrl().ball->entity().name, "RedBall");
  EXPECT_EQ(ctrl().currentState, GameStateEnum::Player1Turn);
  // currentPlayer holds Player2 while red is on the move, so currentState is the one to ask whose
  // turn it is.
  EXPECT_EQ(ctrl().currentPlayer, PlayerEnum::Player2);
  for (auto& t : ctrl().Triggers) EXPECT_TRUE(t->entity().get<BoxCollider>()->enabled());
  // Gives the background time to finish blending into red's colour and the banner time to grow.
  h.run(0.3f);
  Color bg = ctrl().bgSprite->tint();
  EXPECT_NEAR(bg.r, ctrl().bgColorPlayer_1.r, 0.01f);
  EXPECT_NEAR(bg.b, ctrl().bgColorPlayer_1.b, 0.01f);
  EXPECT_GT(ctrl().RedTurnImg->entity().transform().localScale().x, 0.5f);  // red's banner popped up
}

TEST_F(BoardPlay, TheBallFollowsTheFingerAcrossTheBoardButNoFurtherThanTheOuterColumns) {
  play(true);
  Connect4Ball& ball = *ctrl().ball;
  const float y = ball.transform().localPosition().y;
  // Fingers move in world units and the ball in the board's own, so a world distance is divided by
  // this scale to get the ball's.
  float scale = ball.transform().parent()->lossyScale().x;
  h.pressWorld(0, {0.f, -3.5f});
  h.step();
  struct Case {
    float fingerX;  // world
    float ballX;    // along the board, in board units
  };
  float edge = Connect4Ball::kDragLimit;
  // The far ends come first, so the ball has to jump from one limit to the other and then leave
  // the limit again when the finger comes back. The finger's height differs from that of the
  // press, yet the ball must stay at its own height.
  for (Case k : {Case{-10.f, -edge}, Case{10.f, edge}, Case{0.f, 0.f}, Case{-1.f, -1.f / scale},
                 Case{0.5f, 0.5f / scale}}) {
    h.moveWorld(0, {k.fingerX, -3.f});
    h.step();
    EXPECT_NEAR(ball.transform().localPosition().x, std::clamp(k.ballX, -edge, edge), 1e-3f) << k.fingerX;
    EXPECT_FLOAT_EQ(ball.transform().localPosition().y, y);
    EXPECT_FLOAT_EQ(ball.transform().localPosition().z, 0.f);
  }
  EXPECT_TRUE(ball.isDrag);
  EXPECT_FALSE(ball.isPlaced);
}

TEST_F(BoardPlay, DroppedBallsComeToRestInTheirSlots) {
  play(true);
  Slots s = slotsOf(*this);
  // Two players: red 3, blue 3, red 0, blue 6, red 3, blue 3.
  dropAll({3, 3, 0, 6, 3, 3});
  // The board is filled in as soon as a ball is dropped, but the positions checked below hold only
  // after the fall.
  ASSERT_TRUE(h.runUntil([this] { return allAtRest(*this); }, 4.f));
  struct Case {
    int row, col;
    PlayerEnum owner;
  };
  for (Case k : {Case{0, 3, PlayerEnum::Player1}, Case{1, 3, PlayerEnum::Player2}, Case{0, 0, PlayerEnum::Player1},
                 Case{0, 6, PlayerEnum::Player2}, Case{2, 3, PlayerEnum::Player1}, Case{3, 3, PlayerEnum::Player2}}) {
    EXPECT_EQ(ctrl().board[k.row][k.col], k.owner) << k.row << "," << k.col;
    Ref<Connect4Ball> b = ctrl().ballFixed[k.row][k.col];
    ASSERT_TRUE(b) << k.row << "," << k.col;
    EXPECT_EQ(b->row_col, (std::array<int, 2>{k.row, k.col}));
    Vec3 at = b->transform().position();
    EXPECT_NEAR(at.x, columnCentre(k.col).x, 1e-3f) << k.row << "," << k.col;
    // The centre lies one radius above the floor in row 0 and two more for each row above: 1, 3, 5
    // and 7 radii for rows 0 to 3. The tolerance of 0.015 covers the collision skin.
    EXPECT_NEAR(at.y, s.floorTop + s.radius * (2 * k.row + 1), 0.015f) << k.row << "," << k.col;
    // This limit is much tighter than the one above, so the ball has to sit on its slot's own
    // position and not merely near it.
    EXPECT_NEAR(glm::distance(at, ctrl().slots[k.row][k.col]->transform().position()), 0.f, 1e-4f);
    EXPECT_EQ(b->entity().name, k.owner == PlayerEnum::Player1 ? "RedBall" : "BlueBall");
  }
  EXPECT_EQ(countCells(PlayerEnum::Player1) + countCells(PlayerEnum::Player2), 6);
}

TEST_F(BoardPlay, AFullColumnRefusesTheDropAndTheBallCanBeDraggedAgain) {
  play(true);
  // Six balls fill the column, and an even number of drops makes it red's turn again.
  dropAll({2, 2, 2, 2, 2, 2});
  ASSERT_EQ(ctrl().GetValidMoveRow(2), -1);
  ASSERT_TRUE(waitForTurn());
  Grid<PlayerEnum> before = ctrl().board;
  Ref<Connect4Ball> waiting = ctrl().ball;
  GameStateEnum turn = ctrl().currentState;
  // Cleared here so that the message looked for below can come from the refused drop alone.
  DebugLog::clear();

  h.tapWorld(redSide(2));
  h.run(0.5f);
  EXPECT_EQ(ctrl().board, before);
  EXPECT_EQ(ctrl().ball, waiting);
  EXPECT_FALSE(waiting->isPlaced);
  EXPECT_FALSE(ctrl().isClickedAlready);
  EXPECT_EQ(ctrl().currentState, turn);
  EXPECT_TRUE(DebugLog::contains("Column 2 is full"));
  EXPECT_EQ(waiting->entity().get<Rigidbody>()->type(), BodyType::Kinematic);  // still up there

  // A drop called for in the full column directly changes nothing either.
  ctrl().CellClicked(2, ctrl().Triggers[2]->transform().localPosition().x);
  h.step();
  EXPECT_EQ(ctrl().board, before);
  EXPECT_FALSE(waiting->isPlaced);

  // The same ball must still be usable after two refusals, and the turn must still be red's.
  h.tapWorld(redSide(4));
  EXPECT_EQ(ctrl().board[0][4], PlayerEnum::Player1);
  EXPECT_TRUE(waiting->isPlaced);
}

TEST_F(BoardPlay, AReleaseBesideTheBoardOrOutOfTurnDropsNothing) {
  play(false);
  const Camera& cam = *Camera::main(h.scene());
  // Close to the right edge of the screen, 0.05 units inside it. The release lies over no column,
  // so the ball is dragged to its limit and stays up.
  float beside = cam.halfWidth() - 0.05f;  // right of the last column's area
  h.tapWorld({beside, -3.5f});
  h.run(0.5f);
  EXPECT_EQ(countCells(PlayerEnum::Player1), 0);
  EXPECT_FALSE(ctrl().ball->isPlaced);
  EXPECT_NEAR(ctrl().ball->transform().localPosition().x, Connect4Ball::kDragLimit, 1e-3f);

  h.tapWorld(redSide(1));
  EXPECT_EQ(ctrl().currentState, GameStateEnum::AITurn);
  // While the bot thinks, touches do nothing.
  h.run(0.4f);
  ASSERT_TRUE(ctrl().IsBallWaiting());
  Vec3 held = ctrl().ball->transform().localPosition();
  h.tapWorld(redSide(5));
  h.step();
  EXPECT_EQ(ctrl().board[0][5], PlayerEnum::None);
  EXPECT_EQ(ctrl().ball->transform().localPosition(), held);
}

TEST_F(BoardPlay, OnlyTheFirstOfTenFingersDragsAndDrops) {
  play(true);
  h.pressWorld(0, redSide(5));
  h.step();
  // The later fingers spread over the columns, including column 5 where the first one is. Neither
  // their presses nor their releases may move or drop the ball.
  for (int f = 1; f < 10; ++f) h.pressWorld(f, redSide(f % kColumns));
  h.step();
  EXPECT_NEAR(ctrl().ball->transform().position().x, columnCentre(5).x, 1e-3f);
  for (int f = 1; f < 10; ++f) h.release(f);
  h.step();
  EXPECT_FALSE(ctrl().ball->isPlaced);
  EXPECT_EQ(countCells(PlayerEnum::Player1), 0);
  h.release(0);
  h.step();
  EXPECT_EQ(ctrl().board[0][5], PlayerEnum::Player1);
  EXPECT_EQ(countCells(PlayerEnum::Player1), 1);
}

TEST_F(BoardPlay, TwoPlayersTakeTurnsAndTheBackgroundShowsWhoseTurnItIs) {
  play(true);
  drop(1);
  EXPECT_EQ(ctrl().currentState, GameStateEnum::Player2Turn);
  // The state has already changed to blue, but ctrl().ball is blue's only once this wait is over.
  ASSERT_TRUE(waitForTurn());
  EXPECT_EQ(ctrl().ball->entity().name, "BlueBall");
  h.run(0.3f);
  EXPECT_NEAR(ctrl().bgSprite->tint().b, ctrl().bgColorPlayer_2.b, 0.01f);
  EXPECT_NEAR(ctrl().bgSprite->tint().r, ctrl().bgColorPlayer_2.r, 0.01f);
  drop(1);
  EXPECT_EQ(ctrl().board[1][1], PlayerEnum::Player2);
  EXPECT_EQ(ctrl().currentState, GameStateEnum::Player1Turn);
  ASSERT_TRUE(waitForTurn());
  EXPECT_EQ(ctrl().ball->entity().name, "RedBall");
}

TEST_F(BoardPlay, TheColumnLightsUpOnceWhenABallIsDropped) {
  play(true);
  SpriteRenderer& light = *ctrl().highlighter[4];
  EXPECT_FLOAT_EQ(light.alpha(), 0.f);
  drop(4);
  // The flash is near its brightest after 0.1 s and gone 0.2 s later, so the two checks together
  // show one short pulse.
  h.run(0.1f);
  EXPECT_GT(light.alpha(), 0.9f);
  h.run(0.2f);
  EXPECT_LT(light.alpha(), 0.01f);
}

TEST_F(BoardPlay, TheGameIsInTheCatalogueWithItsPictures) {
  const GameEntry* g = GameRegistry::find("ConnectFour");
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->buildIndex, GameRegistry::buildIndexOf("ConnectFour"));
  EXPECT_EQ(g->group, "board");
  CatalogueArt art = g->makeArt();
  for (const Sprite* s : {&art.button, &art.title, &art.info, &art.background}) EXPECT_TRUE(s->valid());
  EXPECT_GE(art.tutorial.size(), 3u);
  EXPECT_LE(art.tutorial.size(), 6u);
  for (const Sprite& s : art.tutorial) EXPECT_TRUE(s.valid());
}

// ---- screen shapes ------------------------------------------------------------

struct OnEveryScreen : Connect4Fixture, ::testing::WithParamInterface<duel::testing::ScreenShape> {
  // The size goes to the fixture's constructor, so the scene is laid out for this shape from the
  // start and not resized later.
  OnEveryScreen() : Connect4Fixture(GetParam().size) {}
};

TEST_P(OnEveryScreen, TheBoardUsesTheWidthClearOfTheBackButtonAndBallsStillLandInTheirSlots) {
  play(true);
  const Camera& cam = *Camera::main(h.scene());
  WorldRect plate = h.find("Plate")->get<SpriteRenderer>()->worldBounds();
  EXPECT_GE(plate.min.x, -cam.halfWidth());
  EXPECT_LE(plate.max.x, cam.halfWidth());
  EXPECT_GE(plate.min.y, -cam.size);
  EXPECT_LE(plate.max.y, cam.size);
  // Clear of the back button and the scores; the width is used wherever
  // the height allows it.
  for (const char* name : {"BackButton", "RedPointsTxt", "BluePointsTxt", "RedTurnImg", "BlueTurnImg"}) {
    // The rectangle holds x, y, width and height in pixels, so both of its corners are converted
    // to world points before it is compared with the plate.
    Vec4 r = h.find(name)->get<RectLayout>()->screenRect();
    Vec3 low = cam.screenToWorld({r.x, r.y}), high = cam.screenToWorld({r.x + r.z, r.y + r.w});
    EXPECT_FALSE(plate.overlaps(WorldRect{Vec2(low), Vec2(high)})) << name;
  }
  // On tall screens the width is what limits the board, so it has to fill over 90 percent of it. A
  // screen of 1080 x 1920 has a ratio of 1.78 and is held to this; one of 2400 x 1000 has 0.42 and
  // is not.
  const bool tall = GetParam().size.y / GetParam().size.x > 1.45f;
  if (tall) EXPECT_GT(plate.max.x - plate.min.x, 0.9f * 2.f * cam.halfWidth());

  Slots s = slotsOf(*this);
  // The two outermost columns are the furthest from the middle, where an error in the board's
  // scale shows most.
  dropAll({0, 6});
  ASSERT_TRUE(h.runUntil([this] { return allAtRest(*this); }, 4.f));
  for (int col : {0, 6}) {
    Vec3 at = ctrl().ballFixed[0][col]->transform().position();
    EXPECT_NEAR(at.x, columnCentre(col).x, 1e-3f);
    EXPECT_NEAR(at.y, s.floorTop + s.radius, 0.015f);
  }
}

// Every phone and tablet, a very tall strip and a screen turned on its side.
INSTANTIATE_TEST_SUITE_P(Screens, OnEveryScreen,
                         ::testing::ValuesIn(duel::testing::everyScreenAnd(
                             {{"tall strip", {500.f, 2600.f}}, {"on its side", {2400.f, 1000.f}}})),
                         duel::testing::shapeTestName);

struct NoRoom : Connect4Fixture {
  NoRoom() : Connect4Fixture({20.f, 2000.f}) {}
};

TEST_F(NoRoom, AScreenWithNoRoomForTheBoardSaysSoAndStillPlays) {
  play(true);
  EXPECT_TRUE(logged("Connect four: a 20 x 2000 screen has no room for the board"));
  // However little room there is, the scale has to stay above 0, or the board and the balls on it
  // would have no size.
  EXPECT_GT(h.find("Board")->transform().lossyScale().x, 0.f);
  drop(3);
  EXPECT_EQ(ctrl().board[0][3], PlayerEnum::Player1);
  ASSERT_TRUE(h.runUntil([this] { return allAtRest(*this); }, 3.f));
}

namespace {

// Blue's colour is blue wherever it shows: a texture's pixel or a text's tint.
bool isBlue(Color c) { return c.b > c.r + 0.2f && c.b > c.g; }
// A pixel half-way up, `across` of the way along (the ends of a banner hold no words).
Color middlePixel(const Sprite& s, float across = 0.5f) {
  // The share has to stay below 1: for a width of 100, 0.05 reads column 5, while 1 would ask for
  // column 100, one past the last.
  const Image& img = s.texture->image();
  return img.pixel(static_cast<int>(img.width * across), img.height / 2);
}

}  // namespace

TEST_F(BoardPlay, BluesBallsBannerAndScoreAreOneColour) {
  play(true);
  drop(3);
  ASSERT_TRUE(waitForTurn());
  ASSERT_EQ(ctrl().ball->entity().name, "BlueBall");
  EXPECT_TRUE(isBlue(middlePixel(ctrl().ball->entity().get<SpriteRenderer>()->sprite())));
  EXPECT_TRUE(isBlue(middlePixel(ctrl().BlueTurnImg->sprite, 0.05f)));
  EXPECT_TRUE(isBlue(manager().BluePointsTxt->color));
  // Red's banner is the counter-check: without it, a test for blue that accepted any colour would
  // pass too.
  EXPECT_FALSE(isBlue(middlePixel(ctrl().RedTurnImg->sprite, 0.05f)));
}

// The bot's turn is told to red, upright, in blue's colour; nothing shows
// upside down to nobody.
TEST_F(BoardPlay, AgainstTheBotItsTurnBannerFacesRed) {
  play(false, 0);
  drop(3);
  ASSERT_TRUE(h.runUntil([this] { return ctrl().currentState == GameStateEnum::AITurn; }, 2.f));
  // The banner grows after the state has changed, so its scale is waited for separately before its
  // direction and colour are read.
  ASSERT_TRUE(h.runUntil([this] { return ctrl().BotTurnImg->entity().transform().localScale().x > 0.5f; }, 1.f));
  EXPECT_FLOAT_EQ(ctrl().BotTurnImg->entity().transform().localEuler().z, 0.f);
  EXPECT_TRUE(isBlue(middlePixel(ctrl().BotTurnImg->sprite, 0.05f)));
  // Blue's own banner must stay hidden by both its scale and its alpha while the bot plays blue.
  EXPECT_FLOAT_EQ(ctrl().BlueTurnImg->entity().transform().localScale().x, 0.f);
  EXPECT_FLOAT_EQ(ctrl().BlueTurnImg->alpha(), 0.f);
}
