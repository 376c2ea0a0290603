// The fruit duel scene: a round chopping board in the middle of the table
// with the item on it, red's sword below and blue's above (hanging blade
// down, as blue sees it), each half of the screen a tap area, and the match
// panels of the count-down flow. Also the catalogue pictures.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/motion/My_Shaker.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/StockSound.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Icons.h"
#include "engine/render/art/Painter.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/sports/fruitduel/FruitDuelController.h"
#include "games/sports/fruitduel/FruitDuelManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"

namespace duel::fruitduel {

namespace {

namespace sh = art::shapes;
using art::Painter;

// ---- the board ---------------------------------------------------------------------

// The item sits on the middle line, where both players' eyes meet.
constexpr float kItemRadius = 0.8f;     // a thumb's width twice over: read at a glance from either end
// Leaves 0.45 units of wood showing around an item of radius 0.8. The catalogue pictures paint the
// board from this constant too, so a change here shows in both.
constexpr float kBoardRadius = 1.25f;   // the chopping board shows round the item and under the cut half
// Where a cut front half lands: off the board towards the striker's sword arm,
// a little into the striker's half, and still on the narrowest screen (±2.3).
constexpr Vec3 kCutRightPos{1.45f, -0.3f, 0.f};
// Blue's cut lands here and red's at the right marker. With the item's radius of 0.8 the half
// reaches 1.45 + 0.8 = 2.25 sideways, just inside the 2.3 of the narrowest screen, so a bigger
// item needs a smaller x.
constexpr Vec3 kCutLeftPos{-1.45f, 0.3f, 0.f};

// ---- the swords ----------------------------------------------------------------------

// The poses are local to each sword's holder. Red's holder sits on the item,
// so red's strike (y −1.1) brings the blade's reach just over the fruit.
// Blue's poses reach 1.15 further from the item than red's (strike 2.25 to
// red's −1.1), so blue's holder sits that much lower and both swords meet
// the item alike; blue's rest ends up a little nearer the middle (3.0 to 3.17).
constexpr Vec3 kRedHolder{0.f, 0.f, 0.f};
// The cut pose lines up through the same offset: blue's 1.85 becomes 0.7 above the middle, the
// mirror of red's −0.7. If a blue pose in the controller's header moves, this offset has to be
// checked against it.
constexpr Vec3 kBlueHolder{0.f, -1.15f, 0.f};
// At red's strike the pivot stands at −1.1, so the tip comes to −1.1 + 1.85 = 0.75, against a
// fruit whose edge is at 0.8.
constexpr float kBladeLength = 1.85f;   // pivot to tip: straight up from the strike it reaches the fruit's top
// Enters both the sprite's height and its pivot, so a longer hilt moves the turning point along
// with it.
constexpr float kHiltLength = 0.45f;    // grip and pommel below the pivot (the hand's place)
constexpr float kSwordWidth = 0.46f;    // across the guard
// Shared by the swords, fruits and hurdles through sharp(); the board and the badge are painted at
// 100 pixels per unit instead.
constexpr float kSwordPixelsPerUnit = 200.f;  // sharp on the tallest phones

// ---- effects ----------------------------------------------------------------------

// Where each blade meets a hurdle at its jam angle (35°): the point of the
// blade nearest the item's middle.
constexpr Vec3 kRedJamPoint{-0.52f, -0.36f, 0.f};
// Red's point turned half a circle about the middle. For red, the pivot is (0, −1.1) and the blade
// at 35° runs along (−0.57, 0.82); the point nearest the middle lies 1.1 · 0.82 = 0.9 along it, at
// (−0.52, −0.36). A new strike height or jam angle means working both points out again.
constexpr Vec3 kBlueJamPoint{0.52f, 0.36f, 0.f};
// The "+1" beside the board on the scorer's side, clear of the cut half.
constexpr Vec3 kRedPopPos{-1.45f, -1.1f, 0.f};
// Red's cut half flies right and its badge pops on the left; blue's go the other way round, so the
// two don't overlap.
constexpr Vec3 kBluePopPos{1.45f, 1.1f, 0.f};
constexpr float kPopDiameter = 0.8f;
constexpr int kFadeCanvasOrder = 5;  // the win's dimming: over the board, under the scores and the panels
constexpr int kJuiceDrops = 40;          // a splash that spills over the board for a moment
constexpr int kSparks = 22;              // a bright crack that reads as metal on stone

// Drawing order, back to front.
enum Order { kFloorOrder = -10, kBoardOrder = -6, kBackOrder = 2, kFrontOrder = 3, kSwordOrder = 5,
             // The back lies under the front from the moment a fruit appears, and comes into view
             // when the front travels away. Juice, sparks and badge rank above the swords so that
             // a blade doesn't cover them.
             kJuiceOrder = 7, kSparkOrder = 8, kPopOrder = 9 };

// ---- colours ---------------------------------------------------------------------

constexpr Color kRedEdge = Color::hex(0xB71C1C), kRedMiddle = Color::hex(0xEF9A9A);
constexpr Color kBlueEdge = Color::hex(0x0D47A1), kBlueMiddle = Color::hex(0x90CAF9);
constexpr Color kWood = Color::hex(0xD7A86E), kWoodDark = Color::hex(0xA9743F), kWoodRim = Color::hex(0x7B4F2A);
constexpr Color kSteel = Color::hex(0xE3E9EE), kSteelShade = Color::hex(0x9AA7B2), kSteelEdge = Color::hex(0x546E7A);
constexpr Color kGold = Color::hex(0xFFC107), kGoldDark = Color::hex(0xC79100);
constexpr Color kInk = Color::hex(0x263238);
constexpr Color kSpark = Color::hex(0xFFF59D);

Color sideColor(bool red) { return red ? colors::red : colors::blue; }

// ---- the fruits and hurdles ----------------------------------------------------------

// A fruit: its skin seen whole (the front, which the cut knocks away) and
// its inside (the back half that stays on the board), and its juice.
struct Fruit {
  // Selects the special drawing in paintFruitSkin and paintFruitInside and ends up in the sprite
  // keys. A name those two don't know still paints, as a plain round fruit.
  const char* name;
  // The shade is also the skin's rim, the base colour of the markings and the outermost ring of
  // the cut face.
  Color skin, skinShade;
  Color rind, flesh;   // the cut face: an outer band and the middle
  // Tested by alpha alone, so a seed colour with alpha 0 skips the whole seed step.
  Color seeds;         // clear: none
  // Copied into FruitParticleColors, from where the controller tints the burst when this fruit
  // comes up.
  Color juice;
};

// The catalogue pictures pick by position: 0 is the watermelon, 1 the orange, 3 the kiwi.
// Reordering the table keeps the game right, since its lists are built from it in step, but
// changes what those pictures show.
constexpr std::array<Fruit, 5> kFruits{{
    {"watermelon", Color::hex(0x43A047), Color::hex(0x1B5E20), Color::hex(0x2E7D32), Color::hex(0xEF5350),
     Color::hex(0x212121), Color::hex(0xE53935)},
    {"orange", Color::hex(0xFFA726), Color::hex(0xE65100), Color::hex(0xFFB74D), Color::hex(0xFFCC80),
     Color(0.f, 0.f, 0.f, 0.f), Color::hex(0xFB8C00)},
    {"apple", Color::hex(0x9CCC65), Color::hex(0x558B2F), Color::hex(0xAED581), Color::hex(0xFFF9C4),
     Color::hex(0x5D4037), Color::hex(0xDCE775)},
    {"kiwi", Color::hex(0x8D6E63), Color::hex(0x4E342E), Color::hex(0x9CCC65), Color::hex(0xC5E1A5),
     Color::hex(0x212121), Color::hex(0x7CB342)},
    {"lemon", Color::hex(0xFFEE58), Color::hex(0xF9A825), Color::hex(0xFFF59D), Color::hex(0xFFFDE7),
     Color(0.f, 0.f, 0.f, 0.f), Color::hex(0xFFEB3B)},
}};

// The numeric value goes into the sprite key, and paintHurdle has a case for each kind. A new kind
// needs its case there and an entry in the list below.
enum class Hurdle { Bomb, Rock, Mine };
// One sprite is made per entry, and the controller draws among them evenly: with three entries,
// each makes up a third of the hurdles.
constexpr std::array<Hurdle, 3> kHurdles{Hurdle::Bomb, Hurdle::Rock, Hurdle::Mine};

// Paints the whole fruit and also the half that flies off. Sizes are fractions of r, so the same
// code serves the 160-pixel game sprite and the 60-pixel one on the info card. Shadow and body go
// first, then the markings by name, then the shine on top.
void paintFruitSkin(Painter& p, Vec2 c, float r, const Fruit& f) {
  const std::string name = f.name;
  p.shadow(sh::circle(c, r * 0.96f), {0.f, -0.06f * r}, 0.1f * r, Color(0.f, 0.f, 0.f, 0.35f));
  if (name == "lemon") {
    // A lying pill with a small nub at either end. The nubs reach 0.9 + 0.16 = 1.06 r and the rim
    // adds 0.03, which still fits the 1.12 r that itemPixels leaves from the centre.
    const art::Shape body = art::unite({sh::roundedBox(c, {r * 0.98f, r * 0.78f}, r * 0.78f),
                                   sh::circle(c + Vec2(-0.9f * r, 0.f), 0.16f * r),
                                   sh::circle(c + Vec2(0.9f * r, 0.f), 0.16f * r)});
    p.fill(body.offset(0.03f * r), f.skinShade);
    p.fill(body, art::radialGradient(c + Vec2(-0.3f, 0.3f) * r, 1.3f * r, f.skin, art::shade(f.skinShade, 0.3f)));
  } else {
    // The darker disc goes down first and the gradient covers it up to 0.95 r, which leaves a thin
    // rim.
    p.fill(sh::circle(c, r), f.skinShade);
    p.fill(sh::circle(c, r * 0.95f), art::radialGradient(c + Vec2(-0.3f, 0.3f) * r, 1.4f * r, f.skin, f.skinShade));
  }
  if (name == "watermelon") {
    for (float x : {-0.62f, -0.2f, 0.2f, 0.62f}) {
      // Half the height of the circle at this x, shortened to 0.9 so that the stripe's ends stay
      // on the skin: x = 0.62 gives 0.78 · 0.9 = 0.71. The max keeps the root's argument from
      // going negative if a stripe is ever set beyond the edge.
      const float h = std::sqrt(std::max(0.f, 1.f - x * x)) * 0.9f;
      // The middle point is pushed 0.08 r to the right, which bends the stripe.
      p.fill(sh::polyline({c + Vec2(x * r, -h * r), c + Vec2((x + 0.08f) * r, 0.f), c + Vec2(x * r, h * r)}, 0.1f * r),
             art::shade(f.skinShade, -0.2f));
    }
  } else if (name == "orange") {
    // The pores follow a spiral: each turns 2.4 radians (about 137°) from the last and sits 0.06 r
    // further out, from 0.25 r to 0.73 r. They look scattered yet come out the same on every
    // paint.
    for (int i = 0; i < 9; ++i) {
      const float a = i * 2.4f;
      const Vec2 d{std::cos(a) * (0.25f + 0.06f * i) * r, std::sin(a) * (0.25f + 0.06f * i) * r};
      p.fill(sh::circle(c + d, 0.035f * r), art::shade(f.skinShade, 0.2f));
    }
    p.fill(sh::star(c + Vec2(0.f, 0.8f) * r, 5, 0.14f * r, 0.06f * r), Color::hex(0x558B2F));
  } else if (name == "apple") {
    // The stem's tip reaches about 1.07 r, beyond the skin; the picture's spare margin is what
    // keeps it whole.
    p.fill(sh::capsule(c + Vec2(0.f, 0.78f) * r, c + Vec2(0.08f, 1.02f) * r, 0.05f * r), Color::hex(0x5D4037));
    p.fill(sh::roundedBox(c + Vec2(0.26f, 0.92f) * r, {0.2f * r, 0.08f * r}, 0.08f * r).rotate(25.f, c + Vec2(0.26f, 0.92f) * r),
           Color::hex(0x2E7D32));
  } else if (name == "kiwi") {
    // A spiral like the orange's, but denser: 22 hairs from 0.15 r out to 0.885 r, inside the 0.95
    // r of the lit skin.
    for (int i = 0; i < 22; ++i) {
      const float a = i * 2.1f, d = (0.15f + 0.035f * i) * r;
      p.fill(sh::circle(c + Vec2(std::cos(a), std::sin(a)) * d, 0.03f * r), art::shade(f.skinShade, 0.3f));
    }
  }
  // The shine every fruit has, top left.
  p.fill(sh::roundedBox(c + Vec2(-0.38f, 0.42f) * r, {0.18f * r, 0.09f * r}, 0.09f * r).rotate(35.f, c + Vec2(-0.38f, 0.42f) * r),
         colors::white.withAlpha(0.55f));
}

// The cut face is built from discs laid over each other, each smaller than the last, so the order
// of the fills is what makes the bands. Segments, seeds and shine then go on top. It draws no
// shadow, unlike the skin.
void paintFruitInside(Painter& p, Vec2 c, float r, const Fruit& f) {
  const std::string name = f.name;
  p.fill(sh::circle(c, r), f.skinShade);
  p.fill(sh::circle(c, r * 0.92f), f.rind);
  // The watermelon gets a rind 0.12 r thick (0.92 to 0.8), the others half of that.
  p.fill(sh::circle(c, r * (name == "watermelon" ? 0.8f : 0.86f)), f.flesh);
  if (name == "orange" || name == "lemon") {
    for (int i = 0; i < 8; ++i) {  // the segments
      const float a = i * 45.f;
      // The line ends at 0.84 r and its round cap adds 0.025, so it just meets the rind, which
      // begins at 0.86 r, and the segments look closed.
      p.fill(sh::capsule(c, c + Vec2(std::cos(glm::radians(a)), std::sin(glm::radians(a))) * (0.84f * r), 0.025f * r),
             f.rind);
    }
    // Covers the spot where the eight lines run together.
    p.fill(sh::circle(c, 0.1f * r), f.rind);
  }
  if (f.seeds.a > 0.f) {
    // Kiwi and apple have their own counts; the last value serves the remaining seeded fruit, the
    // watermelon. The ring radii below follow the same choice.
    const int n = name == "kiwi" ? 14 : name == "apple" ? 5 : 10;
    const float ring = name == "kiwi" ? 0.32f : name == "apple" ? 0.22f : 0.5f;
    // The core ends at 0.24 r, inside the ring of seeds at 0.32 r.
    if (name == "kiwi") p.fill(sh::circle(c, 0.24f * r), art::shade(f.flesh, 0.5f));
    for (int i = 0; i < n; ++i) {
      // The float 360 keeps the division from rounding down: 14 seeds stand 25.7° apart.
      const float a = glm::radians(360.f * i / n);
      const Vec2 at = c + Vec2(std::cos(a), std::sin(a)) * (ring * r);
      // The seed is drawn upright, so turning it by its angle less 90° points its long side away
      // from the centre; the seed at 90° needs no turn.
      p.fill(sh::roundedBox(at, {0.035f * r, 0.06f * r}, 0.035f * r).rotate(glm::degrees(a) - 90.f, at), f.seeds);
    }
  }
  p.fill(sh::circle(c + Vec2(-0.3f, 0.3f) * r, 0.2f * r), colors::white.withAlpha(0.25f));  // wet shine
}

// Paints one hurdle about c with its sizes in fractions of r. The shadow is common to the three
// kinds and goes first.
void paintHurdle(Painter& p, Vec2 c, float r, Hurdle h) {
  p.shadow(sh::circle(c, r * 0.92f), {0.f, -0.06f * r}, 0.1f * r, Color(0.f, 0.f, 0.f, 0.4f));
  switch (h) {
    case Hurdle::Bomb: {
      // The body sits 0.1 r low to make room for the fuse: its spark tops out at −0.1 + 1.02 + 0.2
      // = 1.12 r. The sprite uses 0.95 of the item's radius, so that is 1.06 item radii, within
      // the picture's 1.12.
      const Vec2 b = c - Vec2(0.f, 0.1f * r);
      p.fill(sh::capsule(b + Vec2(0.45f, 0.5f) * r, b + Vec2(0.62f, 0.74f) * r, 0.16f * r), Color::hex(0x607D8B));
      p.fill(sh::polyline({b + Vec2(0.62f, 0.76f) * r, b + Vec2(0.72f, 0.95f) * r, b + Vec2(0.62f, 1.02f) * r}, 0.06f * r),
             Color::hex(0x8D6E63));
      p.fill(sh::star(b + Vec2(0.62f, 1.02f) * r, 8, 0.2f * r, 0.08f * r), kGold);
      p.fill(sh::circle(b + Vec2(0.62f, 1.02f) * r, 0.06f * r), colors::white);
      // Painted after the cap and fuse on purpose: the cap's lower end lies inside this disc and
      // is hidden by it.
      p.fill(sh::circle(b, 0.78f * r), Color::hex(0x101418));
      p.fill(sh::circle(b, 0.74f * r), art::radialGradient(b + Vec2(-0.3f, 0.3f) * r, 1.1f * r, Color::hex(0x546E7A),
                                                           Color::hex(0x101418)));
      p.fill(sh::circle(b + Vec2(-0.3f, 0.3f) * r, 0.12f * r), colors::white.withAlpha(0.5f));
      break;
    }
    case Hurdle::Rock: {
      // Corners in units of the radius about (0, 0); the loop below scales them and moves them to
      // the rock's place.
      const std::vector<Vec2> outline{{-0.85f, -0.35f}, {-0.6f, 0.45f}, {-0.1f, 0.75f}, {0.55f, 0.6f},
                                      {0.88f, 0.05f},   {0.6f, -0.6f},  {-0.2f, -0.78f}};
      std::vector<Vec2> pts;
      for (Vec2 v : outline) pts.push_back(c + v * r);
      const art::Shape rock = sh::polygon(pts);
      p.fill(rock.offset(0.05f * r), Color::hex(0x37474F));
      p.fill(rock, art::radialGradient(c + Vec2(-0.3f, 0.35f) * r, 1.4f * r, Color::hex(0xB0BEC5), Color::hex(0x546E7A)));
      p.fill(sh::polyline({c + Vec2(-0.3f, 0.2f) * r, c + Vec2(0.05f, -0.05f) * r, c + Vec2(0.1f, -0.4f) * r}, 0.05f * r),
             Color::hex(0x455A64));
      // This crack starts at the bend of the first one, so the two read as a fork.
      p.fill(sh::polyline({c + Vec2(0.05f, -0.05f) * r, c + Vec2(0.42f, 0.1f) * r}, 0.04f * r), Color::hex(0x455A64));
      break;
    }
    case Hurdle::Mine: {
      for (int i = 0; i < 10; ++i) {
        const float a = glm::radians(36.f * i);
        const Vec2 d{std::cos(a), std::sin(a)};
        // A spike with its tip at 0.98 r. Its base corners are set 0.2 r to either side along d
        // turned by 90°, about 0.54 r from the centre, so the body of 0.66 r painted next hides
        // them.
        p.fill(sh::polygon({c + d * (0.98f * r), c + (d * 0.5f + Vec2(-d.y, d.x) * 0.2f) * r,
                            c + (d * 0.5f - Vec2(-d.y, d.x) * 0.2f) * r}),
               Color::hex(0x78909C));
      }
      p.fill(sh::circle(c, 0.66f * r), Color::hex(0x311B92));
      p.fill(sh::circle(c, 0.62f * r), art::radialGradient(c + Vec2(-0.25f, 0.25f) * r, r, Color::hex(0x7E57C2),
                                                           Color::hex(0x311B92)));
      p.fill(sh::circle(c, 0.16f * r), kGold);
      break;
    }
  }
}

// A sword with its pivot (the grip, where the hand holds it) at `pivot`,
// turned `degrees` from blade-up; `down` hangs it blade down (blue's).
void paintSword(Painter& p, Vec2 pivot, float unit, float degrees, bool red, bool down) {
  // Mirrors the sword's y alone, so blue's hangs from the same pivot while the x of each part is
  // unchanged.
  const float dir = down ? -1.f : 1.f;
  // Turns sword measures (world units from the pivot, blade along +y) into picture pixels. The
  // parts below are given in these measures and then go through place, which turns them all about
  // the pivot so they stay together.
  auto at = [&](float x, float y) { return pivot + Vec2(x, dir * y) * unit; };
  auto place = [&](const art::Shape& s) { return s.rotate(degrees, pivot); };
  const float half = 0.09f;  // the blade's half width
  // Straight sides up to 0.22 short of the full length, then in to the point.
  const art::Shape blade = place(sh::polygon({at(-half, 0.12f), at(half, 0.12f), at(half, kBladeLength - 0.22f),
                                              at(0.f, kBladeLength), at(-half, kBladeLength - 0.22f)}));
  // The half of the blade on the +x side, darkened over the steel to suggest a ridge down the
  // middle.
  const art::Shape edge = place(sh::polygon({at(0.f, 0.12f), at(half, 0.12f), at(half, kBladeLength - 0.22f),
                                             at(0.f, kBladeLength)}));
  p.fill(blade.offset(0.025f * unit), kSteelEdge);
  p.fill(blade, kSteel);
  p.fill(edge, kSteelShade);
  p.fill(place(sh::capsule(at(0.f, 0.2f), at(0.f, kBladeLength - 0.35f), 0.018f * unit)), colors::white.withAlpha(0.7f));
  // The ends are pulled in by the capsule's own radius of 0.05, so the guard is kSwordWidth across
  // once its round caps are added.
  const art::Shape guard = place(sh::capsule(at(-kSwordWidth * 0.5f + 0.05f, 0.08f), at(kSwordWidth * 0.5f - 0.05f, 0.08f),
                                             0.05f * unit));
  p.fill(guard.offset(0.02f * unit), kGoldDark);
  p.fill(guard, kGold);
  // Runs from just above the pivot to 0.33 below it; the guard's underside and the pommel close
  // its two ends.
  const art::Shape grip = place(sh::capsule(at(0.f, 0.02f), at(0.f, -kHiltLength + 0.12f), 0.06f * unit));
  p.fill(grip.offset(0.02f * unit), art::shade(sideColor(red), -0.5f));
  p.fill(grip, sideColor(red));
  for (float y : {-0.08f, -0.18f}) p.fill(place(sh::capsule(at(-0.05f, y), at(0.05f, y), 0.012f * unit)), art::shade(sideColor(red), 0.4f));
  // Its lower edge comes to 0.37 + 0.075 = 0.445 below the pivot, within kHiltLength; its gold
  // outline uses the spare pixels of the sprite.
  const art::Shape pommel = place(sh::circle(at(0.f, -kHiltLength + 0.08f), 0.075f * unit));
  p.fill(pommel.offset(0.02f * unit), kGoldDark);
  p.fill(pommel, kGold);
}

void paintBoard(Painter& p, Vec2 c, float r) {
  p.shadow(sh::circle(c, r), {0.f, -0.05f * r}, 0.08f * r, Color(0.f, 0.f, 0.f, 0.4f));
  p.fill(sh::circle(c, r), kWoodRim);
  p.fill(sh::circle(c, r * 0.94f), art::radialGradient(c, r, kWood, kWoodDark));
  // Three faint growth rings, each 0.016 r wide.
  for (float f : {0.75f, 0.5f, 0.25f}) p.fill(sh::ring(c, r * f + 0.008f * r, r * f - 0.008f * r), kWoodDark.withAlpha(0.5f));
}

// The "+1" badge of a point, in the scorer's colour.
void paintPop(Painter& p, bool red) {
  // Sized from the picture itself: 80 pixels across give a radius of 37, with 3 spare at the edge.
  // The coloured disc leaves a white border of 0.14 r.
  const Vec2 c = p.centre();
  const float r = p.size().x * 0.5f - 3.f;
  p.fill(sh::circle(c, r), colors::white);
  p.fill(sh::circle(c, r * 0.86f), sideColor(red));
  stampWords(p.image(), "+1", static_cast<int>(r * 1.05f), c, colors::white, !red);
}

// ---- sprites --------------------------------------------------------------------------

Sprite sharp(Sprite s, Vec2 pivot = {0.5f, 0.5f}) {
  // Sets the scale that turns pixels back into world units: 160 pixels at 200 per unit are the
  // item's radius of 0.8. The pivot is a fraction of the picture, its middle unless given, and is
  // the point the entity turns about.
  s.pixelsPerUnit = kSwordPixelsPerUnit;
  s.pivot = pivot;
  return s;
}

// 2 · 0.8 · 200 = 320 pixels for the item, times 1.12 = 358. The extra is for the parts that stick
// out: shadow, stem, lemon tips and the bomb's fuse.
int itemPixels() { return static_cast<int>(2.f * kItemRadius * kSwordPixelsPerUnit * 1.12f); }

// The painter lambda holds the fruit by reference, which is fine for entries of kFruits as they
// live as long as the program; don't pass a temporary.
Sprite fruitFront(const Fruit& f) {
  const int px = itemPixels();
  return sharp(art::paintSprite(std::string("fruitduel:front:") + f.name, px, px, [&f](Painter& p) {
    paintFruitSkin(p, p.centre(), kItemRadius * kSwordPixelsPerUnit, f);
  }));
}

// Painted at 0.97 of the item's radius, 155 pixels to 160, so that a round skin lying over it
// leaves no edge of the inside showing.
Sprite fruitBack(const Fruit& f) {
  const int px = itemPixels();
  return sharp(art::paintSprite(std::string("fruitduel:back:") + f.name, px, px, [&f](Painter& p) {
    paintFruitInside(p, p.centre(), kItemRadius * kSwordPixelsPerUnit * 0.97f, f);
  }));
}

Sprite hurdleSprite(Hurdle h) {
  const int px = itemPixels();
  return sharp(art::paintSprite("fruitduel:hurdle:" + std::to_string(static_cast<int>(h)), px, px, [h](Painter& p) {
    paintHurdle(p, p.centre(), kItemRadius * kSwordPixelsPerUnit * 0.95f, h);
  }));
}

// Paints the sword upright and unturned; the resting angle comes from the entity. The pivot lies
// at the grip, so the controller's turns swing the blade about the hand and its moves place the
// hand.
Sprite swordSprite(bool red) {
  const float unit = kSwordPixelsPerUnit;
  // The 8 extra pixels leave 4 at each side for the dark outline round the guard, 0.02 · 200 = 4.
  const int w = static_cast<int>(kSwordWidth * unit) + 8;
  const int h = static_cast<int>((kBladeLength + kHiltLength) * unit) + 8;
  // (90 + 4) / 468 is about 0.2, so red's pivot is a fifth of the way up and blue's a fifth of the
  // way down. The painter and the sprite's pivot both use this value; if they differed, the sword
  // would turn about a point beside its grip.
  const float pivotFromEnd = (kHiltLength * unit + 4.f) / h;  // the grip's place, from the hilt's end
  const bool down = !red;
  Sprite s = art::paintSprite(red ? "fruitduel:sword:red" : "fruitduel:sword:blue", w, h, [&](Painter& p) {
    const Vec2 pivot{w * 0.5f, down ? h - pivotFromEnd * h : pivotFromEnd * h};
    paintSword(p, pivot, unit, 0.f, red, down);
  });
  return sharp(s, {0.5f, down ? 1.f - pivotFromEnd : pivotFromEnd});
}

// ---- sounds --------------------------------------------------------------------------------

// A wet slice: a hiss that falls away and a soft splat under it.
ClipPtr cutClip() {
  // The parts are staggered: the hiss opens at once, the splat enters after 0.03 s, and a short
  // drip rising from 900 to 1400 Hz follows at 0.09 s.
  return SoundBank::get().make("fruitduel:cut", [] {
    Tone hiss{.wave = Wave::Noise, .hz = 6000.f, .endHz = 1500.f, .length = 0.07f, .gain = 0.6f,
              .envelope = {.attack = 0.002f, .decay = 0.08f, .sustain = 0.2f, .release = 0.06f}, .lowPassHz = 7000.f};
    Tone splat{.wave = Wave::Sine, .hz = 320.f, .endHz = 110.f, .at = 0.03f, .length = 0.06f, .gain = 0.8f,
               .envelope = {.attack = 0.003f, .decay = 0.1f, .sustain = 0.f, .release = 0.06f}};
    Tone drip{.wave = Wave::Triangle, .hz = 900.f, .endHz = 1400.f, .at = 0.09f, .length = 0.04f, .gain = 0.35f,
              .envelope = {.attack = 0.002f, .decay = 0.05f, .sustain = 0.f, .release = 0.04f}};
    return Synth::render("fruitduel-cut", {hiss, splat, drip}, 0.7f);
  });
}

// Steel on something hard: a bright ring over a dull knock.
ClipPtr clangClip() {
  // The three tones start together. The overtone at 1770 Hz is one and a half times the ring's
  // 1180, a fifth above it, and its longer decay lets it outlast the knock.
  return SoundBank::get().make("fruitduel:clang", [] {
    Tone ring{.wave = Wave::Square, .hz = 1180.f, .length = 0.05f, .gain = 0.35f,
              .envelope = {.attack = 0.001f, .decay = 0.25f, .sustain = 0.f, .release = 0.2f}, .lowPassHz = 5000.f};
    Tone overtone{.wave = Wave::Sine, .hz = 1770.f, .length = 0.05f, .gain = 0.4f,
                  .envelope = {.attack = 0.001f, .decay = 0.35f, .sustain = 0.f, .release = 0.25f},
                  .vibratoHz = 9.f, .vibratoDepth = 0.01f};
    Tone knock{.wave = Wave::Noise, .hz = 2500.f, .endHz = 400.f, .length = 0.03f, .gain = 0.7f,
               .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.f, .release = 0.04f}, .lowPassHz = 3000.f};
    return Synth::render("fruitduel-clang", {ring, overtone, knock}, 0.75f);
  });
}

// ---- the scene ---------------------------------------------------------------------------------

SpriteRenderer* addSprite(Entity* e, const Sprite& s, int order) {
  auto* r = e->add<SpriteRenderer>(s);
  r->orderInLayer = order;
  return r;
}

// An empty entity that just holds a position. The controller reads its local position and uses it
// as a local target for the front, so the markers and the front must share a parent, here the
// item.
Entity* marker(Scene& s, const std::string& name, Entity* parent, Vec3 at) {
  Entity* m = s.create(name, parent);
  m->transform().setLocalPosition(at);
  return m;
}

// A burst that plays once when the game asks for it.
ParticleSystem* oneShot(Scene& s, const std::string& name, Entity* parent, int count, float seconds) {
  // With a rate of 0 the single burst at time 0 is all that comes out. It neither loops nor starts
  // with the scene, so nothing shows until the controller calls play().
  auto* burst = s.create(name, parent)->add<ParticleSystem>();
  burst->looping = false;
  burst->playOnStart = false;
  burst->duration = seconds;
  burst->rate = 0.f;
  burst->bursts = {{0.f, count}};
  return burst;
}

// No start colour is set here: the controller gives it the juice of each fruit as that fruit
// appears. It sits at the item's centre as a child without an offset.
ParticleSystem* buildJuice(Scene& s, Entity* parent) {
  ParticleSystem* juice = oneShot(s, "FruitHitParticle", parent, kJuiceDrops, 0.3f);
  juice->lifetime = {0.4f, 0.8f};
  juice->speed = {1.5f, 5.f};
  juice->emitRadius = 0.4f;
  juice->startSize = {0.18f, 0.42f};
  juice->sizeOverLife = {1.f, 0.4f};
  juice->alphaOverLife = {1.f, 0.f};
  juice->orderInLayer = kJuiceOrder;
  return juice;
}

ParticleSystem* buildSparks(Scene& s, const std::string& name, Vec3 at, bool red) {
  ParticleSystem* sparks = oneShot(s, name, nullptr, kSparks, 0.2f);
  // Created without a parent, so this local position is a place in the world, which is how the jam
  // points are measured.
  sparks->transform().setLocalPosition(at);
  sparks->lifetime = {0.2f, 0.4f};
  sparks->speed = {2.f, 4.f};
  sparks->direction = red ? -90.f : 90.f;  // back towards the striker
  sparks->spread = 200.f;
  sparks->startSize = {0.12f, 0.26f};
  sparks->startColor = {kSpark, colors::white};
  sparks->sizeOverLife = {1.f, 0.2f};
  sparks->alphaOverLife = {1.f, 0.f};
  sparks->orderInLayer = kSparkOrder;
  return sparks;
}

// The holder carries the side's fixed offset and the sword inside it carries the pose. The
// controller writes local poses alone, so it needs to know nothing of the offset. The sword starts
// in the rest pose to which its swings return, and it is the sword, not the holder, that is handed
// back.
Entity* buildSword(Scene& s, bool red) {
  const std::string name = red ? "Red" : "Blue";
  Entity* holder = s.create(name + "SwordHolder");
  holder->transform().setLocalPosition(red ? kRedHolder : kBlueHolder);
  Entity* sword = s.create(name + "Sword", holder);
  sword->transform().setLocalPosition(red ? FruitDuelController::kRedRestPos : FruitDuelController::kBlueRestPos);
  sword->transform().setLocalEuler({0.f, 0.f, FruitDuelController::kRestAngle});
  addSprite(sword, swordSprite(red), kSwordOrder);
  return sword;
}

// Builds and wires the scene, with the item left hidden. Play begins later, when the manager's
// StartPlay calls the controller's StartGame, and by then the sprite lists and references set here
// must be filled.
void buildFruitDuelScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueEdge);
  const SideHalves floor{.redEdge = kRedEdge, .redMiddle = kRedMiddle, .blueEdge = kBlueEdge, .blueMiddle = kBlueMiddle,
                         .order = kFloorOrder};
  // Two units more than the view's width, so a camera jolted sideways by a hurdle hit still has
  // floor to show.
  Entity* halves = floor.build(s, "Halves", 2.f * cam->halfWidth() + 2.f, cam->size);

  Entity* board = s.create("ChoppingBoard");
  // 2 · 1.25 · 100 = 250 pixels and 8 spare, for a board painted with a radius of 125.
  const int boardPx = static_cast<int>(2.f * kBoardRadius * 100.f) + 8;
  addSprite(board, art::paintSprite("fruitduel:board", boardPx, boardPx, [](Painter& p) {
              paintBoard(p, p.centre(), kBoardRadius * 100.f);
            }), kBoardOrder);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("FruitDuelManager")->add<FruitDuelManager>();
  hud.wire(*manager);
  auto* controller = s.create("FruitDuelController")->add<FruitDuelController>();
  // The two need each other: the manager starts and stops the controller, and the controller asks
  // it whether play is on and reports points and sounds to it.
  manager->_fruitDuelController = controller;
  controller->_fruitDuelManager = manager;
  // Found by name among the children SideHalves builds. Without this line the controller can't
  // tell the halves apart and HandleTouchInput returns before reading a tap.
  controller->CenterPartitionLine = halves->findChild("MiddleLine");
  controller->shaker = cam->entity().add<My_Shaker>();

  // The item: the front (a fruit's skin or a hurdle) over the fruit's inside,
  // hidden until the count-down ends.
  Entity* item = s.create("Item");
  controller->FruitFrontDefaultPos = marker(s, "FruitFrontDefaultPos", item, Vec3(0.f));
  controller->FruitFrontRightPos = marker(s, "FruitFrontRightPos", item, kCutRightPos);
  controller->FruitFrontLeftPos = marker(s, "FruitFrontLeftPos", item, kCutLeftPos);
  Entity* back = s.create("FruitBack", item);
  // Starts with an empty picture; RandomizeFruitOrHurdle sets the real one when the item is drawn.
  controller->FruitBack = addSprite(back, Sprite(), kBackOrder);
  Entity* front = s.create("FruitOrHurdle", item);
  controller->FruitOrHurdle = addSprite(front, Sprite(), kFrontOrder);
  back->setActive(false);
  front->setActive(false);
  // Fills three lists in step: the controller draws one index and uses it for the skin, the inside
  // and the juice. A fruit added to one list must be added to the others at the same place.
  for (const Fruit& f : kFruits) {
    controller->FruitFrontSprites.push_back(fruitFront(f));
    controller->FruitBackSprites.push_back(fruitBack(f));
    controller->FruitParticleColors.push_back(f.juice);
  }
  for (Hurdle h : kHurdles) controller->HurdleSprites.push_back(hurdleSprite(h));
  controller->FruitHitParticle = buildJuice(s, item);
  controller->RedHurdleHitParticles = buildSparks(s, "RedHurdleHitParticles", kRedJamPoint, true);
  controller->BlueHurdleHitParticles = buildSparks(s, "BlueHurdleHitParticles", kBlueJamPoint, false);

  controller->RedSword = buildSword(s, true);
  controller->BlueSword = buildSword(s, false);

  const int popPx = static_cast<int>(kPopDiameter * 100.f);
  for (bool red : {true, false}) {
    Entity* pop = s.create(red ? "RedPointPop" : "BluePointPop");
    pop->transform().setLocalPosition(red ? kRedPopPos : kBluePopPos);
    SpriteRenderer* r = addSprite(pop, art::paintSprite(red ? "fruitduel:pop:red" : "fruitduel:pop:blue", popPx, popPx,
                                                        [red](Painter& p) { paintPop(p, red); }),
                                  kPopOrder);
    (red ? controller->RedPointPop : controller->BluePointPop) = r;
    // Hidden until popPoint shows it, which also hides it again once it has faded.
    pop->setActive(false);
  }

  // The manager fades this up to kWinDim when a win begins.
  manager->FadePanel = Level::addFadePanel(s, kFadeCanvasOrder);

  Entity* audio = s.create("FruitDuelAudio");
  // The manager plays the cut and the clang at the controller's request; the whoosh belongs to the
  // controller, which plays it at the start of each swing.
  manager->FruitCuttingSound = audio->add<AudioSource>(cutClip());
  manager->HurdleHittingSound = audio->add<AudioSource>(clangClip());
  controller->SwordSwingSound = audio->add<AudioSource>(SoundBank::get().stock(StockSound::Whoosh));
}

