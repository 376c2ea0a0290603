// The archery scene: red's bow at the bottom edge and blue's at the top,
// both aimed across a band of targets in the middle. A finger on a side's
// half turns its bow, pulling back draws the string, lifting shoots. Also
// the catalogue pictures.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/input/MultiTouchRayInput.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/art/Primitives.h"
#include "engine/render/art/SpriteKey.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/TextStamp.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcherBot.h"
#include "games/sports/archery/ArcherPlayer.h"
#include "games/sports/archery/ArcheryManager.h"
#include "games/sports/archery/ArcheryTarget.h"
#include "games/sports/archery/EdgeCollisionBorders.h"
#include "games/sports/archery/TargetSet.h"
#include "shell/GameRegistry.h"
#include "shell/MatchArt.h"
#include "shell/MatchHud.h"
#include "shell/SideHalves.h"
#include "shell/StartPanel.h"

namespace duel {

namespace {

namespace shapes = art::shapes;
using art::Shape;

// ---- scene values ---------------------------------------------------------

constexpr float kCameraSize = 5.f;  // the usual 10-unit-high world

// Ten targets to win: three or four rounds of good shooting, a match of a
// couple of minutes.
constexpr int kMaxScore = 10;

// The bows stand well inside the edges, so a finger pulling back behind
// them still has room on the glass.
constexpr float kBowY = 3.6f;

// The arrows: slow enough to follow with the eye across the field (about
// two seconds edge to edge) and far shorter per physics step (0.08 units)
// than a target is wide, so no crossing goes unseen.
constexpr float kArrowSpeed = 4.f;
constexpr float kArrowLength = 1.1f;  // reaches well past the grip when nocked
constexpr float kArrowWidth = 0.14f;
constexpr float kArrowHitWidth = 0.1f;

// Targets are a finger wide and sit in a band across the middle, clear of
// both bows' pull.
constexpr float kTargetRadius = 0.42f;
constexpr float kTargetInset = 0.65f;  // from the side edges to a target's centre

// Where the bot aims: at every place a target of any set can stand. A point
// a little smaller than a target counts the target on it and its close
// neighbours, so AdvancedDetect lines up on a live target, never on a gap.
constexpr float kAimRadius = 0.3f;
// The bot's bow turns a quarter of the way each step: its easy steps
// (a second or two apart) still line up within a round, hard ones in a
// second or two.
constexpr float kBotRotSpeed = 15.f;

// Layers: arrows meet targets and the border only; touch areas and aiming
// points meet nothing.
constexpr int kTouchLayer = 8;
constexpr int kArrowLayer = 9;
constexpr int kTargetLayer = 10;
constexpr int kBorderLayer = 11;
constexpr int kAimLayer = kIgnoreQueriesLayer;  // fingers pass through the aiming points

// The border reaches a little past the screen, so an arrow goes back to
// its bow only once it is wholly out of sight.
constexpr float kBorderMargin = 1.2f;

// Arrows in reserve, beside each bow on the player's right hand.
constexpr float kIconX = 1.2f;
constexpr float kIconSpacing = 0.32f;
constexpr Vec2 kIconSize{0.2f, 0.7f};

// Drawing order: the field, targets, bursts, arrows, bows.
constexpr int kFieldOrder = -10;
constexpr int kTargetOrder = 1;
constexpr int kBurstOrder = 2;
constexpr int kArrowOrder = 3;
constexpr int kBowOrder = 4;

// ---- the look -----------------------------------------------------------------

constexpr float kArtPx = 128.f;  // texture pixels per world unit
constexpr float kBowRadius = 0.8f;
constexpr float kBowDip = 0.35f;  // the limbs' centre below the grip: the tips meet the string at the grip's line
constexpr float kBowSpread = 25.f;  // degrees from the horizontal to each tip
constexpr float kStringWidth = 0.04f;
// The bow's picture is one unit high, the string line this far above its
// lower edge, the picture's centre kBowLookAhead ahead of the string.
constexpr float kBowPictureBelow = 0.05f;
constexpr float kBowLookAhead = 0.5f - kBowPictureBelow;

constexpr Color kRedField = Color::hex(0xE8F5E9);
constexpr Color kRedFieldEdge = Color::hex(0xA5D6A7);
constexpr Color kBlueField = Color::hex(0xE8F5E9);
constexpr Color kBlueFieldEdge = Color::hex(0x81C784);
constexpr Color kWood = Color::hex(0x8D6E63);
constexpr Color kSteel = Color::hex(0x78909C);
constexpr Color kString = Color::hex(0x4E342E);
constexpr Color kInk = art::palette::ink;
constexpr Color kGold = art::palette::gold;

// ---- painting -------------------------------------------------------------------

// An arrow from `tail` to `tip`, fletched in the side's colour.
void paintArrow(art::Painter& p, Vec2 tail, Vec2 tip, float unit, Color side) {
  const Vec2 along = glm::normalize(tip - tail), across(-along.y, along.x);
  p.fill(shapes::capsule(tail, tip - along * 0.12f * unit, 0.03f * unit), kWood);
  p.fill(shapes::polygon({tip, tip - along * 0.2f * unit + across * 0.07f * unit,
                          tip - along * 0.2f * unit - across * 0.07f * unit}),
         kSteel);
  for (float s : {1.f, -1.f})
    p.fill(shapes::polygon({tail + along * 0.05f * unit, tail + along * 0.25f * unit,
                            tail + along * 0.02f * unit + across * s * 0.07f * unit}),
           side);
}

// The bow's limbs, the string tied across their tips at `grip`'s line, the
// grip kBowRadius - kBowDip ahead of it towards `facing` (1 up, -1 down).
void paintBow(art::Painter& p, Vec2 grip, float unit, float facing, Color side) {
  const Vec2 centre = grip - Vec2(0.f, kBowDip * facing * unit);
  const float from = facing > 0.f ? kBowSpread : 180.f + kBowSpread;
  p.fill(shapes::arc(centre, kBowRadius * unit, from, from + 180.f - 2.f * kBowSpread, 0.12f * unit),
         art::shade(side, -0.25f));
  p.fill(shapes::arc(centre, kBowRadius * unit, from + 4.f, from + 176.f - 2.f * kBowSpread, 0.07f * unit), side);
  p.fill(shapes::roundedBox(grip + Vec2(0.f, (kBowRadius - kBowDip) * facing * unit), Vec2(0.07f, 0.12f) * unit,
                            0.04f * unit),
         kWood);
}

// Bow tips in the bow's own space, where the string is tied.
Vec2 bowTip(float side, float facing) {
  const float a = glm::radians(kBowSpread);
  return {side * kBowRadius * std::cos(a), (kBowRadius * std::sin(a) - kBowDip) * facing};
}

void paintTarget(art::Painter& p, Vec2 centre, float radius) {
  const Color rings[] = {colors::white, kInk, Color::hex(0x42A5F5), Color::hex(0xEF5350), kGold};
  for (int i = 0; i < 5; ++i) p.fill(shapes::circle(centre, radius * (1.f - 0.19f * i)), rings[i]);
  p.fill(shapes::ring(centre, radius, radius * 0.94f), art::shade(kInk, 0.2f));
}

Sprite arrowSprite(Color side) {
  const int w = static_cast<int>(kArrowWidth * kArtPx * 1.5f), h = static_cast<int>(kArrowLength * kArtPx);
  return art::paintSprite(art::SpriteKey("archery:arrow", side), w, h, [side](art::Painter& p) {
    paintArrow(p, {p.size().x * 0.5f, 2.f}, {p.size().x * 0.5f, p.size().y - 2.f}, kArtPx, side);
  });
}

Sprite bowSprite(Color side) {
  const int w = static_cast<int>(2.f * (kBowRadius + 0.1f) * kArtPx), h = static_cast<int>(1.f * kArtPx);
  return art::paintSprite(art::SpriteKey("archery:bow", side), w, h, [side](art::Painter& p) {
    paintBow(p, {p.size().x * 0.5f, kBowPictureBelow * kArtPx}, kArtPx, 1.f, side);
  });
}

Sprite targetSprite() {
  const int d = static_cast<int>(2.f * kTargetRadius * kArtPx);
  return art::paintSprite("archery:target", d, d, [](art::Painter& p) { paintTarget(p, p.centre(), p.size().x * 0.5f - 1.f); });
}

// ---- sounds ---------------------------------------------------------------------

ClipPtr twangClip() {
  return SoundBank::get().make("archery:twang", [] {
    Tone pluck{.wave = Wave::Triangle, .hz = 220.f, .endHz = 140.f, .length = 0.18f, .gain = 0.9f,
               .envelope = {0.002f, 0.15f, 0.1f, 0.05f}};
    Tone whoosh{.wave = Wave::Noise, .hz = 3000.f, .endHz = 800.f, .length = 0.15f, .gain = 0.3f,
                .envelope = {0.01f, 0.1f, 0.2f, 0.05f}};
    return Synth::render("archery:twang", {pluck, whoosh}, 0.6f);
  });
}

ClipPtr resetClip() {
  return SoundBank::get().make("archery:reset", [] {
    Tone a{.wave = Wave::Sine, .hz = 520.f, .length = 0.1f, .gain = 0.7f, .envelope = {0.005f, 0.08f, 0.2f, 0.04f}};
    Tone b{.wave = Wave::Sine, .hz = 780.f, .at = 0.1f, .length = 0.14f, .gain = 0.7f,
           .envelope = {0.005f, 0.1f, 0.2f, 0.05f}};
    return Synth::render("archery:reset", {a, b}, 0.5f);
  });
}

// A target bursting: a crack and a thump, in three pitches so a run of hits does not drone.
std::vector<ClipPtr> burstClips() {
  std::vector<ClipPtr> out;
  const float pitches[] = {1.f, 1.12f, 1.26f};
  for (int i = 0; i < 3; ++i) {
    const float f = pitches[i];
    const std::string name = "archery:burst" + std::to_string(i);
    out.push_back(SoundBank::get().make(name, [name, f] {
      Tone crack{.wave = Wave::Noise, .hz = 5000.f * f, .endHz = 1200.f, .length = 0.09f, .gain = 0.6f,
                 .envelope = {0.001f, 0.07f, 0.f, 0.05f}};
      Tone thump{.wave = Wave::Sine, .hz = 300.f * f, .endHz = 110.f, .length = 0.12f, .gain = 0.9f,
                 .envelope = {0.001f, 0.1f, 0.f, 0.05f}};
      return Synth::render(name, {crack, thump}, 0.55f);
    }));
  }
  return out;
}

// ---- building ---------------------------------------------------------------------

Recipe burstRecipe() {
  return [](Entity& e) {
    e.name = "TargetBurst";
    auto* p = e.add<ParticleSystem>();
    p->looping = false;
    p->duration = 0.05f;
    p->rate = 0.f;
    p->bursts = {{0.f, 18}};
    p->lifetime = {0.25f, 0.45f};
    p->speed = {1.5f, 3.5f};
    p->emitRadius = 0.3f;
    p->startSize = {0.12f, 0.26f};
    p->sizeOverLife = {1.f, 0.3f};
    p->alphaOverLife = {1.f, 0.f};
    p->startColor = {kGold, colors::white};
    p->sprite = art::star(48, colors::white);
    p->orderInLayer = kBurstOrder;
  };
}

// A target set: targets at the given places, x as shares of the band's half width.
Recipe setRecipe(std::vector<Vec2> places, float bandHalf) {
  return [places, bandHalf](Entity& e) {
    auto* set = e.add<TargetSet>();
    int i = 0;
    for (Vec2 at : places) {
      Entity* t = e.scene().create("Target" + std::to_string(i++), &e);
      t->layer = kTargetLayer;
      t->transform().setLocalPosition({at.x * bandHalf, at.y, 0.f});
      auto* look = t->add<SpriteRenderer>(targetSprite());
      look->drawSize = Vec2(2.f * kTargetRadius);
      look->orderInLayer = kTargetOrder;
      auto* shape = t->add<CircleCollider>(kTargetRadius);
      shape->setSensor(true);
      auto* target = t->add<ArcheryTarget>();
      target->collider = Ref<Collider>(shape);
      target->explodePart = burstRecipe();
      set->targets.emplace_back(target);
    }
  };
}

// The layouts the rounds draw from, x as shares of the band's half width:
// a wall with a straight shot through its middle, a diamond, a zigzag, a
// pair of clusters. All keep to the middle band, clear of the back control
// in its corner, and no two stand so close that an arrow slips between them.
const std::vector<std::vector<Vec2>> kLayouts = {
    {{-0.6f, 0.f}, {0.f, 0.f}, {0.6f, 0.f}, {-0.3f, 1.1f}, {0.3f, -1.1f}},
    {{0.f, 1.2f}, {-0.6f, 0.f}, {0.f, 0.f}, {0.6f, 0.f}, {0.f, -1.2f}},
    {{-1.f, 1.f}, {-0.5f, -0.6f}, {0.f, 0.9f}, {0.5f, -0.8f}, {1.f, 0.7f}, {0.f, -1.6f}},
    {{-0.8f, 0.6f}, {-0.45f, 1.3f}, {-0.7f, -0.3f}, {0.8f, -0.6f}, {0.45f, -1.3f}, {0.7f, 0.3f}}};

std::vector<Recipe> targetSets(float bandHalf) {
  std::vector<Recipe> out;
  for (const std::vector<Vec2>& layout : kLayouts) out.push_back(setRecipe(layout, bandHalf));
  return out;
}

// The bot's aiming points: every place a target can stand, once each.
std::vector<Vec2> aimPlaces(float bandHalf) {
  std::vector<Vec2> out;
  for (const std::vector<Vec2>& layout : kLayouts)
    for (Vec2 at : layout) {
      const Vec2 p(at.x * bandHalf, at.y);
      if (std::none_of(out.begin(), out.end(), [p](Vec2 q) { return glm::length(p - q) < 1e-3f; })) out.push_back(p);
    }
  return out;
}

Recipe arrowRecipe(bool blue) {
  return [blue](Entity& e) {
    e.layer = kArrowLayer;
    Entity* look = e.scene().create("Look", &e);
    // Blue's arrows fly against their up: the picture points the way they fly.
    look->transform().setLocalPosition({0.f, (blue ? -0.5f : 0.5f) * kArrowLength, 0.f});
    if (blue) look->transform().setLocalEuler({0.f, 0.f, 180.f});
    auto* r = look->add<SpriteRenderer>(arrowSprite(blue ? colors::blue : colors::red));
    r->drawSize = Vec2(kArrowWidth * 1.5f, kArrowLength);
    r->orderInLayer = kArrowOrder;
    auto* body = e.add<Rigidbody>(BodyType::Kinematic);
    body->setFreezeRotation(true);
    auto* shape = e.add<BoxCollider>(Vec2(kArrowHitWidth, kArrowLength));
    shape->setOffset({0.f, (blue ? -0.5f : 0.5f) * kArrowLength});
    auto* arrow = e.add<ArcherArrow>();
    arrow->speed = kArrowSpeed;
    arrow->direction = blue ? -1.f : 1.f;
    arrow->rigidBody = Ref<Rigidbody>(body);
  };
}

// One archer at the top (blue) or the bottom: the bow that turns, its
// string, the arrow point, and the side's archer component.
template <class Archer>
Archer* buildArcher(Scene& s, const std::string& name, bool blue, ArcheryManager* manager) {
  const float facing = blue ? -1.f : 1.f;
  const Color side = blue ? colors::blue : colors::red;
  Entity* root = s.create(name);
  root->transform().setPosition({0.f, -kBowY * facing, 0.f});
  Entity* bow = s.create(name + "Bow", root);
  Entity* look = s.create("Look", bow);
  look->transform().setLocalPosition({0.f, kBowLookAhead * facing, 0.f});
  if (blue) look->transform().setLocalEuler({0.f, 0.f, 180.f});
  auto* r = look->add<SpriteRenderer>(bowSprite(side));
  r->drawSize = Vec2(2.f * (kBowRadius + 0.1f), 1.f);
  r->orderInLayer = kBowOrder;
  auto* string = bow->add<LineRenderer>();
  string->worldSpace = false;
  string->points = {Vec3(bowTip(-1.f, facing), 0.f), Vec3(0.f), Vec3(bowTip(1.f, facing), 0.f)};
  string->setWidth(kStringWidth);
  string->setColor(kString);
  string->orderInLayer = kBowOrder;
  Entity* left = s.create("Left", bow);
  left->transform().setLocalPosition(Vec3(bowTip(-1.f, facing), 0.f));
  Entity* right = s.create("Right", bow);
  right->transform().setLocalPosition(Vec3(bowTip(1.f, facing), 0.f));
  Entity* point = s.create("ArrowPoint", bow);

  auto* archer = root->add<Archer>();
  archer->manager = manager;
  archer->lineRenderer = Ref<LineRenderer>(string);
  archer->bow = bow;
  archer->left = left;
  archer->right = right;
  archer->arrowPoint = point;
  archer->midPoint = Vec3(0.f);
  archer->arrowRecipe = arrowRecipe(blue);
  return archer;
}

std::vector<Ref<Entity>> arrowIcons(Scene& s, const std::string& name, bool blue) {
  const float facing = blue ? -1.f : 1.f;
  std::vector<Ref<Entity>> icons;
  for (int i = 0; i + 1 < ArcheryManager::kArrowsPerRound; ++i) {
    Entity* e = s.create(name + std::to_string(i));
    e->transform().setPosition({(kIconX + kIconSpacing * i) * facing, -kBowY * facing - 0.1f * facing, 0.f});
    if (blue) e->transform().setLocalEuler({0.f, 0.f, 180.f});
    auto* r = e->add<SpriteRenderer>(arrowSprite(blue ? colors::blue : colors::red));
    r->drawSize = kIconSize;
    r->orderInLayer = kBowOrder;
    icons.emplace_back(e);
  }
  return icons;
}

}  // namespace

void buildArcheryScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kBlueField, kCameraSize);
  const float halfWidth = cam->halfWidth();
  const float fieldWidth = 2.f * halfWidth + 2.f;
  const float bandHalf = std::max(halfWidth - kTargetInset, 0.5f);

  PhysicsWorld& world = s.system<PhysicsWorld>();
  world.setGravity({0.f, 0.f});  // arrows fly straight
  for (int layer = 0; layer < kLayerCount; ++layer)
    for (int own : {kTouchLayer, kArrowLayer, kTargetLayer, kBorderLayer, kAimLayer})
      world.setLayersCollide(own, layer, false);
  world.setLayersCollide(kArrowLayer, kTargetLayer, true);
  world.setLayersCollide(kArrowLayer, kBorderLayer, true);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);

  auto* manager = s.create("ArcheryManager")->add<ArcheryManager>();
  manager->maxScore = kMaxScore;
  manager->bowShoot = twangClip();
  manager->reset = resetClip();
  manager->targetDestroy = burstClips();
  manager->targetSets = targetSets(bandHalf);

  const SideHalves field{.redEdge = kRedFieldEdge, .redMiddle = kRedField, .blueEdge = kBlueFieldEdge,
                         .blueMiddle = kBlueField, .lineWidth = 0.04f, .order = kFieldOrder};
  manager->gamePanel = field.build(s, "Field", fieldWidth, kCameraSize);

  auto* input = s.create("TouchInput")->add<MultiTouchRayInput>();
  input->addHalfAreas(fieldWidth, kCameraSize, kTouchLayer);
  input->player1Input = false;  // both sides shoot once the start panel closes
  input->player2Input = false;
  manager->input = input;
  manager->player1Col = input->collider1 ? &input->collider1->entity() : nullptr;
  manager->player2Col = input->collider2 ? &input->collider2->entity() : nullptr;

  ArcherPlayer* red = buildArcher<ArcherPlayer>(s, "RedArcher", false, manager);
  red->player = Player::Player1;
  ArcherPlayer* blue = buildArcher<ArcherPlayer>(s, "BlueArcher", true, manager);
  blue->player = Player::Player2;
  ArcherBot* bot = buildArcher<ArcherBot>(s, "BotArcher", true, manager);
  bot->rotSpeed = kBotRotSpeed;
  bot->targetMask = 1u << kTargetLayer;
  for (Vec2 at : aimPlaces(bandHalf)) {
    Entity* p = s.create("AimPoint", &bot->entity());
    p->layer = kAimLayer;
    p->transform().setPosition(Vec3(at, 0.f));
    p->add<CircleCollider>(kAimRadius)->setSensor(true);
    bot->points.emplace_back(p);
  }
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  blue->entity().setActive(false);  // the mode decides which blue archer plays
  bot->entity().setActive(false);

  manager->arrowsPlayer1 = arrowIcons(s, "RedArrowIcon", false);
  manager->arrowsPlayer2 = arrowIcons(s, "BlueArrowIcon", true);

  // The first set is placed in the scene; later ones are drawn at random.
  Entity* first = s.spawn(manager->targetSets.front(), Vec3(0.f), nullptr, "TargetSet");
  manager->currentSet = first->get<TargetSet>();

  Entity* border = s.create("EdgeCollisionBorders");
  border->layer = kBorderLayer;
  auto* box = border->add<BoxCollider>(Vec2(2.f * (halfWidth + kBorderMargin), 2.f * (kCameraSize + kBorderMargin)));
  box->setSensor(true);
  border->add<EdgeCollisionBorders>()->box = Ref<BoxCollider>(box);

  hud.wire(*manager);
  if (hud.startPanel) {
    Ref<ArcheryManager> m(manager);
    hud.startPanel->startEvent.add([m] {
      if (m) m->OpenPlay();
    });
  }
}

