// The pictures of cut the tree: the trunk, the branches, the two
// lumberjacks in their looks, the woods around them, and the catalogue's
// pictures, which show the same things in a round being played.
#include "games/reflex/cutthetree/CutTheTreePictures.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "shell/MatchArt.h"

namespace duel::cutthetree {

namespace {

namespace shapes = art::shapes;
using art::Painter;
using art::Shape;

const Color kBark = Color::hex(0x8D5A3B);
const Color kBarkDark = Color::hex(0x5D3A24);
const Color kBarkLight = Color::hex(0xA9714B);
const Color kWood = Color::hex(0xF3D9A4);  // a cut face
const Color kLeaf = Color::hex(0x4CAF50);
const Color kLeafDark = Color::hex(0x2E7D32);
const Color kLeafLight = Color::hex(0x81C784);
const Color kSkin = art::palette::skin;
const Color kBeard = Color::hex(0x6D4C41);
const Color kTrousers = Color::hex(0x37474F);
const Color kBoot = Color::hex(0x3E2723);
const Color kSteel = Color::hex(0xCFD8DC);
const Color kHandle = Color::hex(0xA1887F);
const Color kGrass = Color::hex(0x7CB342);
const Color kGrassDark = Color::hex(0x558B2F);
const Color kDirt = Color::hex(0x795548);
const Color kSkyLow = Color::hex(0xE1F5FE);
const Color kSkyHigh = Color::hex(0x81D4FA);
const Color kHills = Color::hex(0xA5D6A7);
const Color kPines = Color::hex(0x66BB6A);
const Color kInk = art::palette::ink;

// Shapes given in world units around an origin, painted at `unit` pixels a unit.
struct Pen {
  Painter& p;
  Vec2 origin;
  float unit = kPixelsPerUnit;
  bool mirrored = false;  // facing -x instead of +x