// ---- the catalogue -------------------------------------------------------------------------

// One moment of a duel painted into a picture: the halves, the board, the
// item (or its cut half flying), the two swords in their poses.
struct Moment {
  // A negative value makes paintMoment draw the hurdle below instead; otherwise it must be a valid
  // index, as it isn't checked against the table's size.
  int fruit = 0;          // index into kFruits; -1: a hurdle
  Hurdle hurdle = Hurdle::Bomb;
  // Either flag opens the fruit. If both are set, red's decides where the skin lands.
  bool cutByRed = false, cutByBlue = false;
  float redAngle = FruitDuelController::kRestAngle, blueAngle = FruitDuelController::kRestAngle;
  Vec2 redAt{0.f, FruitDuelController::kRedRestPos.y};
  // Pictures have no holder, so its offset is added by hand: 4.15 − 1.15 = 3.0 above the middle.
  // Red's holder is at zero and needs no such step.
  Vec2 blueAt{0.f, FruitDuelController::kBlueRestPos.y + kBlueHolder.y};
  bool blueJammed = false;
  bool redTap = false, blueTap = false;
};

// Paints with the scene's own constants, where c is the table's middle and unit the pixels per
// world unit, so the pictures keep the game's proportions. It follows the game's order too: board,
// inside, skin, swords, sparks.
void paintMoment(Painter& p, Vec2 c, float unit, const Moment& m) {
  auto at = [&](Vec2 v) { return c + v * unit; };
  paintBoard(p, c, kBoardRadius * unit);
  const float r = kItemRadius * unit;
  if (m.fruit < 0) {
    paintHurdle(p, c, r * 0.95f, m.hurdle);
  } else {
    const Fruit& f = kFruits[static_cast<std::size_t>(m.fruit)];
    if (m.cutByRed || m.cutByBlue) {
      paintFruitInside(p, c, r * 0.97f, f);
      // Nine drops 40° apart, starting at 10°, just outside the fruit's edge; their radii cycle
      // through 0.08, 0.10 and 0.12 units.
      for (int i = 0; i < 9; ++i) {
        const float a = glm::radians(40.f * i + 10.f);
        p.fill(sh::circle(c + Vec2(std::cos(a), std::sin(a)) * (1.05f * r), (0.08f + 0.02f * (i % 3)) * unit), f.juice);
      }
      paintFruitSkin(p, at(Vec2(m.cutByRed ? kCutRightPos : kCutLeftPos)), r, f);
    } else {
      paintFruitSkin(p, c, r, f);
    }
  }
  paintSword(p, at(m.redAt), unit, m.redAngle, true, false);
  paintSword(p, at(m.blueAt), unit, m.blueAngle, false, true);
  if (m.blueJammed) {
    p.fill(sh::star(at(Vec2(kBlueJamPoint)), 8, 0.35f * unit, 0.14f * unit), kSpark);
  }
  for (bool red : {true, false}) {
    // Draws a tap for each side that has one. Blue's place is red's turned half a circle about the
    // middle.
    if (!(red ? m.redTap : m.blueTap)) continue;
    const Vec2 t = at({red ? 1.3f : -1.3f, red ? -3.4f : 3.4f});
    for (int i = 0; i < 2; ++i)
      p.fill(sh::ring(t, (0.3f + 0.2f * i) * unit, (0.24f + 0.2f * i) * unit), colors::white.withAlpha(0.9f - 0.3f * i));
    // The hand is shifted 0.45 units from the rings towards its own player's edge.
    stampImage(p.image(), art::hand(static_cast<int>(1.1f * unit)).texture->image(),
               t - Vec2(0.f, (red ? 0.45f : -0.45f) * unit), !red);
  }
}

