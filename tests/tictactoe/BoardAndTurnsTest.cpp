// The board between two players: turns, marks, win lines, the win sequence,
// the draw and its replay.
#include <algorithm>
#include <vector>

#include "TicTacToeFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/physics/BoxCollider.h"

using namespace duel;
using namespace duel::tictactoe;
using duel::testing::near;
using duel::testing::Rows;

namespace {

// Opens each test in a running two-player round: the scene is loaded and the count-down is already
// over, so the state is Player1Turn and the first mark is red's. Tests about the count-down, the
// bot or a fresh load use the plain fixture instead and call loadGame themselves.
struct TwoPlayers : duel::testing::TicTacToeFixture {
  void SetUp() override {
    loadGame(true);
    startPlay();
  }
};

const Color kRedTurn = Color::hex(0xE57373);
const Color kBlueTurn = Color::hex(0x64B5F6);
// The background once a round is over, after a win as well as after a draw.
const Color kNobody = Color::hex(0xB0BEC5);

// A drawn game, red first: X O X / X O O / O X X from the top.
const std::array<glm::ivec2, 9> kDrawnGame{{{0, 2}, {1, 1}, {2, 2}, {1, 2}, {1, 0}, {0, 0}, {0, 1}, {2, 1}, {2, 0}}};

}  // namespace

using TicTacToeBoard = duel::testing::TicTacToeFixture;

TEST_F(TicTacToeBoard, TheBoardWaitsForTheCountDownAndRedOpens) {
  loadGame(true);
  runTo(1.0);
  tapCell(1, 1);
  EXPECT_EQ(owner(1, 1), PlayerEnum::None);
  // During the count-down the cell's collider is off, and the tap leaves no mark. The same
  // collider is on once play starts.
  EXPECT_FALSE(cell(1, 1).entity().get<BoxCollider>()->enabled());

  startPlay();
  EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
  // currentPlayer reads Player2 although red is to move, so the side to move has to be read from
  // currentState.
  EXPECT_EQ(controller().currentPlayer, PlayerEnum::Player2);
  EXPECT_TRUE(cell(1, 1).entity().get<BoxCollider>()->enabled());
  h.run(0.35f);
  EXPECT_TRUE(near(background(), kRedTurn));
  EXPECT_GT(controller().RedTurnImg->alpha(), 0.9f);  // red's banner pops
  EXPECT_TRUE(cell(0, 0).defaultSprite->activeSelf());
  EXPECT_NEAR(cell(0, 0).defaultSprite->transform().localScale().x, 1.f, 1e-4f);
  h.run(1.f);
  EXPECT_LT(controller().RedTurnImg->alpha(), 0.01f);  // and fades after its moment
}

TEST_F(TwoPlayers, MarksAlternateAndATakenCellStaysAsItIs) {
  tapCell(0, 0);
  EXPECT_EQ(owner(0, 0), PlayerEnum::Player1);
  EXPECT_EQ(controller().currentState, GameStateEnum::Player2Turn);
  EXPECT_TRUE(DebugLog::contains("Set :: Player1"));
  // A refused tap must not use up the turn: blue is still to move and can mark another cell next.
  tapCell(0, 0);  // blue on red's cell
  EXPECT_EQ(owner(0, 0), PlayerEnum::Player1);
  EXPECT_EQ(controller().currentState, GameStateEnum::Player2Turn);
  tapCell(2, 1);
  EXPECT_EQ(owner(2, 1), PlayerEnum::Player2);
  EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
  EXPECT_TRUE(DebugLog::contains("Set :: Player2"));

  h.run(0.35f);
  TicTacToeCell& red = cell(0, 0);
  TicTacToeCell& blue = cell(2, 1);
  EXPECT_TRUE(red.player1Sprite->activeSelf());
  EXPECT_FALSE(red.defaultSprite->activeSelf());
  EXPECT_NEAR(red.player1Sprite->transform().localScale().x, 1.f, 1e-4f);
  EXPECT_TRUE(blue.player2Sprite->activeSelf());
  EXPECT_FALSE(blue.player1Sprite->activeSelf());
}