  // Mirroring flips x about the origin before scaling; the origin itself is already in pixels.
  // With origin (215, 120) and unit 95, the point (-0.6, 0) lands at (158, 120), or at (272, 120)
  // when mirrored.
  Vec2 at(Vec2 u) const { return origin + Vec2(mirrored ? -u.x : u.x, u.y) * unit; }
  float len(float u) const { return u * unit; }
  Shape circle(Vec2 c, float r) const { return shapes::circle(at(c), len(r)); }
  Shape box(Vec2 c, Vec2 half, float corner = 0.f) const { return shapes::roundedBox(at(c), half * unit, len(corner)); }
  Shape capsule(Vec2 a, Vec2 b, float r) const { return shapes::capsule(at(a), at(b), len(r)); }
  Shape polygon(std::vector<Vec2> pts) const {
    for (Vec2& v : pts) v = at(v);
    return shapes::polygon(std::move(pts));
  }
  void fill(const Shape& s, Color c) const { p.fill(s, c); }
  // With a darker rim.
  void rimmed(const Shape& s, Color c, float rim = 0.025f) const {
    // The dark shape has the full size and the colour goes on a copy shrunk by the rim, so the
    // outline grows inwards and the figure keeps its measurements.
    p.fill(s, art::shade(c, -0.45f));
    p.fill(s.offset(-len(rim)), c);
  }
};

// Gives the sprite the scale its shapes were painted at, so a unit in the drawing is a unit in the
// scene. The pivot is a share of the picture: 0.5, 0.5 is its middle.
Sprite sharp(Sprite s, Vec2 pivot = {0.5f, 0.5f}) {
  s.pixelsPerUnit = kPixelsPerUnit;
  s.pivot = pivot;
  return s;
}

int px(float units) { return static_cast<int>(std::ceil(units * kPixelsPerUnit)); }

// ---- the tree ----------------------------------------------------------------

// One segment of trunk centred on `c`: bark with grooves and a faint ring
// where two segments meet.
void paintTrunk(const Pen& pen, Vec2 c, float height) {
  const float half = kTrunkWidth * 0.5f;
  // The dark box shows only as a 0.03 strip down each side: the bark over it is narrower but just
  // as tall, so no dark edge crosses the trunk at top or bottom.
  pen.fill(pen.box(c, {half, height * 0.5f}), kBarkDark);
  pen.fill(pen.box(c, {half - 0.03f, height * 0.5f}), kBark);
  pen.fill(pen.box(c + Vec2(-0.1f, 0.f), {0.05f, height * 0.5f}), kBarkLight);
  for (float x : {-0.13f, 0.02f, 0.14f})
    pen.fill(pen.capsule(c + Vec2(x, -height * 0.32f), c + Vec2(x + 0.015f, height * 0.22f), 0.012f), kBarkDark);
  pen.fill(pen.box(c + Vec2(0.f, height * 0.5f - 0.015f), {half - 0.03f, 0.012f}), art::shade(kBark, -0.2f));
}

// A branch from the trunk out to the left of `root` (on the axis): the bough
// and a clump of leaves at its tip. Blue's branches hang upside down, so their
// leaves fall towards blue.
void paintBranch(const Pen& pen, Vec2 root) {
  // Everything is laid out leftwards from the root; a right-hand branch needs a mirrored pen or
  // sprite. The leaves reach 1.12 + 0.2 + 0.14 = 1.46 units out, and a narrower canvas would cut
  // them.
  const Vec2 base = root + Vec2(-0.15f, 0.f), tip = root + Vec2(-1.05f, 0.02f);
  pen.fill(pen.capsule(base, tip, 0.075f), kBarkDark);
  pen.fill(pen.capsule(base, tip, 0.055f), kBark);
  pen.fill(pen.capsule(base + Vec2(-0.35f, 0.f), base + Vec2(-0.55f, 0.12f), 0.03f), kBarkDark);
  const Vec2 leaves = root + Vec2(-1.12f, 0.02f);
  const std::vector<std::pair<Vec2, float>> clumps = {
      {{-0.2f, 0.02f}, 0.14f}, {{0.f, 0.06f}, 0.16f}, {{0.16f, 0.f}, 0.12f}, {{-0.08f, -0.07f}, 0.12f}};
  // The clumps go down in three passes, all dark circles first, so that no dark edge lies over a
  // neighbour's green. The green is 0.03 smaller and 0.02 higher, which leaves 0.01 of dark at the
  // top and 0.05 below, like shade.
  for (auto [o, r] : clumps) pen.fill(pen.circle(leaves + o, r), kLeafDark);
  for (auto [o, r] : clumps) pen.fill(pen.circle(leaves + o + Vec2(0.f, 0.02f), r - 0.03f), kLeaf);
  for (auto [o, r] : clumps) pen.fill(pen.circle(leaves + o + Vec2(-0.03f, 0.06f), r * 0.35f), kLeafLight);
  pen.fill(pen.circle(root + Vec2(-0.68f, 0.16f), 0.07f), kLeaf);
}

void paintStump(const Pen& pen, Vec2 c) {
  // The stump flares from 0.25 at half height to 0.42 at the ground. The bark shape after it is
  // 0.03 narrower on each side at the top but level with it there, so no dark line parts stump
  // from trunk.
  pen.fill(pen.polygon({c + Vec2(-0.42f, -0.17f), c + Vec2(-0.25f, 0.f), c + Vec2(-0.25f, 0.17f), c + Vec2(0.25f, 0.17f),
                        c + Vec2(0.25f, 0.f), c + Vec2(0.42f, -0.17f)}),
           kBarkDark);
  pen.fill(pen.polygon({c + Vec2(-0.36f, -0.15f), c + Vec2(-0.22f, 0.f), c + Vec2(-0.22f, 0.17f), c + Vec2(0.22f, 0.17f),
                        c + Vec2(0.22f, 0.f), c + Vec2(0.36f, -0.15f)}),
           kBark);
}

// ---- the lumberjack ------------------------------------------------------------

// Units of the lumberjack's own frame: 0.9 × 1 around its middle, facing +x
// (towards the trunk on the left side).
void paintBody(const Pen& pen, Color shirt) {
  // Boots and legs.
  for (float x : {-0.1f, 0.08f}) {
    // Later parts cover earlier ones, so the order counts: legs, shirt, belt, face, beard, hat.
    // The boots sit 0.03 ahead of the legs, so the toes point where he faces.
    pen.fill(pen.box({x, -0.3f}, {0.06f, 0.13f}, 0.03f), kTrousers);
    pen.fill(pen.box({x + 0.03f, -0.44f}, {0.09f, 0.05f}, 0.04f), kBoot);
  }
  // Shirt with a plaid of darker bands, and braces.
  const Shape torso = pen.box({0.f, -0.02f}, {0.19f, 0.2f}, 0.09f);
  pen.rimmed(torso, shirt);
  // The bands are cut to the shirt shrunk by 0.025, the default rim of rimmed; with a wider rim
  // there and the same number here, they would cross the dark edge.
  for (float y : {-0.12f, 0.02f, 0.14f})
    pen.fill(intersect(torso.offset(-pen.len(0.025f)), pen.box({0.f, y}, {0.2f, 0.018f})), art::shade(shirt, -0.3f));
  for (float x : {-0.08f, 0.08f})
    pen.fill(intersect(torso.offset(-pen.len(0.025f)), pen.box({x, 0.f}, {0.016f, 0.2f})), art::shade(shirt, -0.3f));
  pen.fill(pen.box({0.f, -0.17f}, {0.19f, 0.03f}), kBoot);  // belt
  // Head: face, beard, nose, eye, and a knitted hat in the side's colour.
  pen.rimmed(pen.circle({0.03f, 0.3f}, 0.13f), kSkin, 0.02f);
  pen.fill(pen.polygon({{-0.07f, 0.28f}, {0.16f, 0.28f}, {0.12f, 0.15f}, {0.03f, 0.11f}, {-0.05f, 0.17f}}), kBeard);
  pen.fill(pen.circle({0.15f, 0.3f}, 0.03f), art::shade(kSkin, -0.15f));
  pen.fill(pen.circle({0.09f, 0.34f}, 0.02f), kInk);
  pen.fill(pen.box({0.02f, 0.41f}, {0.14f, 0.05f}, 0.05f), art::shade(shirt, -0.25f));
  pen.fill(pen.box({0.02f, 0.44f}, {0.12f, 0.05f}, 0.05f), shirt);
  pen.fill(pen.circle({-0.08f, 0.5f}, 0.035f), colors::white);
}

// The arm and the axe: held up behind the shoulder, or swung into the trunk.
void paintArms(const Pen& pen, Color shirt, bool chopping) {
  const Vec2 shoulder{0.f, 0.1f};
  // In each pose the hand lies close to the line from the handle's end to the blade, so the three
  // points have to move together. A chopping blade is at 0.46; with him 0.6 from the trunk's axis,
  // that is 0.14 short of the axis.
  const Vec2 hand = chopping ? Vec2(0.3f, 0.02f) : Vec2(-0.12f, 0.26f);
  const Vec2 head = chopping ? Vec2(0.46f, 0.05f) : Vec2(-0.3f, 0.42f);  // the axe's blade
  const Vec2 end = chopping ? Vec2(0.2f, 0.01f) : Vec2(-0.05f, 0.17f);
  pen.fill(pen.capsule(end, head, 0.025f), art::shade(kHandle, -0.35f));
  pen.fill(pen.capsule(end, head, 0.017f), kHandle);
  // d points along the handle and n is d turned a quarter left, so one set of blade numbers fits
  // both poses. The end and the head must differ, or there is no direction to normalize.
  const Vec2 d = glm::normalize(head - end), n{-d.y, d.x};
  const Vec2 b = head - d * 0.02f;
  pen.fill(pen.polygon({b + n * 0.04f, b + n * 0.1f + d * 0.06f, b - n * 0.05f + d * 0.06f, b - n * 0.02f}), kInk);
  pen.fill(pen.polygon({b + n * 0.05f, b + n * 0.085f + d * 0.045f, b - n * 0.035f + d * 0.045f, b - n * 0.01f}), kSteel);
  pen.fill(pen.capsule(shoulder, hand, 0.055f), art::shade(shirt, -0.4f));
  pen.fill(pen.capsule(shoulder, hand, 0.04f), shirt);
  pen.fill(pen.circle(hand, 0.045f), kSkin);
}

// Works in pixels, unlike the pen's shapes. Both stars keep the inner radius at 0.45 of the outer
// one (0.36 / 0.8), so the dark edge follows the points evenly.
void paintStar(Painter& p, Vec2 c, float r) {
  p.fill(shapes::star(c, 5, r, r * 0.45f), art::shade(art::palette::gold, -0.35f));
  p.fill(shapes::star(c, 5, r * 0.8f, r * 0.36f), art::palette::gold);
}

// Sat on the ground, hat knocked askew, seeing stars.
void paintStunned(const Pen& pen, Color shirt) {
  for (float x : {0.f, 0.14f}) {
    pen.fill(pen.capsule({-0.05f, -0.36f}, {x + 0.1f, -0.4f}, 0.06f), kTrousers);
    pen.fill(pen.box({x + 0.2f, -0.38f}, {0.04f, 0.07f}, 0.03f), kBoot);
  }
  const Shape torso = pen.box({-0.05f, -0.16f}, {0.18f, 0.18f}, 0.09f);
  pen.rimmed(torso, shirt);
  pen.fill(intersect(torso.offset(-pen.len(0.025f)), pen.box({-0.05f, -0.16f}, {0.2f, 0.018f})), art::shade(shirt, -0.3f));
  pen.fill(pen.capsule({-0.12f, -0.08f}, {-0.3f, -0.3f}, 0.045f), shirt);
  pen.fill(pen.capsule({0.05f, -0.08f}, {0.22f, -0.26f}, 0.045f), shirt);
  pen.rimmed(pen.circle({-0.02f, 0.1f}, 0.13f), kSkin, 0.02f);
  pen.fill(pen.polygon({{-0.12f, 0.08f}, {0.11f, 0.08f}, {0.07f, -0.05f}, {-0.02f, -0.08f}, {-0.1f, -0.03f}}), kBeard);
  for (float x : {-0.05f, 0.05f}) {  // crossed eyes
    pen.fill(pen.capsule({x - 0.02f, 0.12f}, {x + 0.02f, 0.16f}, 0.008f), kInk);
    pen.fill(pen.capsule({x - 0.02f, 0.16f}, {x + 0.02f, 0.12f}, 0.008f), kInk);
  }
  // The rotation works on a finished pixel shape, so its centre has to pass through the pen as
  // well; otherwise the hat would swing around a far-off point.
  pen.fill(pen.box({-0.22f, 0.22f}, {0.1f, 0.04f}, 0.04f).rotate(35.f, pen.at({-0.22f, 0.22f})), shirt);
  const float r = pen.len(0.06f);
  for (Vec2 s : {Vec2(-0.22f, 0.36f), Vec2(0.02f, 0.42f), Vec2(0.24f, 0.34f)}) paintStar(pen.p, pen.at(s), r);
}

// A whole tree in a picture: trunk segments from `base` up, branches at the
// given segments (-1: none, 0: left, 1: right) and the lumberjack on a side,
// chopping or stunned. Units as in the game.
struct TreeView {
  std::vector<int> branches;  // per segment, from the lumberjack's own upwards
  bool lumberjackLeft = true;
  bool chopping = false;
  // Takes precedence over chopping, because the stunned figure has its own arms and no axe.
  bool stunned = false;
  Color shirt = colors::red;
};

void paintTreeView(Painter& p, Vec2 base, float unit, const TreeView& v) {
  Pen pen{p, base, unit};
  const int n = static_cast<int>(v.branches.size());
  // Branches come before the trunk, so the bark lies over the ends of the boughs. The base is on
  // the axis, so a mirrored pen flips a branch to the right-hand side in place.
  for (int i = 0; i < n; ++i) {
    const int side = v.branches[static_cast<std::size_t>(i)];
    if (side < 0) continue;
    paintBranch(Pen{p, base, unit, side == 1}, {0.f, 0.9f * i});
  }
  // Segments are 0.92 tall but 0.9 apart; the overlap of 0.02 keeps the sky from showing through
  // at a join.
  for (int i = 0; i < n; ++i) paintTrunk(pen, {0.f, 0.9f * i}, 0.92f);
  // The lowest segment ends at -0.46 and the stump's top is at -0.33, so the stump, painted later,
  // covers the trunk's lower edge.
  paintStump(pen, {0.f, -0.5f});
  Pen jack{p, pen.at({v.lumberjackLeft ? -0.6f : 0.6f, 0.f}), unit, !v.lumberjackLeft};
  if (v.stunned) {
    paintStunned(jack, v.shirt);
  } else {
    paintBody(jack, v.shirt);
    paintArms(jack, v.shirt, v.chopping);
  }
}

}  // namespace

// ---- the game's sprites --------------------------------------------------------

Sprite trunkSegment() {
  return sharp(art::paintSprite("cutthetree.trunk", px(kTrunkWidth) + 2, px(0.92f), [](Painter& p) {
    paintTrunk(Pen{p, p.centre()}, {0.f, 0.f}, 0.92f);
  }));
}

Sprite branch() {
  // The root is on the right edge, halfway up, and the pivot is the same point. A branch is
  // therefore placed by its root on the trunk's axis, and a negative x scale flips it to the other
  // side without moving that point.
  const int w = px(kBranchLength) + 4, h = px(kBranchThick) + 8;
  return sharp(art::paintSprite("cutthetree.branch", w, h,
                                [w](Painter& p) { paintBranch(Pen{p, {static_cast<float>(w), p.centre().y}}, {0.f, 0.f}); }),
               {1.f, 0.5f});
}

Sprite stump() {
  return sharp(art::paintSprite("cutthetree.stump", px(0.9f), px(0.36f), [](Painter& p) {
    paintStump(Pen{p, p.centre()}, {0.f, 0.f});
  }));
}

namespace {
// All looks share one canvas size and centre, so arms laid over the body at the same position fit.
// The width is 1.2 times the frame because the chopping blade ends about 0.5 from the middle, past
// the 0.45 of a 0.9 wide frame.
Sprite lumberjackPicture(const std::string& what, Color shirt, const std::function<void(const Pen&)>& paint) {
  return sharp(art::paintSprite(art::SpriteKey("cutthetree." + what, shirt), px(kLumberjackSize.x * 1.2f),
                                px(kLumberjackSize.y), [&](Painter& p) { paint(Pen{p, p.centre()}); }));
}
}  // namespace

Sprite lumberjackBody(Color shirt) {
  return lumberjackPicture("body", shirt, [&](const Pen& pen) { paintBody(pen, shirt); });
}
Sprite restingArms(Color shirt) {
  return lumberjackPicture("rest", shirt, [&](const Pen& pen) { paintArms(pen, shirt, false); });
}
Sprite choppingArms(Color shirt) {
  return lumberjackPicture("chop", shirt, [&](const Pen& pen) { paintArms(pen, shirt, true); });
}
Sprite stunnedLumberjack(Color shirt) {
  return lumberjackPicture("stunned", shirt, [&](const Pen& pen) { paintStunned(pen, shirt); });
}

Sprite ground() {
  Sprite s = art::paintSprite("cutthetree.ground", 512, 64, [](Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre()), kDirt);
    p.fill(shapes::roundedBox({256.f, 56.f}, {256.f, 8.f}), kGrass);
    for (float x = 8.f; x < 512.f; x += 22.f)
      p.fill(shapes::polygon({{x - 7.f, 50.f}, {x, 63.f}, {x + 7.f, 50.f}}), kGrassDark);
    // fmod scatters the stones without random numbers: x = 30 gives 24 + 13 = 37, x = 97 gives 36.
    // The height stays below 41, so stones of radius 4 stay under the grass, which starts at 48.
    for (float x = 30.f; x < 512.f; x += 67.f) p.fill(shapes::circle({x, 24.f + std::fmod(x, 17.f)}, 4.f), art::shade(kDirt, -0.25f));
  });
  return s;
}