// ---- catalogue pictures -------------------------------------------------------------

namespace {

// A field picture: both bows, a set of targets, an arrow in flight, a finger.
void paintField(art::Painter& p, Vec2 centre, float unit, bool redDraws, bool burst) {
  const Vec2 half(3.f * unit, 4.6f * unit);
  p.fill(shapes::roundedBox(centre + Vec2(0.f, half.y * 0.5f), Vec2(half.x, half.y * 0.5f)),
         art::linearGradient(centre + Vec2(0.f, half.y), kBlueFieldEdge, centre, kBlueField));
  p.fill(shapes::roundedBox(centre - Vec2(0.f, half.y * 0.5f), Vec2(half.x, half.y * 0.5f)),
         art::linearGradient(centre, kRedField, centre - Vec2(0.f, half.y), kRedFieldEdge));
  auto at = [&](Vec2 v) { return centre + v * unit; };
  for (Vec2 t : {Vec2(-1.6f, 0.3f), Vec2(0.f, 1.1f), Vec2(1.5f, -0.2f), Vec2(0.6f, -1.f)})
    paintTarget(p, at(t), kTargetRadius * unit);
  if (burst) p.fill(shapes::star(at({-0.4f, -0.3f}), 8, 0.55f * unit, 0.25f * unit), kGold);
  paintBow(p, at({0.f, -3.6f}), unit, 1.f, colors::red);
  paintBow(p, at({0.f, 3.6f}), unit, -1.f, colors::blue);
  const float draw = redDraws ? 0.4f : 0.f;
  p.fill(shapes::polyline({at(bowTip(-1.f, 1.f) + Vec2(0.f, -3.6f)), at({0.f, -3.6f - draw}),
                           at(bowTip(1.f, 1.f) + Vec2(0.f, -3.6f))},
                          kStringWidth * unit * 1.5f),
         kInk);
  paintArrow(p, at({0.f, -3.6f - draw}), at({0.f, -2.7f - draw}), unit, colors::red);
  paintArrow(p, at({-0.2f, 0.9f}), at({-0.4f, 0.1f}), unit, colors::blue);
  if (redDraws) {
    p.fill(shapes::ring(at({0.8f, -4.3f}), 0.4f * unit, 0.28f * unit), colors::white);
    p.fill(shapes::circle(at({0.8f, -4.3f}), 0.16f * unit), colors::white);
  }
}

Sprite fieldPicture(const std::string& key, int px, bool redDraws, bool burst, const std::string& caption) {
  return art::paintSprite("archery:" + key, px, px, [=](art::Painter& p) {
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), px * 0.08f), kInk);
    paintField(p, p.centre(), px * 0.1f, redDraws, burst);
    if (!caption.empty()) {
      p.fill(shapes::roundedBox(p.centre(), {px * 0.45f, px * 0.05f}, px * 0.05f), kInk.withAlpha(0.85f));
      stampWords(p.image(), caption, static_cast<int>(px * 0.05f), p.centre(), colors::white);
    }
  });
}

}  // namespace

