// The red light, green light scene: a long sandy track running up the
// screen between two ditches, a few rows of crates, tyres and barriers, and
// at its far end the finish line and the doll with her traffic light. Red's
// and blue's runners start at the bottom; the camera follows the leader.
// Each player steers with a floating joystick in their own end of the screen.
// Also the catalogue entry.
#include <string>
#include <vector>

#include "common/screen/AntiScale.h"
#include "common/screen/RectTransformSizeAdjust.h"
#include "common/screen/WidthScaler.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/core/Camera.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiImage.h"
#include "games/arena/redlight/ObstacleCollection.h"
#include "games/arena/redlight/RedGreenLightArt.h"
#include "games/arena/redlight/RedGreenLightBot.h"
#include "games/arena/redlight/RedGreenLightCamera.h"
#include "games/arena/redlight/RedGreenLightDeadTrigger.h"
#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightManager.h"
#include "games/arena/redlight/RedGreenLightPlayer.h"
#include "games/arena/redlight/RedGreenLightStraggler.h"
#include "games/arena/redlight/RedGreenLightWinTrigger.h"
#include "shell/GameRegistry.h"
#include "shell/MatchHud.h"
#include "shell/StartPanel.h"

namespace duel {

namespace {

using namespace redlight;

// ---- the light ----------------------------------------------------------------

// Two seconds of green, then the 2.5 s warning: about four and a half
// seconds of running a cycle, long enough to make ground, short enough that
// nobody settles in. The doll looks for two seconds: a real test of nerve
// without a long wait.
constexpr float kGreenTimer = 2.f;
constexpr float kRedTimer = 2.f;

// ---- the runners ------------------------------------------------------------------

// Two units a second: the race of about 34 units takes four or five cycles,
// half a minute or so. The bot runs at the same pace, so only its reactions
// tell it from a player.
constexpr float kRunnerSpeed = 2.f;
constexpr float kBotSpeed = 2.f;
constexpr float kRunnerRadius = 0.32f;
// The runners start side by side, a lane each, with room between them.
constexpr float kStartY = -3.6f;
constexpr float kLaneX = 1.2f;  // on the 9:16 track; wider screens spread it
// The bot's probes sit just ahead of its body at either side, so their rays
// start outside its own collider and see what its shoulders would hit.
constexpr Vec2 kProbe{0.3f, 0.36f};

// ---- the track --------------------------------------------------------------------

constexpr float kCameraSize = 5.f;
// The track is laid out for the 9:16 screen's width and stretched to the
// screen's width by its WidthScaler; the obstacles undo the stretch.
constexpr float kTrackWidth = 2.f * kCameraSize * 9.f / 16.f;
constexpr float kStartLineY = -2.8f;
constexpr float kFinishY = 31.f;
constexpr float kTrackBottom = -6.f;  // below the screen's lower edge at the start
constexpr float kTrackTop = kFinishY + 9.f;  // past what the camera shows at the end
constexpr float kTileHeight = 8.f;
// Ditches a little under a runner wide on each side: steer off the track and you are out.
constexpr float kDitchWidth = 0.36f;
constexpr float kBandHeight = 0.36f;
// The doll stands just beyond the finish: the winner walks its 2 units on up
// to her stand, and the camera, a little below the winner, shows her whole.
constexpr float kDollY = kFinishY + 3.2f;
// The camera sits a little below the leader and lets it get as far ahead of
// that as it ever has (about a unit, once it is running): the leader runs
// just above the middle with the way ahead in view, and a runner a few
// seconds behind is still on the screen.
constexpr float kCameraSmooth = 0.35f;
constexpr float kCameraOffsetY = 0.4f;
constexpr float kCameraStartLead = 0.4f;

// Obstacle rows, every 4 to 5 units from a little past the start to a little
// short of the finish: about one row a cycle. Each row's alternatives differ
// in shape and width; AntiScale puts whichever is chosen left or right of
// the middle, so a clear way always stays. None is wider than 0.9 units: on
// the narrowest phone (9:19.5) a runner still passes between it and the
// ditch, and the bot veering round it stays clear of the water.
constexpr float kRowYs[] = {3.f, 7.5f, 12.f, 16.5f, 21.f, 25.5f};
struct ObstacleKind {
  Obstacle kind;
  Vec2 size;
  const char* name;
};
constexpr ObstacleKind kObstacles[] = {
    {Obstacle::Crate, {0.9f, 0.7f}, "Crate"},
    {Obstacle::Tyres, {0.8f, 0.8f}, "Tyres"},
    {Obstacle::Barrier, {0.9f, 0.34f}, "Barrier"},
};

// Drawing order: ground, ditches, lines, obstacles, fallen runners, runners, the doll.
constexpr int kGroundOrder = -20;
constexpr int kDitchOrder = -19;
constexpr int kLineOrder = -18;
constexpr int kObstacleOrder = 0;
constexpr int kFallenOrder = 1;
constexpr int kRunnerOrder = 2;
constexpr int kDollOrder = 3;
constexpr int kMarkOrder = 5;
constexpr float kMarkSize = 0.6f;

// ---- the screen -------------------------------------------------------------------

// Each joystick's area: its own end of the screen up to a little short of
// the middle, half the width with two players (the middle half, clear of the
// back button), the whole width against the bot.
constexpr float kStickAreaHeight = 0.44f;
constexpr float kStickBase = 300.f;
constexpr float kStickKnob = 140.f;
// The traffic light at the right-hand edge of the screen for red and at the
// left for blue (each player's right), always in view.
constexpr Vec2 kLightSize{110.f, 198.f};
constexpr Vec2 kLightAt{0.93f, 0.5f};
constexpr Vec2 kLampSize{120.f, 120.f};
constexpr float kLampOffset = 44.f;
// Her face shows beside each light, towards the middle of the screen's height.
constexpr Vec2 kFaceSize{170.f, 170.f};
constexpr float kFaceOffset = 200.f;

// ---- the sounds ---------------------------------------------------------------------

// A bouncy little loop on a music box and a plucked bass, light enough to
// run under the whole green light.
ClipPtr musicClip() {
  return SoundBank::get().make("redlight:music", [] {
    Song song;
    song.bpm = 150.f;
    song.gate = 0.7f;
    song.instruments = {
        Tone{.wave = Wave::Triangle, .hz = 440.f, .length = 0.2f, .gain = 0.8f, .envelope = {0.003f, 0.12f, 0.3f, 0.1f}},
        Tone{.wave = Wave::Square, .hz = 110.f, .length = 0.2f, .gain = 0.35f, .envelope = {0.004f, 0.1f, 0.2f, 0.06f},
             .lowPassHz = 900.f},
    };
    auto n = [](int pitch, float beats) { return Note{pitch, beats, 0}; };
    auto b = [](int pitch, float beats) { return Note{pitch, beats, 1}; };
    song.tracks = {
        {n(72, 0.5f), n(76, 0.5f), n(79, 1.f), n(76, 0.5f), n(74, 0.5f), n(72, 1.f), n(74, 0.5f), n(76, 0.5f),
         n(77, 0.5f), n(76, 0.5f), n(74, 2.f), n(71, 0.5f), n(74, 0.5f), n(77, 1.f), n(76, 0.5f), n(74, 0.5f),
         n(72, 1.f), n(76, 0.5f), n(74, 0.5f), n(71, 0.5f), n(74, 0.5f), n(72, 2.f)},
        {b(48, 1.f), b(55, 1.f), b(48, 1.f), b(55, 1.f), b(43, 1.f), b(50, 1.f), b(43, 1.f), b(50, 1.f),
         b(43, 1.f), b(50, 1.f), b(43, 1.f), b(50, 1.f), b(48, 1.f), b(55, 1.f), b(48, 1.f), b(55, 1.f)},
    };
    return Synth::renderLoop("redlight:music", song, 0.5f);
  });
}

// The shot: a sharp crack over a low thump.
ClipPtr shotClip() {
  return SoundBank::get().make("redlight:shot", [] {
    Tone crack{.wave = Wave::Noise, .hz = 9000.f, .endHz = 1200.f, .length = 0.05f, .gain = 1.f,
               .envelope = {0.001f, 0.05f, 0.1f, 0.12f}};
    Tone thump{.wave = Wave::Sine, .hz = 160.f, .endHz = 45.f, .length = 0.12f, .gain = 0.9f,
               .envelope = {0.001f, 0.1f, 0.2f, 0.1f}};
    return Synth::render("redlight:shot", {crack, thump}, 0.85f);
  });
}

// The light's blink: a short, clean beep.
ClipPtr blinkClip() {
  return SoundBank::get().make("redlight:blink", [] {
    Tone beep{.wave = Wave::Sine, .hz = 988.f, .length = 0.09f, .gain = 0.8f, .envelope = {0.003f, 0.03f, 0.7f, 0.04f}};
    Tone edge{.wave = Wave::Square, .hz = 1976.f, .length = 0.05f, .gain = 0.12f, .envelope = {}, .lowPassHz = 4000.f};
    return Synth::render("redlight:blink", {beep, edge}, 0.55f);
  });
}

// The doll turning: a quick mechanical whirr that rises.
ClipPtr turnClip() {
  return SoundBank::get().make("redlight:turn", [] {
    Tone whirr{.wave = Wave::Saw, .hz = 140.f, .endHz = 320.f, .length = 0.3f, .gain = 0.6f,
               .envelope = {0.02f, 0.1f, 0.7f, 0.08f}, .vibratoHz = 30.f, .vibratoDepth = 0.08f, .lowPassHz = 1400.f};
    Tone click{.wave = Wave::Noise, .hz = 5000.f, .at = 0.3f, .length = 0.02f, .gain = 0.6f,
               .envelope = {0.001f, 0.02f, 0.f, 0.02f}};
    return Synth::render("redlight:turn", {whirr, click}, 0.6f);
  });
}

// ---- building ----------------------------------------------------------------------

SpriteRenderer* addSprite(Entity& e, Sprite sprite, Vec2 size, int order) {
  auto* r = e.add<SpriteRenderer>(std::move(sprite));
  r->drawSize = size;
  r->orderInLayer = order;
  return r;
}

KeyframeClip runClip(Color side) {
  KeyframeClip run(RedGreenLightRunner::kRunClip, true);
  const float strides[] = {1.f, 0.f, -1.f, 0.f};
  constexpr float kStep = 0.11f;  // four poses a stride, a quick patter
  for (int i = 0; i < 4; ++i) run.frame(i * kStep, runnerFrame(side, strides[i]));
  run.setLength(4 * kStep);
  return run;
}

// One runner: the body on the track, its live picture with the running
// animation and its fallen picture.
template <class RunnerClass>
RunnerClass* buildRunner(Scene& s, const std::string& name, Color side, Vec2 at, float speed,
                         RedGreenLightManager* manager) {
  Entity* e = s.create(name);
  e->transform().setPosition({at, 0.f});
  auto* body = e->add<Rigidbody>(BodyType::Dynamic);
  body->setGravityScale(0.f);
  body->setLinearDamping(0.f);  // each frame sets the pace; a runner stands by being held still
  body->setFreezeRotation(true);
  e->add<CircleCollider>(kRunnerRadius)->setFriction(0.f);

  Entity* look = s.create(name + "Look", e);
  addSprite(*look, runnerFrame(side, 0.f), kRunnerSize, kRunnerOrder);
  auto* anim = look->add<AnimationPlayer>();
  anim->addClip(runClip(side));
  Entity* fallen = s.create(name + "Dead", e);
  addSprite(*fallen, fallenRunner(side), kFallenSize, kFallenOrder);
  fallen->setActive(false);

  auto* runner = e->add<RunnerClass>();
  runner->manager = manager;
  runner->animator = anim;
  runner->dead = fallen;
  runner->body = body;
  runner->speed = speed;
  return runner;
}

Entity* buildTrack(Scene& s, std::vector<ObstacleCollection>& rows) {
  Entity* track = s.create("Track");
  track->add<WidthScaler>()->widthOfSprite = kTrackWidth;

  const Vec2 tile{kTrackWidth, kTileHeight};
  int i = 0;
  for (float y = kTrackBottom; y < kTrackTop; y += kTileHeight, ++i) {
    Entity* ground = s.create("Ground" + std::to_string(i), track);
    ground->transform().setLocalPosition({0.f, y + kTileHeight * 0.5f, 0.f});
    addSprite(*ground, groundTile(tile), tile, kGroundOrder);
  }

  const float length = kTrackTop - kTrackBottom;
  for (float side : {-1.f, 1.f}) {
    Entity* ditch = s.create(side < 0.f ? "LeftDitch" : "RightDitch", track);
    ditch->transform().setLocalPosition({side * (kTrackWidth - kDitchWidth) * 0.5f, (kTrackBottom + kTrackTop) * 0.5f, 0.f});
    for (int t = 0; t * kTileHeight < length; ++t) {
      Entity* water = s.create(ditch->name + "Water" + std::to_string(t), ditch);
      water->transform().setLocalPosition({0.f, -length * 0.5f + (t + 0.5f) * kTileHeight, 0.f});
      addSprite(*water, ditchTile({kDitchWidth, kTileHeight}), {kDitchWidth, kTileHeight}, kDitchOrder);
    }
    auto* zone = ditch->add<BoxCollider>(Vec2(kDitchWidth, length));
    zone->setSensor(true);
    ditch->add<RedGreenLightDeadTrigger>();
  }

  Entity* start = s.create("StartLine", track);
  start->transform().setLocalPosition({0.f, kStartLineY, 0.f});
  addSprite(*start, lineBand({kTrackWidth, kBandHeight * 0.5f}, false), {kTrackWidth, kBandHeight * 0.5f}, kLineOrder);

  Entity* finish = s.create("FinishLine", track);
  finish->transform().setLocalPosition({0.f, kFinishY, 0.f});
  addSprite(*finish, lineBand({kTrackWidth, kBandHeight}, true), {kTrackWidth, kBandHeight}, kLineOrder);
  finish->add<BoxCollider>(Vec2(kTrackWidth, kBandHeight))->setSensor(true);
  finish->add<RedGreenLightWinTrigger>();

  int r = 0;
  for (float y : kRowYs) {
    Entity* row = s.create("ObstacleRow" + std::to_string(r++), track);
    row->transform().setLocalPosition({0.f, y, 0.f});
    ObstacleCollection collection;
    for (const ObstacleKind& k : kObstacles) {
      Entity* o = s.create(row->name + k.name, row);
      addSprite(*o, obstacleSprite(k.kind, k.size), k.size, kObstacleOrder);
      if (k.kind == Obstacle::Tyres) o->add<CircleCollider>(k.size.x * 0.5f);
      else o->add<BoxCollider>(k.size);
      auto* fit = o->add<AntiScale>();
      fit->scaleRef = track;
      o->setActive(false);
      collection.objects.push_back(o);
    }
    rows.push_back(std::move(collection));
  }
  return track;
}

RedGreenLightHitman* buildDoll(Scene& s, RedGreenLightManager* manager) {
  Entity* post = s.create("Doll");
  post->transform().setPosition({0.f, kDollY, 0.f});
  Entity* back = s.create("DollBack", post);
  addSprite(*back, dollSprite(false), kDollSize, kDollOrder);
  Entity* front = s.create("DollFront", post);
  addSprite(*front, dollSprite(true), kDollSize, kDollOrder);
  // The eyes' glow sits over the painted eyes and pulses while she aims.
  for (float side : {-1.f, 1.f}) {
    Entity* eye = s.create(side < 0.f ? "EyeLeft" : "EyeRight", front);
    eye->transform().setLocalPosition(Vec3(0.2f * side, 0.88f, 0.f) * kDollScale);
    addSprite(*eye, dollEyes(), Vec2(0.45f * kDollScale), kDollOrder + 1);
  }
  KeyframeClip aim(RedGreenLightHitman::kAimClip, true);
  for (const char* eye : {"EyeLeft", "EyeRight"})
    aim.scale(0.f, Vec3(0.7f), eye).scale(0.25f, Vec3(1.3f), eye).scale(0.5f, Vec3(0.7f), eye);
  front->add<AnimationPlayer>()->addClip(std::move(aim));
  front->setActive(false);

  auto* doll = post->add<RedGreenLightHitman>();
  doll->manager = manager;
  doll->hitmanOff = back;
  doll->hitmanOn = front;
  doll->greenTimer = kGreenTimer;
  doll->redTimer = kRedTimer;
  return doll;
}

Entity* uiChild(Scene& s, Entity* parent, const std::string& name) {
  Entity* e = s.create(name, parent);
  e->add<RectLayout>();
  return e;
}

UiImage* uiPicture(Scene& s, Entity* parent, const std::string& name, Sprite sprite, Vec2 anchor, Vec2 size,
                   Vec2 offset = {0.f, 0.f}) {
  Entity* e = uiChild(s, parent, name);
  e->get<RectLayout>()->anchorAt(anchor, size, offset);
  auto* img = e->add<UiImage>();
  img->sprite = std::move(sprite);
  img->raycastTarget = false;
  return img;
}

// The traffic light at each player's right, its lit lamps grouped under one
// entity per colour so the doll switches both at once.
void buildLights(Scene& s, Entity* canvas, RedGreenLightHitman* doll) {
  const Vec2 anchors[] = {kLightAt, Vec2(1.f) - kLightAt};
  int i = 0;
  for (Vec2 a : anchors) {
    UiImage* housing = uiPicture(s, canvas, "TrafficLight" + std::to_string(i++), lampHousing(), a, kLightSize);
    if (a.x < 0.5f) housing->entity().transform().setLocalEuler({0.f, 0.f, 180.f});  // blue's reads from the top
  }
  int j = 0;
  auto lit = [&](const std::string& name, Color c, float up) {
    Entity* group = uiChild(s, canvas, name);
    group->get<RectLayout>()->stretch();
    j = 0;
    for (Vec2 a : anchors) {
      const float towardsTop = a.x < 0.5f ? -up : up;  // blue's light is turned round
      uiPicture(s, group, name + std::to_string(j++), lamp(c), a, kLampSize, {0.f, towardsTop * kLampOffset});
    }
    return group;
  };
  doll->redLight = lit("RedLight", colors::red, 1.f);
  doll->greenLight = lit("GreenLight", Color::hex(0x00E676), -1.f);
  doll->redLight->setActive(false);
  doll->greenLight->setActive(false);

  Entity* glow = uiChild(s, canvas, "AimGlow");
  glow->get<RectLayout>()->stretch();
  auto* img = glow->add<UiImage>();
  img->sprite = aimGlow();
  img->raycastTarget = false;
  // Her face by each light while she looks: the doll herself is only in
  // view near the finish.
  j = 0;
  for (Vec2 a : anchors) {
    const bool blueSide = a.x < 0.5f;
    UiImage* face = uiPicture(s, glow, "DollFace" + std::to_string(j++), dollFace(), a, kFaceSize,
                              {0.f, blueSide ? -kFaceOffset : kFaceOffset});
    if (blueSide) face->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  }
  glow->setActive(false);
  doll->aimWarning = glow;
}

Joystick* buildStick(Entity& canvas, const std::string& name, bool blue, Color tint) {
  Joystick* j = UiFactory::joystick(canvas, name, JoystickType::Floating);
  RectLayout* area = j->rect();
  area->anchorMin = {0.5f, blue ? 1.f - kStickAreaHeight : 0.f};
  area->anchorMax = {0.5f, blue ? 1.f : kStickAreaHeight};
  area->sizeDelta = {540.f, 0.f};
  if (blue) j->entity().transform().setLocalEuler({0.f, 0.f, 180.f});
  j->baseSize = kStickBase;
  j->knobSize = kStickKnob;
  j->baseImage()->color = tint.withAlpha(0.55f);
  j->knobImage()->color = tint;
  j->refresh();
  auto* adjust = j->entity().add<RectTransformSizeAdjust>();
  adjust->rectTransform = area;
  return j;
}

}  // namespace

void buildRedLightGreenLightScene(Scene& s) {
  Camera* cam = Camera::addMain(s, Color::hex(0x7CB342), kCameraSize);
  const float spread = cam->halfWidth() / (kTrackWidth * 0.5f);
  s.system<PhysicsWorld>().setGravity({0.f, 0.f});  // seen from above

  MatchHud hud = MatchHud::build(s, MatchHud::Flow::StartPanel);
  // No score in a race: the score texts go, so the win panel shows none.
  for (const Ref<UiText>& t : {hud.redScore, hud.blueScore})
    if (t) t->entity().destroy();

  auto* manager = s.create("RedGreenLightManager")->add<RedGreenLightManager>();
  manager->bgm = musicClip();
  manager->bullet = shotClip();
  manager->blink = blinkClip();
  manager->turn = turnClip();
  manager->music = s.create("Music")->add<AudioSource>(manager->bgm, 0.6f, true);

  manager->gamePanel = buildTrack(s, manager->obstacles1);

  auto* red = buildRunner<RedGreenLightPlayer>(s, "RedRunner", colors::red, {-kLaneX * spread, kStartY},
                                               kRunnerSpeed, manager);
  red->player = Player::Player1;
  auto* blue = buildRunner<RedGreenLightPlayer>(s, "BlueRunner", colors::blue, {kLaneX * spread, kStartY},
                                                kRunnerSpeed, manager);
  blue->player = Player::Player2;
  auto* bot = buildRunner<RedGreenLightBot>(s, "BotRunner", colors::blue, {kLaneX * spread, kStartY}, kBotSpeed,
                                            manager);
  for (float side : {1.f, -1.f}) {
    Entity* probe = s.create(side > 0.f ? "BotRight" : "BotLeft", &bot->entity());
    probe->transform().setLocalPosition({side * kProbe.x, kProbe.y, 0.f});
    (side > 0.f ? bot->right : bot->left) = probe;
  }
  manager->player1 = &red->entity();
  manager->player2 = &blue->entity();
  manager->bot = &bot->entity();
  blue->entity().setActive(false);  // the mode decides which blue runner plays
  bot->entity().setActive(false);

  auto* follow = cam->entity().add<RedGreenLightCamera>();
  follow->cam = cam;
  follow->smoothTime = kCameraSmooth;
  follow->offsetY = kCameraOffsetY;
  follow->distanceMax = kCameraStartLead;
  follow->player1 = manager->player1;
  follow->player2 = manager->player2;
  follow->bot = manager->bot;

  for (const Ref<Entity>& runner : {manager->player1, manager->player2, manager->bot}) {
    auto* mark = s.create(runner->name + "Behind")->add<RedGreenLightStraggler>();
    const bool isRed = runner.get() == manager->player1.get();
    Entity* look = s.create(runner->name + "BehindLook", &mark->entity());
    addSprite(*look, stragglerMark(isRed ? colors::red : colors::blue), Vec2(kMarkSize), kMarkOrder);
    look->setActive(false);
    mark->runner = runner;
    mark->cam = cam;
    mark->look = look;
  }

  RedGreenLightHitman* doll = buildDoll(s, manager);
  manager->hitman = doll;

  // The game's own interface, under the match panels.
  Canvas* canvas = UiFactory::canvas(s, "GameCanvas");
  Entity& ui = canvas->entity();
  buildLights(s, &ui, doll);
  Joystick* redStick = buildStick(ui, "RedJoystick", false, colors::red);
  Joystick* blueStick = buildStick(ui, "BlueJoystick", true, colors::blue);
  red->joystick = redStick;
  blue->joystick = blueStick;
  manager->input1 = redStick;
  manager->input2 = blueStick;

  hud.wire(*manager);
  Ref<RedGreenLightHitman> dollRef(doll);
  if (hud.startPanel) hud.startPanel->startEvent.add([dollRef] {
      if (dollRef) dollRef->StartHitman();
    });
}

namespace {
const std::string kRules =
    "Drag your joystick to run while the light is green. When it turns red, let go: "
    "anyone moving while the doll looks is out, and so is anyone in a ditch. First over the line wins.";

[[maybe_unused]] const bool registered = GameRegistry::add(
    {"RedLightGreenLight", "Red Light, Green Light", "arena", buildRedLightGreenLightScene, makeArt, makeButton, kRules});
}  // namespace

}  // namespace duel