Sprite woods() {
  return art::paintSprite("cutthetree.woods", 450, 250, [](Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre()), art::linearGradient({0.f, 0.f}, kSkyLow, {0.f, 250.f}, kSkyHigh));
    p.fill(shapes::circle({90.f, 420.f}, 300.f), kHills);
    p.fill(shapes::circle({380.f, -170.f}, 290.f), kHills);
    for (float x = -10.f; x < 470.f; x += 38.f) {
      // Heights vary in a repeatable way: x = 28 gives 196 mod 45 = 16, so 76. At x = -10 fmod
      // keeps the minus sign and gives -25, so that pine is only 35 tall.
      const float h = 60.f + std::fmod(x * 7.f, 45.f);
      p.fill(shapes::polygon({{x - 22.f, 0.f}, {x, h}, {x + 22.f, 0.f}}), kPines);
    }
    for (float x : {70.f, 300.f}) {
      p.fill(shapes::circle({x, 200.f}, 18.f), colors::white.withAlpha(0.9f));
      p.fill(shapes::circle({x + 22.f, 205.f}, 22.f), colors::white.withAlpha(0.9f));
      p.fill(shapes::circle({x + 46.f, 198.f}, 16.f), colors::white.withAlpha(0.9f));
    }
  });
}

Sprite cloudBank() {
  return art::paintSprite("cutthetree.clouds", 512, 80, [](Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), {256.f, 22.f}), colors::white);
    // The lower puffs sit half a step to the right of the upper ones, so the two long edges are
    // bumpy out of step. The radius varies from 20 to under 34: x = 36 gives 108 mod 14 = 10, so
    // 30.
    for (float x = 0.f; x <= 512.f; x += 36.f) {
      const float r = 20.f + std::fmod(x * 3.f, 14.f);
      p.fill(shapes::circle({x, 40.f + r * 0.4f}, r), colors::white);
      p.fill(shapes::circle({x + 18.f, 40.f - r * 0.4f}, r), colors::white);
    }
  });
}