// A whole table: blue's half above, red's below, the moment, and a caption.
Sprite tableFrame(const std::string& key, const Moment& m, const std::string& caption) {
  constexpr int kW = 560, kH = 1000;
  return art::paintSprite("fruitduel:" + key, kW, kH, [&](Painter& p) {
    const float band = 110.f;
    // The table is ten world units high in the space under the caption: (1000 − 110) / 10 = 89
    // pixels per unit, with its middle at (280, 445).
    const float unit = (kH - band) / 10.f;
    const Vec2 c{kW * 0.5f, (kH - band) * 0.5f};
    // Box sizes count from the centre outwards: centred at 1.5 · 445 with half of 445 either way,
    // blue's floor spans 445 to 890, and red's below spans 0 to 445.
    p.fill(sh::roundedBox({kW * 0.5f, c.y * 1.5f}, {kW * 0.5f, c.y * 0.5f}), art::linearGradient(
        {0.f, kH - band}, kBlueEdge, {0.f, c.y}, kBlueMiddle));
    p.fill(sh::roundedBox({kW * 0.5f, c.y * 0.5f}, {kW * 0.5f, c.y * 0.5f}), art::linearGradient(
        {0.f, 0.f}, kRedEdge, {0.f, c.y}, kRedMiddle));
    p.fill(sh::roundedBox(c, {kW * 0.5f, 2.f}), colors::white);
    paintMoment(p, c, unit, m);
    // The frame paints its own badge, for a cut by red alone, at the scene's place and with half
    // of kPopDiameter as its radius.
    if (m.cutByRed) {
      const Vec2 pop = c + Vec2(kRedPopPos) * unit;
      p.fill(sh::circle(pop, 0.4f * unit), colors::white);
      p.fill(sh::circle(pop, 0.34f * unit), colors::red);
      stampWords(p.image(), "+1", static_cast<int>(0.4f * unit), pop, colors::white);
    }
    // Painted after the table, so the caption stays readable whatever reaches up into its band.
    p.fill(sh::roundedBox({kW * 0.5f, kH - band * 0.5f}, {kW * 0.5f, band * 0.5f}), colors::white);
    stampWords(p.image(), caption, 44, {kW * 0.5f, kH - band * 0.5f}, kInk);
  });
}