TEST_F(TwoPlayers, TheBackgroundTurnsToTheNextSideHalfASecondAfterEachMark) {
  // Lets red's opening colour settle first, so that the check just before the change compares
  // against a finished colour.
  h.run(0.5f);
  double marked = tapCell(0, 0);
  runTo(marked + 0.48);
  EXPECT_TRUE(near(background(), kRedTurn));
  // Half a second of waiting, a quarter for the colour to change and 0.04 s of slack: 0.79 s after
  // the mark. The check at 0.48 s sits just before the wait ends, so together they pin the delay
  // from both sides.
  runTo(marked + 0.5 + 0.25 + 0.04);
  EXPECT_TRUE(near(background(), kBlueTurn));
  EXPECT_GT(controller().BlueTurnImg->alpha(), 0.9f);
  EXPECT_LT(controller().RedTurnImg->alpha(), 0.01f);  // one banner at a time

  marked = tapCell(1, 1);
  runTo(marked + 0.48);
  EXPECT_TRUE(near(background(), kBlueTurn));
  runTo(marked + 0.8);
  EXPECT_TRUE(near(background(), kRedTurn));
}

TEST_F(TwoPlayers, CellsOffTheBoardAreRefusedWithAMessage) {
  // One column too far right, one negative column and one row too high. The calls go straight to
  // the controller because no cell exists there to tap.
  for (glm::ivec2 c : {glm::ivec2{3, 0}, glm::ivec2{-1, 2}, glm::ivec2{1, 7}}) {
    controller().CellClicked(c.x, c.y);
    EXPECT_EQ(controller().GetCellOwner(c.x, c.y), PlayerEnum::None);
  }
  EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
  // Each of the three positions is both clicked and asked for its owner, yet only three messages
  // appear: one per position, not one per call.
  EXPECT_EQ(logLinesWith("is not a cell of the board"), 3);
  EXPECT_EQ(logLinesWith("Set :: "), 0);
}

TEST_F(TwoPlayers, AHandFlatOnTheBoardPlacesOneMark) {
  int finger = 0;
  // Fingers 0 to 8 go down on the nine cells with no frame run in between, so they all reach the
  // game in the same step.
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 3; ++y) h.press(finger++, h.worldToScreen(h.find(cellName(x, y))->transform().position()));
  h.press(finger, h.worldToScreen(h.find(cellName(1, 1))->transform().position()));  // a tenth finger
  h.step();
  for (int f = 0; f <= finger; ++f) h.release(f);
  h.step();
  EXPECT_EQ(countOf(PlayerEnum::Player1), 1);
  EXPECT_EQ(countOf(PlayerEnum::Player2), 0);
  EXPECT_EQ(controller().currentState, GameStateEnum::Player2Turn);
  // Ten touches landed and one placed a mark, which leaves nine ignored. Without this limit of one
  // mark per frame, red and blue marks would alternate across the board under one hand.
  EXPECT_EQ(logLinesWith("Touch ignored"), 9);
  tapCell(2, 2);  // the next frame's touch is blue's
  EXPECT_EQ(owner(2, 2), PlayerEnum::Player2);
}

// Each case: a position with red to move, red's mark, the lines it completes.
struct WinCase {
  const char* name;
  // Written from the top row down, so the last string is y = 0: "XX." there puts red on (0,0) and
  // (1,0), and a mark on (2,0) completes the bottom row.
  Rows rows;
  glm::ivec2 mark;
  // Indexes into the eight win lines. In the cases below 0 is the bottom row, 2 the top row, 3 the
  // left column, 5 the right column, 6 the rising diagonal and 7 the falling one.
  std::vector<int> lines;
};