Sprite woodChip() {
  return art::paintSprite("cutthetree.chip", 32, 20, [](Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), {15.f, 9.f}, 5.f), kBarkDark);
    p.fill(shapes::roundedBox(p.centre(), {12.f, 6.f}, 4.f), kWood);
  });
}

Sprite dizzyStar() {
  return art::paintSprite("cutthetree.star", 64, 64, [](Painter& p) { paintStar(p, p.centre(), 30.f); });
}

// ---- the catalogue -------------------------------------------------------------

Sprite buttonArt() {
  return art::paintSprite("cutthetree.button", 400, 400, [](Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), {198.f, 198.f}, 60.f),
           art::linearGradient({0.f, 0.f}, kSkyLow, {0.f, 400.f}, kSkyHigh));
    // The grass is cut with the same rounded box as the sky, or it would fill the button's lower
    // corners.
    p.fill(intersect(shapes::roundedBox(p.centre(), {198.f, 198.f}, 60.f), shapes::roundedBox({200.f, 30.f}, {200.f, 40.f})),
           kGrass);
    TreeView v;
    v.branches = {-1, 1, -1, 0, 0};
    v.chopping = true;
    paintTreeView(p, {215.f, 120.f}, 95.f, v);
    for (Vec2 c : {Vec2(245.f, 150.f), Vec2(270.f, 175.f), Vec2(255.f, 105.f)})
      p.fill(shapes::roundedBox(c, {9.f, 5.f}, 3.f).rotate(c.x, c), kWood);
  });
}