// Red's sword as it stands at the end of the slash, taken from the controller's poses so that the
// picture follows them.
Moment redCut() {
  Moment m;
  m.cutByRed = true;
  m.redAt = Vec2(FruitDuelController::kRedCutPos);
  m.redAngle = FruitDuelController::kCutAngle;
  m.redTap = true;
  return m;
}

Moment blueJam() {
  Moment m;
  m.fruit = -1;
  // Strike height in world terms: 2.25 − 1.15 = 1.1 above the middle, the pose for which
  // kBlueJamPoint was worked out.
  m.blueAt = {0.f, FruitDuelController::kBlueStrikeY + kBlueHolder.y};
  m.blueAngle = FruitDuelController::kJamAngle;
  m.blueJammed = true;
  m.blueTap = true;
  return m;
}

// Works in pixels of a 400 by 400 picture. It is used twice: makeArt calls it for the catalogue,
// and the registration hands it over separately.
Sprite makeButton() {
  return art::paintSprite("fruitduel:button", 400, 400, [](Painter& p) {
    const Vec2 c = p.centre();
    p.fill(sh::roundedBox(c, Vec2(196.f), 56.f), art::linearGradient({0.f, 0.f}, kRedEdge, {0.f, 400.f}, kBlueEdge));
    paintBoard(p, c, 130.f);
    const Fruit& melon = kFruits[0];
    paintFruitInside(p, c + Vec2(-20.f, -10.f), 84.f, melon);
    paintFruitSkin(p, c + Vec2(70.f, 50.f), 70.f, melon);
    // Seven drops at 50° steps cover 0° to 300°, with radii alternating between 10 and 13 pixels.
    for (int i = 0; i < 7; ++i) {
      const float a = glm::radians(50.f * i);
      p.fill(sh::circle(c + Vec2(-20.f, -10.f) + Vec2(std::cos(a), std::sin(a)) * 110.f, 10.f + 3.f * (i % 2)), melon.juice);
    }
    paintSword(p, {110.f, 70.f}, 105.f, -35.f, true, false);
    paintSword(p, {100.f, 330.f}, 105.f, 35.f, false, true);
  });
}

