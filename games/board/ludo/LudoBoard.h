#pragma once
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace duel::ludo {

// The board as data, in grid squares: 15 × 15, column x from the left and
// row y from the bottom, each 0 … 14. The cross of three-square arms holds the
// shared loop of 52 squares, run clockwise; red's yard is the bottom-left
// corner and blue's the top-right one, so the board looks the same from
// either end of the table. The two other corners hold no side.
//
// A side's path starts on the loop square beside its yard, runs once round
// the loop to the square before it, turns into its own home column and ends
// on its goal in the centre: 51 loop squares, 5 home squares and the goal.
struct LudoBoard {
  static constexpr int kGrid = 15;
  static constexpr int kLoopLength = 52;
  static constexpr int kLoopSquaresOnPath = 51;  // the whole loop but the square behind the start
  static constexpr int kHomeSquares = 5;
  static constexpr int kPathLength = kLoopSquaresOnPath + kHomeSquares + 1;  // and the goal
  static constexpr int kTokensPerSide = 4;
  // Where each side joins the loop: blue's start is half a lap from red's.
  static constexpr int kRedStart = 0;
  static constexpr int kBlueStart = kLoopLength / 2;
  // The eight resting squares of the classic board, as loop indices: the four
  // start squares (of all four corners) and the star eight squares past each.
  static constexpr std::array<int, 8> kSafeLoopSquares{0, 8, 13, 21, 26, 34, 39, 47};

  // The loop's squares in order, from red's start.
  static const std::array<glm::ivec2, kLoopLength>& loop();
  // A side's home column, from the loop to the goal.
  static std::array<glm::ivec2, kHomeSquares> homeColumn(bool red);
  // The goal's place in the centre, in grid units (between squares): on the
  // side's own triangle.
  static Vec2 goal(bool red);
  // The four yard circles of a side, in grid units.
  static std::array<Vec2, kTokensPerSide> yardSpots(bool red);
  // A side's whole path: loop index of each loop square, -1 for home squares
  // and the goal (which are the side's own).
  static int loopIndexOnPath(bool red, int pathIndex);
  static bool isSafeLoopSquare(int loopIndex);

  // Grid square (or grid point) to board coordinates with the board's middle
  // at 0 and one square one unit: square (7, 7) is the centre.
  static Vec2 toBoard(Vec2 grid) { return grid - Vec2(7.f); }
};

}  // namespace duel::ludo