namespace {

Sprite infoArt() {
  return art::paintSprite("cutthetree.info", 800, 640, [](Painter& p) {
    // This is the image the painter draws on; words stamped into it cover whatever was painted
    // before, so they come last.
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), {400.f, 320.f}, 40.f), art::linearGradient({0.f, 0.f}, kSkyLow, {0.f, 640.f}, kSkyHigh));
    TreeView chop;
    chop.branches = {-1, 1, -1, 0};
    chop.chopping = true;
    // Four levels end at 190 + 3.16 × 110 = 538, clear of the headline at 600; a fifth would reach
    // 637. Branches reach 1.46 × 110 = 161 sideways, so the trees at 210 and 600 keep apart.
    paintTreeView(p, {210.f, 190.f}, 110.f, chop);
    TreeView hit;
    hit.branches = {0, -1, 1, -1};
    hit.stunned = true;
    paintTreeView(p, {600.f, 190.f}, 110.f, hit);
    p.fill(shapes::roundedBox({400.f, 40.f}, {400.f, 40.f}, 0.f), kGrass);
    stampWords(img, "TAP LEFT OR RIGHT OF THE TRUNK", 40, {400.f, 600.f}, kInk);
    stampWords(img, "CHOP: +1", 40, {210.f, 95.f}, colors::red);
    stampWords(img, "BRANCH ON YOUR HEAD:", 34, {600.f, 105.f}, kInk);
    stampWords(img, "2 S KNOCKED OUT", 34, {600.f, 60.f}, kInk);
  });
}

