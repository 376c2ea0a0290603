// The penalty kicks scene: a pitch seen from above with one goal at its top
// end, the keeper on the goal line, the ball on the penalty spot with the
// kicker behind it, the markers of the kick's targets, and the match panels
// of the count-down flow. The whole pitch turns half round between kicks.
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiImage.h"
#include "games/sports/penaltykicks/PenaltyKicksArt.h"
#include "games/sports/penaltykicks/PenaltyKicksBall.h"
#include "games/sports/penaltykicks/PenaltyKicksController.h"
#include "games/sports/penaltykicks/PenaltyKicksGoalKeeper.h"
#include "games/sports/penaltykicks/PenaltyKicksManager.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"
#include "shell/MultiRez.h"

namespace duel {

namespace {

// ---- the pitch (world units, as red sees it before the first turn) ---------------

// Past the corners of a 3:4 tablet (6.25 units from the middle) at every
// angle of the pitch's turn, so no edge of it ever shows.
constexpr Vec2 kPitchHalfSize{6.4f, 6.4f};
// The goal line and the net behind it, clear of blue's score in the top corner.
constexpr float kGoalLineY = 3.f;
constexpr float kGoalHalfWidth = 1.3f;  // inside the narrowest phone's 2.3 units either side
constexpr float kNetDepth = 0.75f;
// The spot: 5.2 units from the line, a flight of about half a second at the
// ball's speed, clear of red's score and the back button below it.
constexpr float kSpotY = -2.2f;
constexpr float kBallRadius = 0.2f;
constexpr Vec2 kShadowOffset{0.05f, -0.07f};
constexpr float kKickerBehind = 0.5f;  // the kicker stands this far behind the ball, a little to its left
constexpr float kKickerAside = -0.15f;

// ---- the keeper -------------------------------------------------------------------------

// Just in front of the line; three places that together cover the goal's width.
constexpr float kKeeperY = 2.7f;
constexpr float kKeeperPlaceX = 0.85f;
// Its reach: a kick to its own place meets it, one to the next place passes
// by with a tenth of a unit to spare.
constexpr Vec2 kKeeperReach{0.84f, 0.44f};
constexpr float kSaveDropY = 1.9f;  // a saved ball drops out in front of the keeper

// ---- the targets ---------------------------------------------------------------------------

// 1, 2, 3: inside the net behind the keeper's three places. 0 and 4: wide,
// past the posts and off the side of a phone's screen.
constexpr float kInNetY = 3.4f;
constexpr Vec2 kWideTarget{3.3f, 2.4f};
// The aiming markers of the corners stand 20° off straight ahead, so a swipe
// within 10° of straight goes down the middle and one past about 28° goes wide.
constexpr float kCornerAimDegrees = 20.f;
constexpr float kAimDistance = 5.6f;
// The wide kicks' trigger: beside the goal, from just outside the posts.
constexpr Vec2 kOutsideCentre{3.4f, 3.f};
constexpr Vec2 kOutsideSize{3.6f, 2.4f};

// ---- how it looks --------------------------------------------------------------------------

constexpr float kFinePx = 2.f * art::kPixelsPerUnit;  // the pieces' own density (PenaltyKicksArt)
enum Order { kPitchOrder = -10, kNetOrder = 0, kFrameOrder = 1, kKickerOrder = 2, kKeeperOrder = 3, kSparkOrder = 6 };
constexpr Color kGrass = Color::hex(0x3E9B3A);
constexpr float kTrailSeconds = 0.25f;
constexpr float kTrailWidth = 0.3f;
// The "whose kick" banners: in the kicker's half, off the ball's path.
constexpr Vec2 kBannerSize{560.f, 130.f};
constexpr float kBannerFromEdge = 0.38f;
constexpr int kOverlayOrder = 5;  // the flash and banners: over the pitch, under the match panels

// ---- sounds ----------------------------------------------------------------------------------

// A boot on the ball: a deep thump with a leathery slap on top.
ClipPtr kickClip() {
  return SoundBank::get().make("penaltykicks:kick", [] {
    Tone thump{.wave = Wave::Sine, .hz = 140.f, .endHz = 55.f, .length = 0.06f,
               .envelope = {.attack = 0.001f, .decay = 0.1f, .sustain = 0.f, .release = 0.06f}};
    Tone slap{.wave = Wave::Noise, .hz = 2600.f, .endHz = 900.f, .length = 0.03f, .gain = 0.5f,
              .envelope = {.attack = 0.001f, .decay = 0.05f, .sustain = 0.f, .release = 0.03f}};
    return Synth::render("penaltykicks-kick", {thump, slap}, 0.8f);
  });
}

// The ball in the net: a swish and a bright two-note horn.
ClipPtr goalClip() {
  return SoundBank::get().make("penaltykicks:goal", [] {
    Tone swish{.wave = Wave::Noise, .hz = 5000.f, .endHz = 1800.f, .length = 0.18f, .gain = 0.5f,
               .envelope = {.attack = 0.01f, .decay = 0.15f, .sustain = 0.2f, .release = 0.1f}};
    Tone low{.wave = Wave::Saw, .hz = Synth::noteHz(67), .at = 0.08f, .length = 0.16f, .gain = 0.45f,
             .envelope = {0.01f, 0.05f, 0.7f, 0.08f}, .lowPassHz = 2500.f};
    Tone high{.wave = Wave::Saw, .hz = Synth::noteHz(72), .at = 0.26f, .length = 0.3f, .gain = 0.5f,
              .envelope = {0.01f, 0.05f, 0.7f, 0.15f}, .lowPassHz = 2500.f};
    return Synth::render("penaltykicks-goal", {swish, low, high}, 0.75f);
  });
}

// The crowd: a swelling roar of many voices.
ClipPtr crowdClip() {
  return SoundBank::get().make("penaltykicks:crowd", [] {
    std::vector<Tone> voices;
    voices.push_back({.wave = Wave::Noise, .hz = 1400.f, .endHz = 900.f, .length = 1.1f, .gain = 0.7f,
                      .envelope = {0.25f, 0.3f, 0.7f, 0.6f}, .seed = 7});
    const float pitches[] = {220.f, 277.f, 330.f, 392.f};
    for (int i = 0; i < 4; ++i)
      voices.push_back({.wave = Wave::Triangle, .hz = pitches[i], .endHz = pitches[i] * 1.15f, .at = 0.05f * i,
                        .length = 0.9f, .gain = 0.12f, .envelope = {0.2f, 0.3f, 0.6f, 0.5f}, .vibratoHz = 5.f + i,
                        .vibratoDepth = 0.03f});
    return Synth::render("penaltykicks-crowd", voices, 0.5f);
  });
}

// ---- building ----------------------------------------------------------------------------------

Entity* marker(Scene& s, const std::string& name, Entity* pitch, Vec2 at) {
  Entity* e = s.create(name, pitch);
  e->transform().setLocalPosition({at.x, at.y, 0.f});
  return e;
}

SpriteRenderer* picture(Entity* e, const Sprite& sprite, int order, float density = kFinePx) {
  auto* r = e->add<SpriteRenderer>(sprite);
  r->orderInLayer = order;
  if (sprite.texture) r->drawSize = sprite.pixelSize() / density;
  return r;
}

Entity* sensorBox(Scene& s, const std::string& name, Entity* pitch, Vec2 centre, Vec2 size) {
  Entity* e = marker(s, name, pitch, centre);
  e->add<BoxCollider>(size)->setSensor(true);
  return e;
}

ParticleSystem* saveSparks(Scene& s) {
  auto* p = s.create("HitParticles")->add<ParticleSystem>();
  p->playOnStart = false;
  p->looping = false;
  p->duration = 0.1f;
  p->rate = 0.f;
  p->bursts = {{0.f, 16}};
  p->lifetime = {0.3f, 0.55f};
  p->speed = {1.5f, 3.5f};
  p->startSize = {0.12f, 0.26f};
  p->startColor = {colors::white, Color::hex(0xC6FF00)};
  p->sizeOverLife = {1.f, 0.2f};
  p->alphaOverLife = {1.f, 0.f};
  p->rotationSpeed = {-360.f, 360.f};
  p->sprite = penaltyart::spark();
  p->orderInLayer = kSparkOrder;
  return p;
}

UiImage* overlayImage(Scene& s, Entity* canvas, const std::string& name) {
  Entity* e = s.create(name, canvas);
  e->add<RectLayout>();
  auto* img = e->add<UiImage>();
  img->raycastTarget = false;  // fingers go through to the pitch
  return img;
}

UiImage* kickBanner(Scene& s, Entity* canvas, const std::string& name, const Sprite& sprite, bool turned) {
  UiImage* img = overlayImage(s, canvas, name);
  img->entity().get<RectLayout>()->anchorAt({0.5f, turned ? 1.f - kBannerFromEdge : kBannerFromEdge}, kBannerSize);
  if (turned) img->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  img->sprite = sprite;
  img->setAlpha(0.f);  // shown by its pop
  return img;
}

void buildPenaltyKicksScene(Scene& s) {
  Camera::addMain(s, kGrass);
  const bool againstBot = !GameManager::Instance().IsPlayerVsPlayer;

  Entity* pitch = s.create("ParentObj");
  picture(s.create("Pitch", pitch), penaltyart::pitch(kPitchHalfSize, kGoalLineY, kSpotY), kPitchOrder,
          art::kPixelsPerUnit);

  // The goal: the net, its frame, the goal's own trigger "pole" inside the
  // net and the "outside" triggers beside it.
  Entity* goal = marker(s, "Goal", pitch, {0.f, kGoalLineY + kNetDepth * 0.5f});
  picture(s.create("Net", goal), penaltyart::net(kGoalHalfWidth, kNetDepth), kNetOrder);
  picture(s.create("Frame", goal), penaltyart::goalFrame(kGoalHalfWidth, kNetDepth), kFrameOrder);
  Entity* pole = sensorBox(s, "pole", pitch, {0.f, kGoalLineY + kNetDepth * 0.5f}, {2.f * kGoalHalfWidth, kNetDepth});
  for (float side : {-1.f, 1.f})
    sensorBox(s, "outside", pitch, {side * kOutsideCentre.x, kOutsideCentre.y}, kOutsideSize);

  // The keeper and its places.
  Entity* left = marker(s, "GoalKeeperLeftPos", pitch, {-kKeeperPlaceX, kKeeperY});
  Entity* centre = marker(s, "GoalKeeperCenterPos", pitch, {0.f, kKeeperY});
  Entity* right = marker(s, "GoalKeeperRightPos", pitch, {kKeeperPlaceX, kKeeperY});
  Entity* keeperObj = marker(s, "GoalKeeper", pitch, {0.f, kKeeperY});
  keeperObj->add<Rigidbody>(BodyType::Kinematic);
  keeperObj->add<BoxCollider>(kKeeperReach)->setSensor(true);
  const Sprite blueStanding = penaltyart::keeper(false, false);
  SpriteRenderer* keeperLook = picture(s.create("GoalKeeperLook", keeperObj), blueStanding, kKeeperOrder);
  auto* keeper = keeperObj->add<PenaltyKicksGoalKeeper>();
  keeper->leftPosition = left;
  keeper->centerPosition = centre;
  keeper->rightPosition = right;
  keeper->GoalKeeperRedSprites = {penaltyart::keeper(true, false), penaltyart::keeper(true, true)};
  keeper->GoalKeeperBlueSprites = {blueStanding, penaltyart::keeper(false, true)};

  // The ball on its spot, with its shadow and trail.
  Entity* spawn = marker(s, "BallSpawnPosition", pitch, {0.f, kSpotY});
  Entity* hit = marker(s, "BallKeeperHitPosition", pitch, {0.f, kSaveDropY});
  Entity* ball = marker(s, "Ball", pitch, {0.f, kSpotY});
  picture(ball, penaltyart::ball(kBallRadius), PenaltyKicksController::kBallOrder);
  Entity* shadow = marker(s, "BallShadow", ball, kShadowOffset);
  picture(shadow, penaltyart::ballShadow(kBallRadius), PenaltyKicksController::kBallShadowOrder);
  ball->add<Rigidbody>(BodyType::Kinematic);
  ball->add<CircleCollider>(kBallRadius)->setSensor(true);
  auto* trail = ball->add<TrailRenderer>();
  trail->time = kTrailSeconds;
  trail->startWidth = kTrailWidth;
  trail->startColor = colors::white.withAlpha(0.6f);
  trail->orderInLayer = PenaltyKicksController::kBallShadowOrder;
  auto* ballComp = ball->add<PenaltyKicksBall>();

  Entity* kickerObj = marker(s, "Kicker", pitch, {kKickerAside, kSpotY - kKickerBehind});
  SpriteRenderer* kickerLook = picture(kickerObj, penaltyart::kicker(true), kKickerOrder);

  // The kick's targets and the markers that give their directions.
  const Vec2 spot{0.f, kSpotY};
  const float a = glm::radians(kCornerAimDegrees);
  const std::vector<Vec2> targets{{-kWideTarget.x, kWideTarget.y}, {-kKeeperPlaceX, kInNetY}, {0.f, kInNetY},
                                  {kKeeperPlaceX, kInNetY}, kWideTarget};
  const std::vector<Vec2> aims{targets[0], spot + kAimDistance * Vec2(-std::sin(a), std::cos(a)), targets[2],
                               spot + kAimDistance * Vec2(std::sin(a), std::cos(a)), targets[4]};

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::CountDown);
  auto* manager = s.create("PenaltyKicksManager")->add<PenaltyKicksManager>();
  hud.wire(*manager);
  auto* controller = s.create("PenaltyKicksController")->add<PenaltyKicksController>();
  for (std::size_t i = 0; i < targets.size(); ++i) {
    controller->targetPositions.push_back(marker(s, "Target" + std::to_string(i), pitch, targets[i]));
    controller->touchTargetPositions.push_back(marker(s, "AimTarget" + std::to_string(i), pitch, aims[i]));
  }
  controller->_penaltyKicksManager = manager;
  controller->_penaltyKicksGoalKeeper = keeper;
  controller->goalKeeper = keeperLook;
  controller->goalKeeperLeftPos = left;
  controller->goalKeeperCenterPos = centre;
  controller->goalKeeperRightPos = right;
  controller->GoalKeeperRedSprite = keeper->GoalKeeperRedSprites[0];
  controller->GoalKeeperBlueSprite = blueStanding;
  controller->HitParticles = saveSparks(s);
  controller->ParentObj = pitch;
  controller->ball = ball;
  controller->ballSpawnPosition = spawn;
  controller->ballKeeperHitPosition = hit;
  controller->Pole = pole;
  controller->kicker = kickerLook;
  controller->KickerRedSprite = penaltyart::kicker(true);
  controller->KickerBlueSprite = penaltyart::kicker(false);
  manager->_penaltyKicksController = controller;
  keeper->_penaltyKicksManager = manager;
  keeper->_penaltyKicksController = controller;
  ballComp->_penaltyKicksManager = manager;
  ballComp->_penaltyKicksController = controller;