TEST_F(TwoPlayers, ACompletedLineShowsItsWinLineAndOnePointGoesToRed) {
  const WinCase cases[] = {
      {"bottom row", {"OO.", "...", "XX."}, {2, 0}, {0}},
      {"top row", {"XX.", "OO.", "..."}, {2, 2}, {2}},
      {"left column", {"XO.", "XO.", "..."}, {0, 0}, {3}},
      {"right column", {"..X", "OOX", "..."}, {2, 0}, {5}},
      {"rising diagonal", {"O.X", "OX.", "..."}, {0, 0}, {6}},
      {"falling diagonal", {"XO.", "OX.", "..."}, {2, 0}, {7}},
      {"two lines at once", {"XX.", "OOX", "OOX"}, {2, 2}, {2, 5}},
  };
  for (const WinCase& c : cases) {
    SCOPED_TRACE(c.name);
    loadGame(true, 1, true);  // a replay: no count-down
    DebugLog::clear();
    setBoard(c.rows);
    // Taken just before the click, so the difference counts only the sounds this mark starts: two
    // for a single line, three when two lines are completed at once.
    int voices = AudioMixer::get().voiceCount();
    controller().CellClicked(c.mark.x, c.mark.y);
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ(lineShown(i), std::find(c.lines.begin(), c.lines.end(), i) != c.lines.end()) << "line " << i;
    // The mark's knock and one chime for every line.
    EXPECT_EQ(AudioMixer::get().voiceCount() - voices, 1 + static_cast<int>(c.lines.size()));
    EXPECT_EQ(controller().currentState, GameStateEnum::GameOver);
    // One point even in the last case, where a single mark completes both the top row and the
    // right column.
    EXPECT_EQ(manager().RedPoints, 1);
    EXPECT_EQ(manager().BluePoints, 0);
    EXPECT_EQ(DebugLog::count("Red Win"), 1u);
    // The round was loaded as a replay, so this shows that the win clears the flag.
    EXPECT_FALSE(GameManager::Instance().isReplayGame);
  }
}

TEST_F(TwoPlayers, AWonBoardTakesNoMoreMarksAndTheWinnerIsShown) {
  setBoard({"OO.", "...", "XX."});
  double won = tapCell(2, 0);
  EXPECT_FALSE(manager().RedTurnObj->activeSelf());
  EXPECT_FALSE(manager().BlueTurnObj->activeSelf());
  // Three ways to disturb a finished round: a touch, a direct click and a second judging. None may
  // add a mark, a point or another "Red Win" line.
  tapCell(2, 2);
  controller().CellClicked(1, 1);
  controller().CheckWinCondition();  // judged once already
  EXPECT_EQ(owner(2, 2), PlayerEnum::None);
  EXPECT_EQ(owner(1, 1), PlayerEnum::None);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_EQ(DebugLog::count("Red Win"), 1u);
  h.run(0.4f);
  EXPECT_TRUE(near(background(), kNobody));

  // The panel is still hidden at 1.98 s and shown at 2.0 s, which fixes its delay to about one
  // frame.
  runTo(won + 1.98);
  EXPECT_FALSE(manager().RedWinPanel->activeSelf());
  runTo(won + 2.0);
  EXPECT_TRUE(manager().RedWinPanel->activeSelf());
  EXPECT_FALSE(manager().BlueWinPanel->activeSelf());
  runTo(won + 5.0);
  h.step();
  EXPECT_TRUE(inMenu());
  EXPECT_EQ(reports("Progression", "Complete"), 1);
}

TEST_F(TwoPlayers, BlueCompletingALineWinsForBlue) {
  setBoard({"OO.", "XX.", "X.."});
  // The position holds three red marks and two blue, so blue is to move, but the round opened on
  // red's turn. The state is set by hand because it decides whose mark the click places.
  controller().currentState = GameStateEnum::Player2Turn;
  controller().CellClicked(2, 2);
  EXPECT_TRUE(lineShown(2));
  EXPECT_EQ(manager().BluePoints, 1);
  EXPECT_TRUE(DebugLog::contains("Blue Win"));
  h.run(2.05f);
  EXPECT_TRUE(manager().BlueWinPanel->activeSelf());
}