Sprite tutorialFrame(int i, const TreeView& v, int score, const std::string& caption) {
  return art::paintSprite("cutthetree.tutorial." + std::to_string(i), 600, 840, [&](Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre()), art::linearGradient({0.f, 0.f}, kSkyLow, {0.f, 840.f}, kSkyHigh));
    p.fill(shapes::roundedBox({300.f, 60.f}, {300.f, 60.f}), kGrass);
    paintTreeView(p, {300.f, 210.f}, 150.f, v);
    stampWords(img, std::to_string(score), 80, {510.f, 60.f}, colors::white);
    // The tree's top is at 210 + 4.06 × 150 = 819, behind this plate, which spans 743 to 827. The
    // plate must therefore come after the tree and before the caption.
    p.fill(shapes::roundedBox({300.f, 785.f}, {290.f, 42.f}, 30.f), colors::white.withAlpha(0.9f));
    stampWords(img, caption, 36, {300.f, 785.f}, kInk);
  });
}

std::vector<Sprite> tutorialArt() {
  TreeView ready;
  ready.branches = {-1, 1, -1, 0, 0};
  TreeView chop = ready;
  chop.chopping = true;
  TreeView dodge;
  dodge.branches = {1, -1, 0, 0, -1};
  dodge.lumberjackLeft = false;
  dodge.chopping = true;
  TreeView hit;
  hit.branches = {1, -1, 0, 0, -1};
  hit.stunned = true;
  return {tutorialFrame(0, ready, 0, "TAP YOUR SIDE OF THE TRUNK"), tutorialFrame(1, chop, 1, "EVERY CHOP: +1"),
          tutorialFrame(2, dodge, 2, "SWITCH SIDES UNDER A BRANCH"), tutorialFrame(3, hit, 2, "OUCH! 2 S STUNNED"),
          tutorialFrame(4, chop, 100, "FIRST TO 100 WINS")};
}

}  // namespace

