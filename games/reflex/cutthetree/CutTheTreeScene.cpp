// The cut-the-tree scene: two trees on one trunk axis, red's growing up from
// the lower edge and blue's down from the upper one (turned to face blue),
// a lumberjack at the foot of each, the woods behind them and clouds along
// the middle where the two tree tops meet; the match panels and sounds.
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/KeyframeClip.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "games/reflex/cutthetree/CutTheTreeBrach.h"
#include "games/reflex/cutthetree/CutTheTreeBrachesSpawn.h"
#include "games/reflex/cutthetree/CutTheTreeManager.h"
#include "games/reflex/cutthetree/CutTheTreePictures.h"
#include "games/reflex/cutthetree/CutTheTreeTrunk.h"
#include "games/reflex/cutthetree/CuthTheTreeController.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"

namespace duel {

namespace {

using namespace cutthetree;
using Controller = CuthTheTreeController;

// ---- the trees -------------------------------------------------------------------

// Each lumberjack stands this far from the middle of the screen, its feet on
// the ground just above the score row, so the whole of its half above it is
// tree: four segments in sight and a fifth fading into the clouds.
constexpr float kLumberjackY = 3.7f;
// Beside the trunk, under the middle of a branch, with its axe reaching the bark.
constexpr float kLumberjackX = 0.62f;
constexpr float kGroundY = kLumberjackY + 0.46f;  // the lumberjack's soles
// The branch templates sit four segments up the tree from the lumberjack: the
// first branches then take segments 2 to 5, so the opening chops are free and
// the player sees the first branch coming.
constexpr int kTemplateSegment = 4;
// A branch's collider: from just off the bark (rays start 0.2 from the axis,
// inside the bark) to under its leaves, a third of a segment high. Red's reach
// of 0.9 and blue's of 1.4 both find it from the bark; the upward check from
// a lumberjack finds one on its own segment and one on the next.
constexpr Vec2 kBranchBox{0.85f, 0.3f};
constexpr float kBranchBoxCentre = -0.675f;
// A tree fades out over its last segment before the middle, where the
// clouds hide its top: a trunk segment fades as a whole, so the fade is a
// segment long and the seam it leaves is half in the clouds.
constexpr float kTreeClearY = 1.1f;
constexpr float kTreeGoneY = 0.2f;
constexpr float kCloudHeight = 1.3f;
constexpr float kStumpRise = 0.12f;  // the stump's middle above the ground's edge
// Enough trunk to reach from the ground to the clouds, plus one to go round.
constexpr int kTrunkSegments = 6;

// A cut branch spins away from the trunk and falls towards its player.
constexpr float kFallTime = 0.8f;
constexpr float kFallOut = 1.1f;   // away from the trunk
constexpr float kFallDrop = 1.4f;  // towards the player
constexpr float kFallSpin = 150.f;

// How loud the game's sounds are beside the shared ones.
constexpr float kChopVolume = 0.8f;
constexpr float kBonkVolume = 0.9f;

enum Order { kSky = -20, kBranch = -5, kTrunk = -4, kGround = -3, kStump = -2, kPlayer = 0,
             kArms = 1, kChips = 5, kFalling = 6, kClouds = 10 };

const Color kSkyColour = Color::hex(0x81D4FA);

// ---- sounds ----------------------------------------------------------------------

ClipPtr chopSound() {
  return SoundBank::get().make("cutthetree.chop", [] {
    Tone knock{.wave = Wave::Triangle, .hz = 220.f, .endHz = 90.f, .length = 0.05f,
               .envelope = {0.001f, 0.07f, 0.f, 0.05f}};
    Tone crack{.wave = Wave::Noise, .hz = 3000.f, .endHz = 700.f, .length = 0.04f, .gain = 0.7f,
               .envelope = {0.001f, 0.04f, 0.f, 0.03f}};
    return Synth::render("cutthetree.chop", {knock, crack}, 0.8f);
  });
}

ClipPtr bonkSound() {
  return SoundBank::get().make("cutthetree.bonk", [] {
    Tone bonk{.wave = Wave::Sine, .hz = 520.f, .endHz = 180.f, .length = 0.18f,
              .envelope = {0.002f, 0.1f, 0.4f, 0.12f}};
    Tone thud{.wave = Wave::Noise, .hz = 900.f, .endHz = 200.f, .length = 0.06f, .gain = 0.6f,
              .envelope = {0.001f, 0.05f, 0.f, 0.05f}};
    Tone dizzy{.wave = Wave::Sine, .hz = 900.f, .at = 0.15f, .length = 0.35f, .gain = 0.35f,
               .envelope = {0.02f, 0.1f, 0.6f, 0.15f}, .vibratoHz = 9.f, .vibratoDepth = 0.06f};
    return Synth::render("cutthetree.bonk", {bonk, thud, dizzy}, 0.8f);
  });
}

// ---- pieces ----------------------------------------------------------------------

SpriteRenderer* picture(Entity& e, const Sprite& s, int order) {
  auto* r = e.add<SpriteRenderer>(s);
  r->orderInLayer = order;
  return r;
}

// `towardsPlayer` is -1 for red (its player is below) and +1 for blue.
Recipe branchRecipe(const std::string& tag, float towardsPlayer) {
  return [tag, towardsPlayer](Entity& e) {
    e.tag = tag;
    auto* look = picture(e, branch(), kBranch);
    look->flipY = towardsPlayer > 0.f;  // blue sees its branches the right way up
    e.add<BoxCollider>(kBranchBox)->setOffset({kBranchBoxCentre, 0.f});
    e.add<CutTheTreeBrach>();
    Entity* fall = e.scene().create("FallingBranch", &e);
    auto* falling = picture(*fall, branch(), kFalling);
    falling->flipY = look->flipY;
    KeyframeClip clip("Fall");
    clip.position(0.f, Vec3(0.f))
        .position(kFallTime, Vec3(-kFallOut, kFallDrop * towardsPlayer, 0.f))
        .rotationZ(0.f, 0.f)
        .rotationZ(kFallTime, kFallSpin * towardsPlayer)
        .alpha(0.f, 1.f)
        .alpha(kFallTime * 0.5f, 1.f)
        .alpha(kFallTime, 0.f);
    fall->add<AnimationPlayer>()->addClip(std::move(clip));
    fall->setActive(false);  // shown when the branch is cut
  };
}

ParticleSystem* chips(Scene& s, const std::string& name, float towardsPlayer) {
  Entity* e = s.create(name);
  auto* ps = e->add<ParticleSystem>();
  ps->looping = false;
  ps->playOnStart = false;
  ps->rate = 0.f;
  ps->duration = 0.1f;
  ps->bursts = {{0.f, 10}};
  ps->sprite = woodChip();
  ps->lifetime = {0.35f, 0.6f};
  ps->speed = {1.5f, 3.f};
  ps->direction = towardsPlayer < 0.f ? 270.f : 90.f;
  ps->spread = 160.f;
  ps->gravity = {0.f, 6.f * towardsPlayer};
  ps->startSize = {0.1f, 0.18f};
  ps->rotationSpeed = {-540.f, 540.f};
  ps->alphaOverLife = {1.f, 0.f};
  ps->orderInLayer = kChips;
  return ps;
}

struct Side {
  bool blue;
  float toPlayer;  // -1: red's player is below; +1: blue's is above
  Color shirt;
};

struct Lumberjack {
  Entity *player, *stand, *sit, *left, *right, *rest, *chop;
};

Lumberjack lumberjack(Scene& s, const Side& side) {
  const std::string who = side.blue ? "Blue" : "Red";
  const float y = kLumberjackY * side.toPlayer;
  Entity* place = s.create(who + "Lumberjack");
  Lumberjack j{};
  // Facing the trunk from each side; blue's look is turned half round, which
  // faces it the other way, so its markers mirror the other way too.
  const float faceLeftSide = side.blue ? -1.f : 1.f;
  j.left = s.create(who + "PlayerLeftPos", place);
  j.left->transform().setLocalPosition({-kLumberjackX, y, 0.f});
  j.left->transform().setLocalScale({faceLeftSide, 1.f, 1.f});
  j.right = s.create(who + "PlayerRightPos", place);
  j.right->transform().setLocalPosition({kLumberjackX, y, 0.f});
  j.right->transform().setLocalScale({-faceLeftSide, 1.f, 1.f});
  j.player = s.create(who + "Player", place);
  // Red starts on the left, blue on the right (its own left).
  Entity* start = side.blue ? j.right : j.left;
  j.player->transform().setLocalPosition(start->transform().localPosition());
  j.player->transform().setLocalScale(start->transform().localScale());
  Entity* look = s.create("Look", j.player);
  if (side.blue) look->transform().setLocalEuler({0.f, 0.f, 180.f});
  j.stand = s.create(who + "PlayerStandState", look);
  picture(*j.stand, lumberjackBody(side.shirt), kPlayer);
  j.rest = s.create(who + "PlayerArmSet_1", j.stand);
  picture(*j.rest, restingArms(side.shirt), kArms);
  j.chop = s.create(who + "PlayerArmSet_2", j.stand);
  picture(*j.chop, choppingArms(side.shirt), kArms);
  j.chop->setActive(false);
  j.sit = s.create(who + "PlayerSitState", look);
  picture(*j.sit, stunnedLumberjack(side.shirt), kPlayer);
  j.sit->setActive(false);
  return j;
}

// A tree: its carrier, the trunk segments on it, the branch parent and the
// stump at the ground, with the trunk keeper and the template of its branches.
struct Tree {
  Entity *carrier, *branches, *prefab;
};

Tree tree(Scene& s, const Side& side) {
  const std::string who = side.blue ? "Blue" : "Red";
  const float foot = kLumberjackY * side.toPlayer;  // the lumberjack's segment
  Entity* holder = s.create(who + "Tree");
  Tree t{};
  t.carrier = s.create(who + "TreeParent", holder);
  t.branches = s.create(who + "BranchParent", t.carrier);
  auto* keeper = t.carrier->add<CutTheTreeTrunk>();
  keeper->carrier = t.carrier;
  keeper->segment = Controller::kSegment;
  keeper->groundY = kGroundY * side.toPlayer;
  keeper->clearY = kTreeClearY * side.toPlayer;
  keeper->goneY = kTreeGoneY * side.toPlayer;
  keeper->towardsFarEnd = -side.toPlayer;
  for (int i = 0; i < kTrunkSegments; ++i) {
    Entity* seg = s.create("Trunk", t.carrier);
    seg->transform().setLocalPosition({0.f, foot - side.toPlayer * Controller::kSegment * (i - 0.5f), 0.f});
    auto* r = picture(*seg, trunkSegment(), kTrunk);
    r->flipY = side.blue;
    keeper->segments.push_back(seg);
  }
  Entity* base = s.create(who + "Stump", holder);
  base->transform().setLocalPosition({0.f, (kGroundY - kStumpRise) * side.toPlayer, 0.f});
  picture(*base, stump(), kStump)->flipY = side.blue;
  t.prefab = s.create(who + "BranchPrefab", holder);
  t.prefab->transform().setLocalPosition({0.f, foot - side.toPlayer * Controller::kSegment * kTemplateSegment, 0.f});
  t.prefab->setActive(false);
  return t;
}

// Sky and woods behind each half, the ground at each lumberjack's feet and
// the clouds along the middle; all as wide as any screen.
void scenery(Scene& s, float width) {
  for (bool blue : {false, true}) {
    const float toPlayer = blue ? 1.f : -1.f;
    Entity* sky = s.create(blue ? "BlueWoods" : "RedWoods");
    sky->transform().setLocalPosition({0.f, 2.5f * toPlayer, 2.f});
    if (blue) sky->transform().setLocalEuler({0.f, 0.f, 180.f});
    picture(*sky, woods(), kSky)->drawSize = Vec2(width, 5.f);
    Entity* ground = s.create(blue ? "BlueGround" : "RedGround");
    const float groundHeight = 5.f - kGroundY + 0.12f;
    ground->transform().setLocalPosition({0.f, (kGroundY + groundHeight * 0.5f - 0.12f) * toPlayer, 0.f});
    if (blue) ground->transform().setLocalEuler({0.f, 0.f, 180.f});
    picture(*ground, cutthetree::ground(), kGround)->drawSize = Vec2(width, groundHeight);
  }
  Entity* clouds = s.create("Clouds");
  picture(*clouds, cloudBank(), kClouds)->drawSize = Vec2(width, kCloudHeight);
}

void buildCutTheTreeScene(Scene& s) {
  Camera* cam = Camera::addMain(s, kSkyColour);
  const float width = 2.f * cam->halfWidth() + 1.f;
  scenery(s, width);

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("CutTheTreeManager")->add<CutTheTreeManager>();
  hud.wire(*manager);
  Ref<CutTheTreeManager> ref(manager);
  if (hud.back) hud.back->onClick.set([ref] {
      if (ref) ref->BackBtnFunc();
    });
  Entity* audio = s.create("CutTheTreeAudio");
  manager->CuttingSound = audio->add<AudioSource>(chopSound(), kChopVolume);
  manager->HeadInjurySound = audio->add<AudioSource>(bonkSound(), kBonkVolume);

  const Side red{false, -1.f, colors::red}, blue{true, 1.f, colors::blue};
  Tree redTree = tree(s, red), blueTree = tree(s, blue);
  Lumberjack redJack = lumberjack(s, red), blueJack = lumberjack(s, blue);

  Entity* line = s.create("CenterPartitionLine");
  Entity* temp = s.create("TempParent");

  auto* spawner = s.create("CutTheTreeBrachesSpawn")->add<CutTheTreeBrachesSpawn>();
  spawner->redBranchPrefab = redTree.prefab;
  spawner->redBranchRecipe = branchRecipe(Controller::kRedBranchTag, -1.f);
  spawner->redBranchParent = redTree.branches;
  spawner->blueBranchPrefab = blueTree.prefab;
  spawner->blueBranchRecipe = branchRecipe(Controller::kBlueBranchTag, 1.f);
  spawner->blueBranchParent = blueTree.branches;
  // Blue's tree grows down the screen: its spacing and offset mirror red's.
  spawner->blueBranchSpacing = -spawner->redBranchSpacing;
  spawner->blueBranchYOffset = -spawner->redBranchYOffset;

  auto* c = s.create("CuthTheTreeController")->add<CuthTheTreeController>();
  c->_cutTheTreeManager = manager;
  c->_cutTheTreeBrachesSpawn = spawner;
  c->CenterPartitionLine = line;
  c->RedPlayer = redJack.player;
  c->RedPlayerStandState = redJack.stand;
  c->RedPlayerSitState = redJack.sit;
  c->RedPlayerLeftPos = redJack.left;
  c->RedPlayerRightPos = redJack.right;
  c->RedPlayerArmSet_1 = redJack.rest;
  c->RedPlayerArmSet_2 = redJack.chop;
  c->RedTreeParent = redTree.carrier;
  c->BluePlayer = blueJack.player;
  c->BluePlayerStandState = blueJack.stand;
  c->BluePlayerSitState = blueJack.sit;
  c->BluePlayerLeftPos = blueJack.left;
  c->BluePlayerRightPos = blueJack.right;
  c->BluePlayerArmSet_1 = blueJack.rest;
  c->BluePlayerArmSet_2 = blueJack.chop;
  c->BlueTreeParent = blueTree.carrier;
  c->TempParent = temp;
  c->redChips = chips(s, "RedChips", -1.f);
  c->blueChips = chips(s, "BlueChips", 1.f);
  manager->_cuthTheTreeController = c;
}

const bool registered = GameRegistry::add(
    {"CutTheTree", "Cut the Tree", "reflex", buildCutTheTreeScene, catalogueArt, buttonArt,
     "Tap left or right of your trunk to step there and chop: a point a chop. A branch on your head "
     "knocks you out for 2 s. First to " +
         std::to_string(CutTheTreeManager::kWinPoints) + " chops wins."});

}  // namespace

}  // namespace duel