TEST_F(TwoPlayers, ADrawShrinksTheMarksAndReplaysWithoutACountDown) {
  // Ends up as the time of the ninth mark; the whole draw sequence below is timed from it.
  double full = 0.0;
  for (glm::ivec2 m : kDrawnGame) full = tapCell(m.x, m.y);
  EXPECT_EQ(controller().currentState, GameStateEnum::GameOver);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(lineShown(i));
  h.run(0.4f);
  EXPECT_TRUE(near(background(), kNobody));
  tapCell(1, 1);  // nothing happens on a finished board
  // The board is already GameOver, but the draw is announced only a second after the last mark.
  EXPECT_FALSE(DebugLog::contains("Draw"));

  runTo(full + 1.0);
  EXPECT_TRUE(DebugLog::contains("Draw"));
  EXPECT_TRUE(GameManager::Instance().isReplayGame);
  runTo(full + 1.35);
  EXPECT_NEAR(cell(0, 2).player1Sprite->transform().localScale().x, 0.f, 1e-4f);
  EXPECT_NEAR(cell(1, 1).player2Sprite->transform().localScale().x, 0.f, 1e-4f);
  // Becomes empty when the old controller is destroyed, which proves that the scene was rebuilt
  // and not merely reset.
  Ref<TicTacToeController> old(&controller());
  int loads = h.engine().loadCount();
  runTo(full + 1.38);
  EXPECT_EQ(h.engine().loadCount(), loads);
  h.step();  // 1.4 s after the board filled: the scene reloads at the end of this frame
  ASSERT_EQ(h.engine().loadCount(), loads + 1);
  h.step();  // the new scene's first frame
  EXPECT_FALSE(old);
  EXPECT_EQ(h.engine().scenes.activeIndex(), GameRegistry::buildIndexOf("TicTacToe"));

  // The new round: straight to red, 0 to 0, the "draw" notice over it for a moment.
  EXPECT_FALSE(manager().CountDownPanel->activeSelf());
  EXPECT_FALSE(manager().isBattleTime);
  EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
  EXPECT_EQ(manager().RedPointsTxt->text, "0");
  EXPECT_EQ(manager().BluePointsTxt->text, "0");
  EXPECT_TRUE(manager().FadePanel->entity().activeSelf());
  tapCell(1, 1);
  EXPECT_EQ(owner(1, 1), PlayerEnum::Player1);
  h.run(1.5f);
  EXPECT_FALSE(manager().FadePanel->entity().activeSelf());
  EXPECT_EQ(reports("Progression"), 0);  // a draw is no end of the match

  // A win in the replayed round ends the replays.
  setBoard({"OO.", "...", "XX."});
  // The tap on the centre above passed the turn to blue, so red's turn is restored before red's
  // winning click.
  controller().currentState = GameStateEnum::Player1Turn;
  controller().CellClicked(2, 0);
  EXPECT_EQ(manager().RedPoints, 1);
  EXPECT_FALSE(GameManager::Instance().isReplayGame);
}

TEST_F(TwoPlayers, ANewRoundOnTheSameBoardStartsClean) {
  setBoard({"OO.", "...", "XX."});
  controller().CellClicked(2, 0);
  ASSERT_EQ(controller().currentState, GameStateEnum::GameOver);
  // Unlike the replay after a draw, this clears the board within the loaded scene: marks, win
  // lines and turn all have to be reset by the controller itself.
  controller().RestartGame();
  EXPECT_EQ(controller().currentState, GameStateEnum::Player1Turn);
  EXPECT_EQ(countOf(PlayerEnum::None), 9);
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(lineShown(i));
  EXPECT_EQ(controller().lastcurrentPlayer, PlayerEnum::Player2);
}

// Blue's banner faces blue across the table; against the bot nobody sits
// there, so it says whose turn it is to red, the right way up for red.
TEST_F(TicTacToeBoard, BluesTurnBannerFacesBlueAndTheBotsFacesRed) {
  struct Case {
    bool players;
    const char* texture;
    // Rotation about z in degrees: 180 turns the banner towards the player across the table, 0
    // leaves it upright for red.
    float turn;
  };
  for (const Case& c : {Case{true, "tictactoe:banner:blue", 180.f}, Case{false, "tictactoe:banner:bot", 0.f}}) {
    SCOPED_TRACE(c.players ? "two players" : "against the bot");
    // No startPlay is needed, since the banner's picture and rotation are already set when the
    // load returns.
    loadGame(c.players);
    UiImage& banner = *controller().BlueTurnImg;
    EXPECT_EQ(banner.sprite.texture->name(), c.texture);
    EXPECT_NEAR(banner.entity().transform().localEuler().z, c.turn, 1e-3f);
  }
}