CatalogueArt makeArt() {
  CatalogueArt a;
  a.button = makeButton();
  a.title = MatchArt::titleCard("fruitduel", "FRUIT DUEL", 92, [](Painter& p, const art::Shape&) {
    paintFruitSkin(p, {120.f, 130.f}, 78.f, kFruits[1]);
    paintFruitInside(p, {980.f, 130.f}, 78.f, kFruits[0]);
  });

  a.info = art::paintSprite("fruitduel:info", 800, 1100, [](Painter& p) {
    Image& img = p.image();
    p.fill(sh::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), colors::white);
    p.fill(sh::roundedBox({400.f, 1030.f}, {380.f, 56.f}, 40.f), kBlueEdge);
    stampWords(img, "TAP YOUR HALF TO SWING", 48, {400.f, 1030.f}, colors::white);
    // A fruit: cut it first.
    paintBoard(p, {170.f, 800.f}, 120.f);
    paintFruitInside(p, {170.f, 800.f}, 76.f, kFruits[0]);
    paintFruitSkin(p, {270.f, 880.f}, 60.f, kFruits[0]);
    // The −70° here and the 35° of the sword beside the bomb repeat the controller's kCutAngle and
    // kJamAngle as plain numbers, so a change to those poses doesn't reach this card.
    paintSword(p, {130.f, 690.f}, 90.f, -70.f, true, false);
    stampWords(img, "A FRUIT?\nCUT IT FIRST\nFOR A POINT", 42, {560.f, 810.f}, kInk);
    // A hurdle: leave it.
    paintBoard(p, {170.f, 470.f}, 120.f);
    paintHurdle(p, {170.f, 470.f}, 76.f, Hurdle::Bomb);
    paintSword(p, {170.f, 330.f}, 90.f, 35.f, true, false);
    p.fill(sh::star({120.f, 440.f}, 8, 36.f, 14.f), kSpark);
    stampWords(img, "A BOMB OR A ROCK?\nLEAVE IT: A HIT\nJAMS YOUR SWORD", 40, {560.f, 480.f}, kInk);
    // Plain text: the 1.5 repeats fruitChangeTimeGap and the 10 below repeats kWinPoints. Changing
    // either rule means changing the words here, and for the 10 also the last tutorial caption and
    // the description at the end.
    stampWords(img, "THE FOOD CHANGES\nEVERY 1.5 SECONDS", 40, {400.f, 225.f}, kInk);
    p.fill(sh::roundedBox({400.f, 80.f}, {380.f, 56.f}, 40.f), kRedEdge);
    stampWords(img, "FIRST TO 10 WINS!", 56, {400.f, 80.f}, colors::white);
  });

  a.background = art::gradientBox(540, 960, kBlueMiddle, kRedMiddle);

  // A fruit appears, red cuts it, a bomb jams blue's sword, a melon waits again.
  Moment waiting;
  // The orange, uncut, with both swords at rest and no taps.
  waiting.fruit = 1;
  Moment again;
  // The kiwi, with a tap shown on both halves at once.
  again.fruit = 3;
  again.redTap = true;
  again.blueTap = true;
  a.tutorial = {
      tableFrame("tutorial1", waiting, "A FRUIT: BE QUICK!"),
      tableFrame("tutorial2", redCut(), "FIRST CUT SCORES"),
      tableFrame("tutorial3", blueJam(), "HURDLE? JAMMED!"),
      tableFrame("tutorial4", again, "FIRST TO 10 WINS"),
  };
  return a;
}

// Setting up this constant is what adds the game to the registry as the program starts; its value
// isn't read here. The entry passes the scene, art and button functions themselves, so registering
// builds and paints nothing by calling them here.
[[maybe_unused]] const bool registered = GameRegistry::add(
    {"FruitDuel", "Fruit Duel", "sports", buildFruitDuelScene, makeArt, makeButton,
     "Tap your half to swing your sword at the item in the middle: cut a fruit first to score. Bombs, rocks "
     "and mines jam your sword for a moment, so leave them. First to 10 points wins."});

}  // namespace

}  // namespace duel::fruitduel
