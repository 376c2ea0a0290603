#pragma once
#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiImage.h"
#include "games/board/connectfour/Connect4Types.h"

namespace duel::connectfour {

class Connect4Ball;
class Connect4Bot;
class Connect4Manager;
class Connect4Trigger;

// The board, the turns, the dropped balls, four in a row and the draw.
class Connect4Controller : public Component {
 public:
  Ref<Connect4Manager> _connect4Manager;
  PlayerEnum currentPlayer = PlayerEnum::Player1;  // who plays blue, once the round starts
  GameStateEnum currentState = GameStateEnum::Player1Turn;
  bool isBattleStarted = false;
  Recipe redBall;     // red's balls are made from it
  Recipe yellowBall;  // blue's
  Ref<Entity> ballParent;
  std::array<Ref<Connect4Trigger>, kColumns> Triggers;
  std::array<Ref<SpriteRenderer>, kColumns> highlighter;
  PlayerEnum lastcurrentPlayer = PlayerEnum::None;
  GameStateEnum lastcurrentState = GameStateEnum::Player1Turn;
  Grid<PlayerEnum> board{};
  Grid<Ref<Connect4Ball>> ballFixed;
  Grid<Ref<Entity>> slots;  // where a ball in each cell comes to rest
  Ref<Connect4Bot> _Connect4Bot;
  Ref<Connect4Ball> ball;
  Ref<SpriteRenderer> bgSprite;
  Color bgColorDefault = colors::white;
  Color bgColorPlayer_1 = colors::red;
  Color bgColorPlayer_2 = colors::blue;
  Ref<UiImage> RedTurnImg, BlueTurnImg;
  Ref<UiImage> BotTurnImg;  // the bot's turn, told to red; BlueTurnImg without it
  Ref<LineRenderer> winLine;  // a glow along the winning balls
  static inline Ref<Connect4Controller> instance;
  bool isClickedAlready = false;
  PlayerEnum winner = PlayerEnum::None;
  std::vector<Ref<Connect4Ball>> ballsOfWin;

  void StartGame();
  void CellClicked(int col, float posX);
  void _MoveBall(float posX, int col, bool isAI);
  void SpawnNewBall();
  void CheckWin(int row, int col, PlayerEnum piece);
  bool isCheckWin(int row, int col, PlayerEnum piece) const;
  int CheckDirection(int startRow, int startCol, PlayerEnum piece, int dRow, int dCol) const;
  void SaveLineOfWinPositions(int startRow, int startCol, PlayerEnum piece, int dRow, int dCol);
  void Decision();
  Sequence DawLines(int a);
  void DrawWin(int a);
  bool IsBoardFull() const;
  bool IsValidMove(int col) const;
  int GetValidMoveRow(int col) const;
  void ShowWinner(PlayerEnum winner);
  void ShowDraw();
  void ResetGame();
  void ChangeBG();
  void InitializeBoard();
  void StartNewGameUsingChoice(PlayerEnum player, GameStateEnum turn);
  void StartNewGame();
  void RestartGame();
  void ChangeAIDifficulty(int index);
  static Vec3 GetAveragePos(const std::vector<Ref<Connect4Ball>>& objects);

  // Puts the current ball into cell (row, col) for `piece`: the board, the
  // ball's cell, and the four-in-row check. Shared by a human drop and the bot.
  void PutBall(int row, int col, PlayerEnum piece);
  // A drop into a full column is turned down: the ball stays to be dragged again.
  void RefuseDrop(int col);
  // A human side may drag and drop now.
  bool IsHumanTurn() const;
  // The current ball is waiting to be dropped (the bot waits for its own).
  bool IsBallWaiting() const;

  // The axis of four in a row through (row, col) for `piece`: 0 horizontal,
  // 1 vertical, 2 rising, 3 falling; checked vertical, horizontal, rising, falling.
  std::optional<int> WinningAxis(int row, int col, PlayerEnum piece) const;

  void onFirstFrame() override;

 private:
  void BallArrived(const Ref<Connect4Ball>& moved, bool isAI);
  void PopBanner(UiImage& banner);
  void DrawGlow();
};

}  // namespace duel::connectfour