  // The goal's flash and the "whose kick" banners, over the pitch.
  Entity* overlay = s.create("PenaltyKicksCanvas");
  auto* canvas = overlay->add<Canvas>();
  canvas->sortOrder = kOverlayOrder;
  overlay->add<MultiRez>(Ref<Canvas>(canvas));
  overlay->add<MultiRez2>(Ref<Canvas>(canvas));
  UiImage* flash = overlayImage(s, overlay, "FadePanel");
  flash->entity().get<RectLayout>()->stretch();
  flash->color = colors::white.withAlpha(0.f);
  manager->FadePanel = flash;
  controller->RedKicksBanner =
      &kickBanner(s, overlay, "RedKicksBanner", penaltyart::banner("red", colors::red, "RED KICKS", kBannerSize), false)
           ->entity();
  // Against the bot the only player is red: blue's banner says so and faces red.
  controller->BlueKicksBanner =
      &kickBanner(s, overlay, "BlueKicksBanner",
                  againstBot ? penaltyart::banner("bot", colors::blue, "BOT KICKS", kBannerSize)
                             : penaltyart::banner("blue", colors::blue, "BLUE KICKS", kBannerSize),
                  !againstBot)
           ->entity();

  Entity* audio = s.create("PenaltyKicksAudio");
  manager->KickSound = audio->add<AudioSource>(kickClip());
  manager->GoalSound = audio->add<AudioSource>(goalClip());
  manager->CrowdSound = audio->add<AudioSource>(crowdClip());
  manager->KeeperMoveSound = audio->add<AudioSource>(SoundBank::get().stock(StockSound::Whoosh));
}

}  // namespace

[[maybe_unused]] const bool registered = GameRegistry::add(
    {"PenaltyKicks", "Penalty Kicks", "sports", buildPenaltyKicksScene, penaltyart::catalogue, penaltyart::button,
     "Take turns to kick and to keep goal. Kicker: swipe from the ball at a corner of the goal. "
     "Keeper: swipe left or right to dive, tap for the middle. First to " +
         std::to_string(PenaltyKicksManager::kWinGoals) + " goals wins."});

}  // namespace duel
