#include "games/board/ludo/LudoBoard.h"

#include <algorithm>

namespace duel::ludo {

const std::array<glm::ivec2, LudoBoard::kLoopLength>& LudoBoard::loop() {
  static const std::array<glm::ivec2, kLoopLength> squares = [] {
    std::array<glm::ivec2, kLoopLength> out{};
    std::size_t n = 0;
    auto add = [&](int x, int y) { out[n++] = {x, y}; };
    // Clockwise from red's start, the second square up the bottom arm's left column.
    for (int y = 1; y <= 5; ++y) add(6, y);     // up the bottom arm
    for (int x = 5; x >= 0; --x) add(x, 6);     // out along the left arm's lower row
    add(0, 7);                                  // round its end
    for (int x = 0; x <= 5; ++x) add(x, 8);     // back along its upper row
    for (int y = 9; y <= 14; ++y) add(6, y);    // up the top arm
    add(7, 14);                                 // round its end
    for (int y = 14; y >= 9; --y) add(8, y);    // down to the centre
    for (int x = 9; x <= 14; ++x) add(x, 8);    // out along the right arm's upper row
    add(14, 7);                                 // round its end
    for (int x = 14; x >= 9; --x) add(x, 6);    // back along its lower row
    for (int y = 5; y >= 0; --y) add(8, y);     // down the bottom arm
    add(7, 0);                                  // round its end
    add(6, 0);                                  // the square behind red's start
    return out;
  }();
  return squares;
}

std::array<glm::ivec2, LudoBoard::kHomeSquares> LudoBoard::homeColumn(bool red) {
  std::array<glm::ivec2, kHomeSquares> out{};
  for (int i = 0; i < kHomeSquares; ++i) out[static_cast<std::size_t>(i)] = red ? glm::ivec2(7, 1 + i) : glm::ivec2(7, 13 - i);
  return out;
}

Vec2 LudoBoard::goal(bool red) { return red ? Vec2(7.f, 6.25f) : Vec2(7.f, 7.75f); }

std::array<Vec2, LudoBoard::kTokensPerSide> LudoBoard::yardSpots(bool red) {
  // The yard is the 6 × 6 corner; its tokens stand on a 2 × 2 square round its middle.
  const Vec2 centre = red ? Vec2(2.5f, 2.5f) : Vec2(11.5f, 11.5f);
  const float d = 1.1f;
  return {centre + Vec2(-d, d), centre + Vec2(d, d), centre + Vec2(-d, -d), centre + Vec2(d, -d)};
}

int LudoBoard::loopIndexOnPath(bool red, int pathIndex) {
  if (pathIndex < 0 || pathIndex >= kLoopSquaresOnPath) return -1;
  return ((red ? kRedStart : kBlueStart) + pathIndex) % kLoopLength;
}

bool LudoBoard::isSafeLoopSquare(int loopIndex) {
  return std::find(kSafeLoopSquares.begin(), kSafeLoopSquares.end(), loopIndex) != kSafeLoopSquares.end();
}

}  // namespace duel::ludo