Sprite makeArcheryButton() { return fieldPicture("button", 400, true, true, ""); }

CatalogueArt makeArcheryArt() {
  CatalogueArt a;
  a.button = makeArcheryButton();
  a.title = MatchArt::titleCard("archery", "ARCHERY", 100, [](art::Painter& p, const Shape&) {
    paintBow(p, {130.f, 90.f}, 110.f, 1.f, colors::red);
    paintTarget(p, {960.f, 150.f}, 60.f);
  });
  a.info = art::paintSprite("archery:info", 800, 1100, [](art::Painter& p) {
    Image& img = p.image();
    p.fill(shapes::roundedBox(p.centre(), p.centre() - Vec2(2.f), 48.f), art::palette::paper);
    p.fill(shapes::roundedBox({400.f, 1035.f}, {380.f, 50.f}, 40.f), colors::red);
    stampWords(img, "DRAG TO AIM, LIFT TO SHOOT", 38, {400.f, 1035.f}, colors::white);
    paintField(p, {400.f, 620.f}, 80.f, true, true);
    stampWords(img, "PULL BACK TO DRAW THE STRING", 34, {400.f, 200.f}, kInk);
    stampWords(img, "3 ARROWS A ROUND, 1 POINT A TARGET", 34, {400.f, 135.f}, kInk);
    stampWords(img, "FIRST TO " + std::to_string(kMaxScore) + " WINS", 40, {400.f, 65.f}, kInk);
  });
  a.background = art::gradientBox(540, 960, kBlueFieldEdge, kRedFieldEdge);
  a.tutorial = {fieldPicture("tutorial1", 400, false, false, "RED: TOUCH YOUR HALF"),
                fieldPicture("tutorial2", 400, true, false, "DRAG SIDEWAYS TO AIM"),
                fieldPicture("tutorial3", 400, true, true, "LIFT: A HIT IS A POINT"),
                fieldPicture("tutorial4", 400, false, true, "FIRST TO " + std::to_string(kMaxScore) + " WINS")};
  return a;
}

namespace {
[[maybe_unused]] const bool registered =
    GameRegistry::add({"Archery", "Archery", "sports", buildArcheryScene, makeArcheryArt, makeArcheryButton,
                       "Touch your half and drag sideways to aim the bow; pull back to draw, lift to shoot. Each "
                       "target hit is a point. Three arrows a round. First to " +
                           std::to_string(kMaxScore) + " wins."});
}  // namespace

}  // namespace duel
