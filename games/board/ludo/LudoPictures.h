#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"

namespace duel::ludo {

// The painted pictures of the game: the board, its squares, tokens and
// trays, and the board as the catalogue shows it with tokens on it.
namespace LudoPictures {

inline constexpr Color kRed = Color::hex(0xE53935);
inline constexpr Color kBlue = Color::hex(0x1E88E5);
inline constexpr Color kPaleRed = Color::hex(0xFFCDD2);
inline constexpr Color kPaleBlue = Color::hex(0xBBDEFB);
inline constexpr Color kInk = Color::hex(0x263238);
inline constexpr Color kGold = Color::hex(0xFFC107);
// The two corners that hold no side: a quiet sand colour, so they read as
// part of the board and not as a missing player.
inline constexpr Color kSand = Color::hex(0xD7CCC8);

// The board's frame round its 15 squares, in squares.
inline constexpr float kFrameSquares = 0.35f;
inline constexpr float kBoardSquares = 15.f + 2.f * kFrameSquares;
// The share of the board's picture that the board fills; its shadow takes the rest.
inline constexpr float kBoardShare = 0.97f;

// A token drawn on a picture: grid place (see LudoBoard) and side.
struct TokenMark {
  Vec2 grid;
  bool red;
};

// Everything the board shows under its squares: frame, yards with their
// token circles, the home columns, the centre. With `squares` the path
// squares are painted too (the catalogue's pictures; in play each square
// draws itself).
void paintBoard(art::Painter& p, Vec2 centre, float side, bool squares);
void paintToken(art::Painter& p, Vec2 centre, float diameter, bool red);
// Blends a picture into `dst`, centred on a painter point (origin bottom-left, y up).
void blit(Image& dst, const Image& src, Vec2 centre);

// The board under the squares, `px` across.
Sprite boardBase(int px);
// A path square: white with a grey edge (tinted green when safe).
Sprite square();
// The goal's mark on its triangle (tinted black).
Sprite goalMark();
Sprite star();
// Points along +y: the way a side sets off from its start square.
Sprite startArrow(bool red);
Sprite token(bool red);
Sprite ring();  // round a token that may be chosen
// The side's tray at the edge of the table, and its glow while it is the side's turn.
Sprite tray(int w, int h, bool red);
Sprite trayGlow(int w, int h, bool red);
// The board with tokens, the die and a tapping finger, for the catalogue.
Sprite boardWith(const std::string& key, int px, const std::vector<TokenMark>& tokens, Vec2 tapAt = Vec2(-1.f),
                 int dieValue = 0, bool dieRed = true);

}  // namespace LudoPictures

}  // namespace duel::ludo
