/*
 * Paints the game's pictures in code: small sprites for squares, tokens, rings and trays, and the
 * whole board either bare or with tokens on it. Drawing on the board goes through at(), which
 * turns LudoBoard's grid places into painter pixels from a centre and a square size q, so a
 * picture of another size needs only another q. paintBoard lays down the layers from back to
 * front, and boardWith adds tokens, die and hand on top. The sprite functions wrap these painters
 * in art::paintSprite under a name that tells the variants apart.
 */
#include "games/board/ludo/LudoPictures.h"

#include <cmath>

#include "engine/render/art/Icons.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "games/board/ludo/LudoBoard.h"

namespace duel::ludo::LudoPictures {

namespace {

namespace shapes = art::shapes;

constexpr Color kEdge = Color::hex(0x90A4AE);
constexpr Color kPaper = Color::hex(0xFAFAFA);

// Grid units (see LudoBoard) to painter pixels on a board of square size q.
Vec2 at(Vec2 centre, float q, Vec2 grid) { return centre + LudoBoard::toBoard(grid) * q; }

// The box of grid squares x0 … x1, y0 … y1 (inclusive).
art::Shape squaresBox(Vec2 centre, float q, int x0, int y0, int x1, int y1, float radius = 0.f) {
  // Whole grid numbers are the middles of squares, so the box reaches half a square further on
  // each side: x0 = 0 and x1 = 5 run from -0.5 to 5.5, six squares wide.
  Vec2 lo = at(centre, q, Vec2(x0 - 0.5f, y0 - 0.5f)), hi = at(centre, q, Vec2(x1 + 0.5f, y1 + 0.5f));
  return shapes::roundedBox((lo + hi) * 0.5f, (hi - lo) * 0.5f, radius);
}

// The edge is a full square with a smaller one painted over it, so the fill must come second. The
// edge is 5% of q but at least one pixel: 3.2 pixels at q = 64, and one pixel for any q below 20,
// where it would otherwise fade away.
void paintSquare(art::Painter& p, Vec2 c, float q, Color fill) {
  p.fill(shapes::roundedBox(c, Vec2(q * 0.5f), q * 0.08f), kEdge);
  p.fill(shapes::roundedBox(c, Vec2(q * 0.5f - std::max(1.f, q * 0.05f)), q * 0.06f), fill);
}

// The yard is six squares wide with a four-square paper field inside it, which leaves a coloured
// border one square thick. x0 and y0 name its bottom-left square. A null `spots` marks a corner
// without a side and ends the work before the token circles; otherwise it must point to
// kTokensPerSide places.
void paintYard(art::Painter& p, Vec2 centre, float q, int x0, int y0, Color side, const Vec2* spots, Color spot) {
  p.fill(squaresBox(centre, q, x0, y0, x0 + 5, y0 + 5, q * 0.3f), side);
  p.fill(squaresBox(centre, q, x0 + 1, y0 + 1, x0 + 4, y0 + 4, q * 0.5f), kPaper);
  if (!spots) return;
  for (int i = 0; i < LudoBoard::kTokensPerSide; ++i) {
    Vec2 c = at(centre, q, spots[i]);
    p.fill(shapes::circle(c, q * 0.62f), side.withAlpha(0.35f));
    p.fill(shapes::circle(c, q * 0.5f), spot);
  }
}

art::Shape rightTriangle(Vec2 a, Vec2 b, Vec2 c) { return shapes::polygon({a, b, c}); }

}  // namespace

// The painter counts y upwards and the image counts rows downwards, hence the flip. In a picture
// 100 high, a source 20 high centred on y = 30 gets top = 100 - 30 - 10 = 60 and fills rows 60 to
// 79.
void blit(Image& dst, const Image& src, Vec2 centre) {
  int left = static_cast<int>(std::lround(centre.x - src.width * 0.5f));
  int top = static_cast<int>(std::lround(dst.height - centre.y - src.height * 0.5f));
  for (int y = 0; y < src.height; ++y)
    for (int x = 0; x < src.width; ++x) dst.blendPixel(left + x, top + y, src.pixel(x, y));
}

void paintBoard(art::Painter& p, Vec2 centre, float side, bool squares) {
  // `side` includes the frame: 15 squares and 0.35 of a square at either end make 15.7, so a side
  // of 1507.2 gives squares of 96 pixels.
  const float q = side / kBoardSquares;
  art::Shape frame = shapes::roundedBox(centre, Vec2(side * 0.5f), q * 0.6f);
  p.shadow(frame, {0.f, -q * 0.15f}, q * 0.25f, kInk.withAlpha(0.35f));
  p.fill(frame, kInk);
  p.fill(squaresBox(centre, q, 0, 0, 14, 14, q * 0.25f), kPaper);

  const auto redSpots = LudoBoard::yardSpots(true), blueSpots = LudoBoard::yardSpots(false);
  paintYard(p, centre, q, 0, 0, kRed, redSpots.data(), kPaleRed);
  paintYard(p, centre, q, 9, 9, kBlue, blueSpots.data(), kPaleBlue);
  paintYard(p, centre, q, 0, 9, kSand, nullptr, kSand);
  paintYard(p, centre, q, 9, 0, kSand, nullptr, kSand);

  // The home columns of the two empty corners: squares nobody walks.
  for (int i = 1; i <= 5; ++i) {
    // Row 7 is filled from both ends at once: i = 1 paints columns 1 and 13, i = 5 paints columns
    // 5 and 9, and the centre's three columns stay free.
    paintSquare(p, at(centre, q, Vec2(i, 7)), q, kSand.withAlpha(0.6f));
    paintSquare(p, at(centre, q, Vec2(14 - i, 7)), q, kSand.withAlpha(0.6f));
  }

  // The centre: each side's triangle points at its home column.
  Vec2 mid = at(centre, q, Vec2(7.f)), bl = at(centre, q, Vec2(5.5f)), tr = at(centre, q, Vec2(8.5f));
  Vec2 br{tr.x, bl.y}, tl{bl.x, tr.y};
  p.fill(rightTriangle(bl, br, mid), kRed);
  p.fill(rightTriangle(tl, tr, mid), kBlue);
  p.fill(rightTriangle(bl, tl, mid), kSand);
  p.fill(rightTriangle(br, tr, mid), kSand);

  if (!squares) return;
  for (const glm::ivec2& s : LudoBoard::loop()) paintSquare(p, at(centre, q, Vec2(s)), q, kPaper);
  // These squares were already painted as plain paper by the loop above, so the green ones have to
  // follow it to stay visible.
  for (int loopIndex : LudoBoard::kSafeLoopSquares) {
    Vec2 c = at(centre, q, Vec2(LudoBoard::loop()[static_cast<std::size_t>(loopIndex)]));
    paintSquare(p, c, q, Color(0.f, 1.f, 0.f, 1.f));
    p.fill(shapes::star(c, 5, q * 0.36f, q * 0.16f), colors::white.withAlpha(0.8f));
  }
  for (bool red : {true, false})
    for (const glm::ivec2& s : LudoBoard::homeColumn(red)) paintSquare(p, at(centre, q, Vec2(s)), q, red ? kPaleRed : kPaleBlue);
}

// The discs shrink from back to front, so each leaves a rim of the one below: ink shows between
// 0.95 and 0.86 of the radius. The small highlight sits up and to the left, since y grows upwards
// here.
void paintToken(art::Painter& p, Vec2 c, float d, bool red) {
  const Color side = red ? kRed : kBlue;
  const float r = d * 0.5f;
  p.shadow(shapes::circle(c, r * 0.92f), {0.f, -r * 0.12f}, r * 0.15f, kInk.withAlpha(0.5f));
  p.fill(shapes::circle(c, r * 0.95f), kInk);
  p.fill(shapes::circle(c, r * 0.86f), side);
  p.fill(shapes::ring(c, r * 0.62f, r * 0.48f), colors::white.withAlpha(0.9f));
  p.fill(shapes::circle(c + Vec2(-r * 0.3f, r * 0.32f), r * 0.16f), colors::white.withAlpha(0.55f));
}

Sprite boardBase(int px) {
  // The frame keeps clear of the picture's edge, so its shadow is not cut off.
  return art::paintSprite("ludo:board:" + std::to_string(px), px, px, [px](art::Painter& p) {
    paintBoard(p, p.centre(), static_cast<float>(px) * kBoardShare, false);
  });
}

// The fill is white so that a tint multiplies into the wanted colour.
Sprite square() {
  return art::paintSprite("ludo:square", 64, 64, [](art::Painter& p) { paintSquare(p, p.centre(), 64.f, colors::white); });
}

Sprite goalMark() {
  return art::paintSprite("ludo:goal", 96, 96, [](art::Painter& p) {
    p.fill(shapes::ring(p.centre(), 44.f, 30.f), colors::white);
    p.fill(shapes::circle(p.centre(), 14.f), colors::white);
  });
}

Sprite star() { return art::star(64, colors::white.withAlpha(0.8f), 5, 0.45f); }

Sprite startArrow(bool red) {
  return art::paintSprite(std::string("ludo:arrow:") + (red ? "red" : "blue"), 64, 64, [red](art::Painter& p) {
    p.fill(shapes::arrow({32.f, 8.f}, {32.f, 56.f}, 14.f, 22.f, 40.f), red ? kRed : kBlue);
  });
}

Sprite token(bool red) {
  return art::paintSprite(std::string("ludo:token:") + (red ? "red" : "blue"), 128, 128,
                          [red](art::Painter& p) { paintToken(p, p.centre(), 124.f, red); });
}

// The ink band runs from radius 46 to 62 and the gold one from 49 to 59, which leaves three pixels
// of ink on both sides of the gold, so the ring stands out on light and dark squares alike.
Sprite ring() {
  return art::paintSprite("ludo:ring", 128, 128, [](art::Painter& p) {
    p.fill(shapes::ring(p.centre(), 62.f, 46.f), kInk);
    p.fill(shapes::ring(p.centre(), 59.f, 49.f), kGold);
  });
}

// The name holds both sizes and the side, the inputs that change the picture, so two different
// trays do not share one.
Sprite tray(int w, int h, bool red) {
  return art::paintSprite("ludo:tray:" + std::to_string(w) + "x" + std::to_string(h) + (red ? "r" : "b"), w, h,
                          [w, h, red](art::Painter& p) {
                            float radius = h * 0.3f;
                            p.fill(shapes::roundedBox(p.centre(), Vec2(w * 0.5f - 2.f, h * 0.5f - 2.f), radius),
                                   colors::white.withAlpha(0.9f));
                            // The inner box is inset six pixels more than the outer one and its
                            // radius is six smaller, which keeps the white border equally thick
                            // round the corners. At h = 100 the radii are 30 and 24.
                            p.fill(shapes::roundedBox(p.centre(), Vec2(w * 0.5f - 8.f, h * 0.5f - 8.f), radius - 6.f),
                                   red ? kPaleRed : kPaleBlue);
                          });
}

Sprite trayGlow(int w, int h, bool red) {
  return art::paintSprite("ludo:glow:" + std::to_string(w) + "x" + std::to_string(h) + (red ? "r" : "b"), w, h,
                          [w, h, red](art::Painter& p) {
                            art::Shape box = shapes::roundedBox(p.centre(), Vec2(w * 0.5f - 6.f, h * 0.5f - 6.f), h * 0.3f);
                            // The wide band in the side's colour goes first; painted after the
                            // gold one, it would cover it.
                            p.fill(box.outline(12.f), red ? kRed : kBlue);
                            p.fill(box.outline(4.f), kGold);
                          });
}

// `key` alone names the picture, and neither the size, the tokens nor the die is added to it, so
// different pictures need different keys. A dieValue of 0 leaves the die out, and a negative
// tapAt.x leaves out the ring and the hand.
Sprite boardWith(const std::string& key, int px, const std::vector<TokenMark>& tokens, Vec2 tapAt, int dieValue,
                 bool dieRed) {
  return art::paintSprite("ludo:" + key, px, px, [&](art::Painter& p) {
    const float side = px * 0.96f, q = side / kBoardSquares;
    paintBoard(p, p.centre(), side, true);
    for (const TokenMark& t : tokens) paintToken(p, at(p.centre(), q, t.grid), q * 0.85f, t.red);
    if (dieValue > 0) {
      // The die lies in the middle of a corner that holds no side: bottom right for red, whose
      // squares 9 to 14 by 0 to 5 centre on (11.5, 2.5), and top left for blue.
      Vec2 c = at(p.centre(), q, dieRed ? Vec2(11.5f, 2.5f) : Vec2(2.5f, 11.5f));
      p.fill(shapes::roundedBox(c, Vec2(q * 2.2f), q * 0.5f), (dieRed ? kRed : kBlue).withAlpha(0.9f));
      blit(p.image(), art::dice(static_cast<int>(q * 3.2f), dieValue).texture->image(), c);
    }
    if (tapAt.x >= 0.f) {
      Vec2 c = at(p.centre(), q, tapAt);
      p.fill(shapes::ring(c, q * 0.75f, q * 0.55f), kGold);
      // The hand is centred half a square to the right of the tapped place and 1.4 squares below
      // it, so that it does not sit squarely over the ring.
      blit(p.image(), art::hand(static_cast<int>(q * 3.f)).texture->image(), c + Vec2(q * 0.5f, -q * 1.4f));
    }
  });
}

}  // namespace duel::ludo::LudoPictures