CatalogueArt catalogueArt() {
  CatalogueArt a;
  a.button = buttonArt();
  // The lumberjacks stand on the outer sides, at 110 - 42 = 68 and 990 + 42 = 1032, which keeps
  // them away from the middle. A left branch reaches x = 8, so that tree has little room to move
  // outwards.
  a.title = MatchArt::titleCard("cutthetree", "CUT THE TREE", 96, [](Painter& p, const Shape&) {
    TreeView left;
    left.branches = {0, -1};
    paintTreeView(p, {110.f, 70.f}, 70.f, left);
    TreeView right;
    right.branches = {-1, 1};
    right.lumberjackLeft = false;
    right.shirt = colors::blue;
    right.chopping = true;
    paintTreeView(p, {990.f, 70.f}, 70.f, right);
  });
  a.info = infoArt();
  a.background = art::paintSprite("cutthetree.background", 540, 960, [](Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre()), art::linearGradient({0.f, 0.f}, kSkyLow, {0.f, 960.f}, kSkyHigh));
    // Pines 80 wide stand 60 apart, so their feet overlap; the grass has to follow them to cover
    // that. At x = 40 the height is 200 + 280 mod 90 = 210.
    for (float x = -20.f; x < 580.f; x += 60.f) {
      const float h = 200.f + std::fmod(x * 7.f, 90.f);
      p.fill(shapes::polygon({{x - 40.f, 0.f}, {x, h}, {x + 40.f, 0.f}}), kPines);
    }
    p.fill(shapes::roundedBox({270.f, 40.f}, {270.f, 40.f}), kGrass);
  });
  a.tutorial = tutorialArt();
  return a;
}

}  // namespace duel::cutthetree
