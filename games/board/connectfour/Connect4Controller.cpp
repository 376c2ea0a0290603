/*
 * Runs a round of connect four: it keeps the board, takes drops, passes the turn and settles a win
 * or a draw. A drop is decided on the board at once in PutBall, while the ball only follows:
 * _MoveBall slides it over its column, BallArrived lets it fall and books the next ball. The human
 * and bot paths share these steps through `ball`, the one ball in play, and `currentState`, which
 * also picks the next ball's colour and the background. A deciding drop sets GameOver immediately,
 * but Decision announces it a second later, so the ball has time to land.
 */
#include "games/board/connectfour/Connect4Controller.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "games/board/connectfour/Connect4Ball.h"
#include "games/board/connectfour/Connect4Bot.h"
#include "games/board/connectfour/Connect4Manager.h"
#include "games/board/connectfour/Connect4Trigger.h"
#include "shell/GameManager.h"

namespace duel::connectfour {

namespace {

constexpr float kBallSpeed = 10.f;          // board units per second, to the column's centre
constexpr float kFlashSeconds = 0.1f;       // the column lights up and goes dark again
constexpr float kNextBallDelay = 0.25f;     // after the dropped ball reaches its column
constexpr float kDecisionDelay = 1.f;       // after the deciding ball
constexpr float kLinesDelay = 1.f;          // before the win lines show
constexpr float kResetDelay = 0.4f;         // a draw reloads the scene
constexpr float kBackgroundFade = 0.25f;
constexpr float kBannerGrow = 0.5f;
constexpr float kBannerHold = 0.7f;
constexpr float kBannerFade = 0.5f;

// Each axis of a line: its step on the board and its number (the ball's
// line child), in the order they are checked.
struct LineAxis {
  int dRow, dCol, number;
};
// One step per axis is enough, as callers negate it for the opposite direction. When a drop
// completes two lines, the earlier entry here is the one that gets drawn.
constexpr LineAxis kAxes[] = {
    {1, 0, 1},   // vertical
    {0, 1, 0},   // horizontal
    {1, 1, 2},   // rising to the right
    {1, -1, 3},  // rising to the left
};

bool onBoard(int row, int col) { return row >= 0 && row < kRows && col >= 0 && col < kColumns; }

// Null for a number not in the table. CheckWin dereferences the result untested because
// WinningAxis takes its numbers from the same table.
const LineAxis* axisNumbered(int a) {
  for (const LineAxis& axis : kAxes)
    if (axis.number == a) return &axis;
  return nullptr;
}

}  // namespace

void Connect4Controller::onFirstFrame() { instance = Ref<Connect4Controller>(this); }

// ---- the round ----------------------------------------------------------------

void Connect4Controller::StartGame() {
  InitializeBoard();
  ChangeBG();
  // In a fresh scene currentState is still Player1Turn, so this ball is red. The second
  // InitializeBoard, inside the call below, leaves `ball` alone.
  SpawnNewBall();
  GameManager& gm = GameManager::Instance();
  StartNewGameUsingChoice(gm.IsPlayerVsPlayer ? PlayerEnum::Player2 : PlayerEnum::AI, GameStateEnum::Player1Turn);
  ChangeAIDifficulty(gm.DifficultyStatus);
  // The scene builds the column areas disabled; enabling them here opens the board to dragged
  // balls.
  for (const Ref<Connect4Trigger>& t : Triggers)
    if (t)
      if (auto* box = t->entity().get<BoxCollider>()) box->setEnabled(true);
  // The key and pad controls stay inactive until this is set.
  isBattleStarted = true;
}

// Remembers both choices so that StartNewGame can repeat the round with the same blue side and
// first turn.
void Connect4Controller::StartNewGameUsingChoice(PlayerEnum player, GameStateEnum turn) {
  isClickedAlready = false;
  lastcurrentPlayer = player;
  lastcurrentState = turn;
  currentPlayer = player;
  InitializeBoard();
  currentState = turn;
  // Needs currentState already set, since the colour and banner come from it.
  ChangeBG();
  if (_Connect4Bot) _Connect4Bot->isFirstMove = false;
}

// Only forgets the balls. StartNewGame has to destroy them before this clears the refs it finds
// them by.
void Connect4Controller::InitializeBoard() {
  for (auto& row : board) row.fill(PlayerEnum::None);
  for (auto& row : ballFixed) row.fill(nullptr);
  ballsOfWin.clear();
  winner = PlayerEnum::None;
}

void Connect4Controller::StartNewGame() {
  // A Decision, SpawnNewBall or win line left over from the old round would otherwise act on the
  // new one, and the bot's pending move is dropped for the same reason.
  cancelAllCalls();
  stopAllSequences();
  if (_Connect4Bot) _Connect4Bot->cancelAllCalls();
  for (auto& row : ballFixed)
    for (auto& b : row)
      if (b) b->entity().destroy();
  if (ball) ball->entity().destroy();
  if (winLine) winLine->entity().setActive(false);
  StartNewGameUsingChoice(lastcurrentPlayer, lastcurrentState);
  // After the state is restored, because the ball's colour is read from it.
  SpawnNewBall();
}

void Connect4Controller::RestartGame() { StartNewGame(); }

// Rebuilds the whole scene, where StartNewGame clears the board within the present one.
void Connect4Controller::ResetGame() { scene().engine().scenes.reload(); }

void Connect4Controller::ChangeAIDifficulty(int index) {
  if (index < 0 || index > 2) {
    DebugLog::write("Connect four: difficulty " + std::to_string(index) + " is not 0, 1 or 2; held to that range");
    // For example, 7 becomes 2 and -1 becomes 0.
    index = std::clamp(index, 0, 2);
  }
  if (_Connect4Bot) _Connect4Bot->currentDifficulty = index;
}

bool Connect4Controller::IsHumanTurn() const {
  return currentState == GameStateEnum::Player1Turn || currentState == GameStateEnum::Player2Turn;
}

// False from the moment _MoveBall marks the ball as placed until SpawnNewBall makes another, and
// also once Decision has hidden the ball.
bool Connect4Controller::IsBallWaiting() const { return ball && !ball->isPlaced && ball->entity().activeSelf(); }

// ---- balls --------------------------------------------------------------------

void Connect4Controller::SpawnNewBall() {
  if (!ballParent) return;
  // Any state but Player1Turn gives a blue ball, so AITurn needs no case of its own.
  bool red = currentState == GameStateEnum::Player1Turn;
  Entity* e = scene().spawn(red ? redBall : yellowBall, ballParent->transform().position(), ballParent.get(),
                            red ? "RedBall" : "BlueBall");
  ball = e->get<Connect4Ball>();
  // Only now can another drop be accepted; CellClicked set this when it took the last one.
  isClickedAlready = false;
}

void Connect4Controller::CellClicked(int col, float posX) {
  DebugLog::write(std::to_string(col));
  // Together these let one drop through per ball: a second release while the ball slides, or one
  // during the bot's turn or after the end, is ignored.
  if (isClickedAlready || !IsHumanTurn() || !IsBallWaiting()) return;
  int row = GetValidMoveRow(col);
  if (row < 0) {
    RefuseDrop(col);
    return;
  }
  isClickedAlready = true;
  // Read before PutBall, which may change the state to GameOver.
  bool red = currentState == GameStateEnum::Player1Turn;
  PutBall(row, col, red ? PlayerEnum::Player1 : PlayerEnum::Player2);
  // A deciding drop has already set GameOver, and passing the turn would undo it.
  if (currentState != GameStateEnum::GameOver)
    currentState = red ? GameStateEnum::Player2Turn : GameStateEnum::Player1Turn;
  _MoveBall(posX, col, false);
  // The turn first goes to Player2Turn and becomes AITurn only when the computer plays blue.
  // GameOver fails this test, so the bot is not started after a deciding drop.
  if (currentState == GameStateEnum::Player2Turn && currentPlayer == PlayerEnum::AI) {
    currentState = GameStateEnum::AITurn;
    if (_Connect4Bot) _Connect4Bot->MakeMove();
  }
}

void Connect4Controller::PutBall(int row, int col, PlayerEnum piece) {
  // With no ball or a cell off the board nothing is marked and no win is checked.
  if (!onBoard(row, col) || !ball) return;
  board[row][col] = piece;
  ballFixed[row][col] = ball;
  ball->row_col = {row, col};
  ball->slot = slots[row][col];
  CheckWin(row, col, piece);
  // CheckWin gathers only the neighbours, so the dropped ball is added here. With balls at columns
  // 0, 1 and 3 and a drop at 2, the list becomes 3, 1, 0, then 2.
  if (isCheckWin(row, col, piece)) ballsOfWin.push_back(ball);
}

void Connect4Controller::RefuseDrop(int col) {
  DebugLog::write("Column " + std::to_string(col) + " is full");
  if (_connect4Manager) _connect4Manager->PlayRefuseSound();
}

void Connect4Controller::_MoveBall(float posX, int col, bool isAI) {
  if (!ball) return;
  // From here IsBallWaiting is false, which stops further drops and makes the bot wait for its own
  // ball.
  ball->isPlaced = true;
  if (col >= 0 && col < kColumns && highlighter[col]) {
    SpriteRenderer& h = *highlighter[col];
    // A flash still running from an earlier drop would pull the alpha against the new one.
    scene().system<TweenSystem>().stopTweensOf(h.entity());
    h.setAlpha(0.f);
    tween::fade(h, 1.f, kFlashSeconds).loop(2, LoopKind::OutAndBack);
  }
  if (_connect4Manager) _connect4Manager->PlayCellSound();
  // Held separately, because a restart can put another ball in `ball` before the slide ends.
  Ref<Connect4Ball> moved = ball;
  Ref<Connect4Controller> self(this);
  // The time depends on the distance: 3.225 units from the middle to an outer column take about
  // 0.32 s. The ball is still kinematic, so it doesn't fall on the way.
  tween::travelAxis(ball->entity(), Axis::X, posX, 0.f, Space::Local)
      .atSpeed(kBallSpeed)
      .ease(Ease::Linear)
      .tieTo(*this)
      .whenDone([self, moved, isAI] {
        if (self) self->BallArrived(moved, isAI);
      });
}

void Connect4Controller::BallArrived(const Ref<Connect4Ball>& moved, bool isAI) {
  if (moved)
    if (auto* body = moved->entity().get<Rigidbody>()) {
      // Balls are made kinematic; this is where gravity takes over.
      body->setType(BodyType::Dynamic);
      body->setFreezeX(true);  // straight down its column
    }
  // A human drop passed the turn in CellClicked. The bot's turn lasts until its ball arrives, and
  // this must come before ChangeBG and the next ball, which both read the state.
  if (isAI && currentState != GameStateEnum::GameOver) currentState = GameStateEnum::Player1Turn;
  ChangeBG();
  callLater("SpawnNewBall", kNextBallDelay, [this] { SpawnNewBall(); });
}

// ---- four in a row ------------------------------------------------------------

int Connect4Controller::CheckDirection(int startRow, int startCol, PlayerEnum piece, int dRow, int dCol) const {
  // The starting cell itself is not counted or looked at, so a cell can be tested for a win
  // whatever it holds.
  int count = 0;
  for (int r = startRow + dRow, c = startCol + dCol; onBoard(r, c) && board[r][c] == piece; r += dRow, c += dCol)
    ++count;
  return count;
}

std::optional<int> Connect4Controller::WinningAxis(int row, int col, PlayerEnum piece) const {
  // Three neighbours in both directions together, plus the cell itself, make four. Two on the left
  // and one on the right are enough, and longer runs pass too.
  for (const LineAxis& a : kAxes)
    if (CheckDirection(row, col, piece, a.dRow, a.dCol) + CheckDirection(row, col, piece, -a.dRow, -a.dCol) >= 3)
      return a.number;
  return std::nullopt;
}

bool Connect4Controller::isCheckWin(int row, int col, PlayerEnum piece) const {
  return WinningAxis(row, col, piece).has_value();
}

void Connect4Controller::SaveLineOfWinPositions(int startRow, int startCol, PlayerEnum piece, int dRow, int dCol) {
  for (int r = startRow + dRow, c = startCol + dCol; onBoard(r, c) && board[r][c] == piece; r += dRow, c += dCol)
    if (ballFixed[r][c]) ballsOfWin.push_back(ballFixed[r][c]);
}

void Connect4Controller::CheckWin(int row, int col, PlayerEnum piece) {
  winner = PlayerEnum::None;
  if (std::optional<int> a = WinningAxis(row, col, piece)) {
    const LineAxis& axis = *axisNumbered(*a);
    SaveLineOfWinPositions(row, col, piece, axis.dRow, axis.dCol);
    SaveLineOfWinPositions(row, col, piece, -axis.dRow, -axis.dCol);
    winner = piece;
    DrawWin(*a);
  }
  // The last ball can win and fill the board at once; `winner` is then set, and Decision tests it
  // before the draw.
  if (winner != PlayerEnum::None || IsBoardFull()) {
    currentState = GameStateEnum::GameOver;
    callLater("Decision", kDecisionDelay, [this] { Decision(); });
  }
}

void Connect4Controller::DrawWin(int a) { runSequence(DawLines(a)); }

Sequence Connect4Controller::DawLines(int a) {
  // The wait also lets PutBall finish: the deciding ball joins ballsOfWin only after CheckWin has
  // started this sequence.
  co_await wait(kLinesDelay);
  for (const Ref<Connect4Ball>& b : ballsOfWin)
    if (b) b->ShowLine(a);
  DrawGlow();
}

void Connect4Controller::DrawGlow() {
  if (!winLine || ballsOfWin.empty()) return;
  // Along the cells of the run, where its balls come to rest: a ball still
  // settling does not pull the glow off the line.
  auto restAt = [this](const Connect4Ball& b) {
    const auto [r, c] = b.row_col;
    const bool onBoard = r >= 0 && r < kRows && c >= 0 && c < kColumns;
    const Entity* slot = onBoard ? slots[r][c].get() : nullptr;
    return slot ? slot->transform().position() : b.transform().position();
  };
  std::vector<Vec3> cells;
  for (const Ref<Connect4Ball>& b : ballsOfWin)
    if (b) cells.push_back(restAt(*b));
  if (cells.empty()) return;
  // The cells lie on one line: the one farthest from their middle is an
  // end, and the one farthest from that end is the other.
  auto farthestFrom = [&cells](Vec3 p) {
    return *std::max_element(cells.begin(), cells.end(),
                             [&](Vec3 a, Vec3 b) { return glm::distance(a, p) < glm::distance(b, p); });
  };
  Vec3 middle(0.f);
  for (Vec3 c : cells) middle += c;
  middle /= static_cast<float>(cells.size());
  // Four cells at x 0 to 3 have their middle at 1.5, so this finds an end, 0 or 3, and the next
  // line finds the opposite one.
  Vec3 one = farthestFrom(middle);
  Vec3 other = farthestFrom(one);
  // On past the end cells' centres by half the glow's width, over the whole end balls.
  Vec3 along = glm::distance(one, other) > 0.f ? glm::normalize(other - one) : Vec3(0.f);
  // The scene scales the glow's width with the board, so it fits these world positions. At scale 1
  // the overhang is about 0.52, a little more than the ball's radius of 0.45.
  float past = winLine->startWidth * 0.5f;
  winLine->points = {one - along * past, other + along * past};
  winLine->entity().setActive(true);
}

Vec3 Connect4Controller::GetAveragePos(const std::vector<Ref<Connect4Ball>>& objects) {
  Vec3 sum(0.f);
  int n = 0;
  for (const Ref<Connect4Ball>& o : objects)
    if (o) {
      sum += o->transform().position();
      ++n;
    }
  // Null refs are left out of both sum and count; with no balls the zero vector is returned rather
  // than dividing by 0.
  return n ? sum / static_cast<float>(n) : sum;
}

void Connect4Controller::Decision() {
  if (IsBallWaiting()) ball->entity().setActive(false);  // the ball made while the round was being decided
  if (winner != PlayerEnum::None) {
    currentState = GameStateEnum::GameOver;
    ShowWinner(winner);
    ChangeBG();
  } else if (IsBoardFull()) {
    currentState = GameStateEnum::GameOver;
    ShowDraw();
    ChangeBG();
  }
}

void Connect4Controller::ShowWinner(PlayerEnum side) {
  // One win per match, however often the decision is asked for.
  if (!_connect4Manager || _connect4Manager->winSequenceStarted()) return;
  // The next scene load then runs its count-down and skips the fade-in.
  GameManager::Instance().isReplayGame = false;
  // The other branch covers both Player2 and AI, since either one plays blue.
  if (side == PlayerEnum::Player1) {
    DebugLog::write("Win Player 1");
    _connect4Manager->AddRedPoint();
  } else {
    DebugLog::write("Win Player 2");
    _connect4Manager->AddBluePoint();
  }
  _connect4Manager->PlayLineMatchSound();
}

void Connect4Controller::ShowDraw() {
  // A reload already booked means the draw has been handled.
  if (isCallPending("ResetGame")) return;
  DebugLog::write("Draw");
  // The reloaded scene reads this to skip the count-down and fade in.
  GameManager::Instance().isReplayGame = true;
  if (_connect4Manager) _connect4Manager->ShowReplayFade();
  // At 0.4 s this leaves the 0.35 s fade time to finish covering the board.
  callLater("ResetGame", kResetDelay, [this] { ResetGame(); });
}

bool Connect4Controller::IsBoardFull() const {
  for (int c = 0; c < kColumns; ++c)
    if (IsValidMove(c)) return false;
  return true;
}

bool Connect4Controller::IsValidMove(int col) const { return GetValidMoveRow(col) >= 0; }

int Connect4Controller::GetValidMoveRow(int col) const {
  if (col < 0 || col >= kColumns) return -1;
  // Pieces stack without gaps, so the first empty row from the bottom is where a ball lands: with
  // rows 0 and 1 taken the answer is 2. A full column gives -1.
  for (int r = 0; r < kRows; ++r)
    if (board[r][col] == PlayerEnum::None) return r;
  return -1;
}

// ---- background and banners ---------------------------------------------------

void Connect4Controller::ChangeBG() {
  Color to = bgColorDefault;
  UiImage* banner = nullptr;
  switch (currentState) {
    case GameStateEnum::Player1Turn:
      to = bgColorPlayer_1;
      banner = RedTurnImg.get();
      break;
    case GameStateEnum::Player2Turn:
      to = bgColorPlayer_2;
      banner = BlueTurnImg.get();
      break;
    case GameStateEnum::AITurn:
      to = bgColorPlayer_2;
      banner = BotTurnImg ? BotTurnImg.get() : BlueTurnImg.get();
      break;
    case GameStateEnum::GameOver:
      break;
  }
  if (bgSprite) {
    // Turns can change faster than the fade, and two tints at once would fight over the colour.
    scene().system<TweenSystem>().stopTweensOf(bgSprite->entity());
    tween::tint(*bgSprite, to, kBackgroundFade);
  }
  if (banner) PopBanner(*banner);
}

void Connect4Controller::PopBanner(UiImage& banner) {
  Entity& e = banner.entity();
  scene().system<TweenSystem>().stopTweensOf(e);
  e.transform().setLocalScale(Vec3(0.f, 0.f, 1.f));
  banner.setAlpha(1.f);
  tween::resize(e, Vec3(1.f), kBannerGrow);
  // The delay runs from the start of the pop, alongside the 0.5 s growth: the banner stands at
  // full size for 0.2 s and is gone after 1.2 s.
  tween::fade(banner, 0.f, kBannerFade).delay(kBannerHold);
}

}  // namespace duel::connectfour
