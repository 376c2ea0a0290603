#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenRef.h"
#include "engine/ui/UiImage.h"
#include "games/board/tictactoe/GameStateEnum.h"
#include "games/board/tictactoe/PlayerEnum.h"

namespace duel::tictactoe {

class TicTacToeBot;
class TicTacToeManager;

// The board and its turns: marks placed by touch (both sides share the one
// board), the win and draw checks after every mark, and the background that
// takes the colour of the side to move.
//
// Board coordinates: x is the column from the left, y the row from the
// bottom, each 0 … 2. Win lines by index: 0 … 2 the rows y = 0 … 2, 3 … 5 the
// columns x = 0 … 2, 6 the diagonal (0,0)–(2,2), 7 the diagonal (0,2)–(2,0).
class TicTacToeController : public Component {
 public:
  static constexpr int kSize = 3;
  using Board = std::array<std::array<PlayerEnum, kSize>, kSize>;  // [x][y]

  // Seconds.
  static constexpr float kTurnColourDelay = 0.5f;  // a mark, then the next side's colour
  static constexpr float kDrawDelay = 1.f;         // a full board, then the marks shrink
  static constexpr float kReloadDelay = 0.4f;      // the marks shrink, then the scene reloads
  static constexpr float kBackgroundFade = 0.25f;

  Ref<TicTacToeManager> _ticTacToeManager;
  std::vector<Ref<Entity>> cells;  // each carries a TicTacToeCell and a box collider
  PlayerEnum currentPlayer = PlayerEnum::Player1;  // who plays blue, once a round starts
  GameStateEnum currentState = GameStateEnum::Player1Turn;
  PlayerEnum lastcurrentPlayer = PlayerEnum::Player1;
  GameStateEnum lastcurrentState = GameStateEnum::Player1Turn;
  Board board{};  // every cell None
  Ref<TicTacToeBot> aiController;
  Ref<SpriteRenderer> bgSprite;
  Color bgColorDefault = colors::white;
  Color bgColorPlayer_1 = colors::red;
  Color bgColorPlayer_2 = colors::blue;
  Ref<UiImage> RedTurnImg, BlueTurnImg;
  std::array<Ref<Entity>, 8> winLines;

  void StartGame();
  void CellClicked(int x, int y);
  PlayerEnum GetCellOwner(int x, int y) const;
  void SetCellOwner(int x, int y, PlayerEnum player);
  void CheckWinCondition();
  bool IsBoardFull() const;
  void UpdateBoard();
  void ChangeBG();
  void StartNewGameUsingChoice(PlayerEnum player, GameStateEnum turn);
  void StartNewGame();
  void RestartGame();
  void ShowWinner(PlayerEnum winner);
  void ShowDraw();
  void ResetGame();
  void InitializeBoard();

  // True when a touch has already placed a mark in this frame: one hand
  // slapped flat on the board places one mark, not a mark for each finger.
  bool markedThisFrame() const;

  static bool isOnBoard(int x, int y) { return x >= 0 && x < kSize && y >= 0 && y < kSize; }

 private:
  TweenRef bgTween_;
  std::uint64_t markFrame_ = UINT64_MAX;
};

}  // namespace duel::tictactoe
