/*
 * Runs both throwers, the bot and the pause between rallies. Each frame a ray from each shoot
 * point tells whether that side faces the pool; during a rally a new touch, or a delayed call of
 * the bot, may then start a throw. A throw shoots a ball, moves the thrower out and back, and
 * blocks the side's taps until it has recovered. Red and blue share this code through SideParts.
 * ResetLevel stops a rally, and ResetLevelWait puts the ball back before it hands over to the
 * manager.
 */
#include "games/sports/beachball/BeachBallController.h"

#include <algorithm>
#include <string>

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "games/sports/beachball/BeachBallManager.h"
#include "shell/GameManager.h"

namespace duel {

// One side's fields, so red and blue share one way of doing things.
struct BeachBallController::SideParts {
  bool red;
  // From here on these are references into the controller, so a sequence that keeps a SideParts
  // across a wait still reads and writes the live fields. It must not outlive the controller.
  Ref<Entity>& player;
  Ref<Entity>& megazine;
  Ref<Entity>& holder;
  Ref<Entity>& shootPoint;
  Recipe& projectile;
  Vec3& original;
  bool& enabled;
  bool& pool;
  float& moveDistance;
  float& elapsed;
  Ref<ParticleSystem>& shootParticles;
  SequenceId& move;

  // Red throws along its thrower's up, blue against it.
  Vec2 facing() const {
    if (!player) return {0.f, red ? 1.f : -1.f};
    const Vec2 up(player->transform().up());
    // An unturned thrower has the up {0, 1}, which gives blue {0, -1}, the same direction as the
    // fallback without a player.
    return red ? up : -up;
  }
};

BeachBallController::SideParts BeachBallController::side(bool red) {
  // The values are matched to the fields of SideParts by position. Several neighbours share a
  // type, so two of them swapped would still compile and mix up the side's state.
  if (red)
    return {true,           RedPlayer,       RedMegazineSprite, RedMegazineHolder, RedProjectileShootPoint,
            RedProjectile,  redOriginalPosition, isEnableRedController, isPoolRed, redMoveDistance,
            redElapsedTime, RedShootParticles, redMove_};
  return {false,           BluePlayer,       BlueMegazineSprite, BlueMegazineHolder, BlueProjectileShootPoint,
          BlueProjectile,  blueOriginalPosition, isEnableBlueController, isPoolBlue, blueMoveDistance,
          blueElapsedTime, BlueShootParticles, blueMove_};
}

AnimationPlayer* BeachBallController::aim(const Ref<Entity>& thrower) {
  return thrower ? thrower->get<AnimationPlayer>() : nullptr;
}

bool BeachBallController::playOn() const { return _beachBallManager && _beachBallManager->isBattleTime; }

bool BeachBallController::isAiming(bool red) const {
  const AnimationPlayer* a = aim(red ? RedPlayer : BluePlayer);
  return a && a->enabled() && a->isPlaying();
}

void BeachBallController::onFirstFrame() {
  // The home spot that each lunge starts from and returns to. Measuring from it, and not from
  // where the thrower happens to be, keeps repeated throws from adding up to a drift.
  if (RedPlayer) redOriginalPosition = RedPlayer->transform().position();
  if (BluePlayer) blueOriginalPosition = BluePlayer->transform().position();
}

void BeachBallController::onFrame() {
  // The rays come before the touches, so a tap is judged by this frame's aim. They also run
  // between rallies, which keeps the megazine sprites in step with the aim.
  RedPoolRaycasting();
  BluePoolRaycasting();
  if (!playOn()) return;
  HandleTouchInput();
  if (!_beachBallManager->isPlayervsPlayer) BotPoolRaycasting();
}

void BeachBallController::SetLevelDifficultyFunc() {
  const int asked = GameManager::Instance().DifficultyStatus;
  // A value outside the table goes to its nearest end: -1 plays as level 0. The names below need
  // an entry for each level of the table.
  const int level = std::clamp(asked, 0, static_cast<int>(kBotMissProbability.size()) - 1);
  if (level != asked) {
    static constexpr const char* kNames[] = {"Easy", "Medium", "Hard"};
    DebugLog::write("BeachBall: unknown difficulty " + std::to_string(asked) + ", playing " + kNames[level]);
  }
  BotMissProbability = kBotMissProbability[static_cast<std::size_t>(level)];
}

void BeachBallController::StartGame() {
  isEnableRedController = true;
  isEnableBlueController = true;
  for (const Ref<Entity>* thrower : {&RedPlayer, &BluePlayer})
    if (AnimationPlayer* a = aim(*thrower)) {
      // A throw or ResetLevel may have left the animation disabled, so it is enabled again before
      // the clip is started.
      a->setEnabled(true);
      a->play(kAimClip);
    }
}

// ---- aiming ------------------------------------------------------------------------

// The first thing the aim line meets, balls in flight aside, is the water or
// the beach ball.
bool BeachBallController::poolAhead(const Ref<Entity>& shootPoint, Vec2 facing) {
  if (!shootPoint) return false;
  // Only the nearest hit counts: with anything else in front of the water the answer is no, and so
  // it is when the ray meets nothing.
  const auto hit = scene().system<PhysicsWorld>().raycast(shootPoint->transform().position2(), facing,
                                                          PhysicsWorld::kFarDistance, {.layerMask = aimMask});
  if (!hit) return false;
  const std::string& tag = hit->collider->entity().tag;
  return tag == "pool" || tag == "ball";
}

void BeachBallController::RedPoolRaycasting() {
  SideParts s = side(true);
  isPoolRed = poolAhead(s.shootPoint, s.facing());
  if (RedMegazineSprite) RedMegazineSprite->setActive(isPoolRed);
}

void BeachBallController::BluePoolRaycasting() {
  SideParts s = side(false);
  isPoolBlue = poolAhead(s.shootPoint, s.facing());
  if (BlueMegazineSprite) BlueMegazineSprite->setActive(isPoolBlue);
}

// ---- touches -----------------------------------------------------------------------

bool BeachBallController::IsPointerOverUIObject(const Touch& touch) const {
  return isPointerOverUi(scene(), touch.position);
}

// Touches in order; the first one on the interface ends this frame's look
// (touchesBySide stops there), so a tap on the back button throws nothing.
void BeachBallController::HandleTouchInput() {
  Camera* cam = Camera::main(scene());
  if (!cam || !CenterPartitionLine) return;
  const float split = CenterPartitionLine->transform().position().y;
  for (const SideTouch& t : touchesBySide(scene(), *cam, split, Side::Blue)) {  // the line itself is blue's
    // A finger that stays down or moves is passed over, so one tap asks for one throw.
    if (!t.touch.began()) continue;
    // Blue's taps count only between two players, since the bot throws for blue otherwise. Each
    // side must also have recovered from its last throw and be facing the pool.
    if (t.side == Side::Red) {
      if (isEnableRedController && isPoolRed) runSequence(RedPlayerThrow());
    } else if (isEnableBlueController && isPoolBlue && _beachBallManager->isPlayervsPlayer) {
      runSequence(BluePlayerThrow());
    }
  }
}

// ---- throwing ----------------------------------------------------------------------

Sequence BeachBallController::RedPlayerThrow() { return playerThrow(true); }
Sequence BeachBallController::BluePlayerThrow() { return playerThrow(false); }

Sequence BeachBallController::playerThrow(bool red) {
  SideParts s = side(red);
  if (_beachBallManager) _beachBallManager->PlayBallTrowSound();
  // Cleared before the first wait, so taps during the throw start no second one. The side stays
  // blocked for kAimHold and kThrowRecovery together.
  s.enabled = false;
  shoot(red);
  runSequence(moveUpAndDown(red));
  AnimationPlayer* swing = aim(s.player);
  // The swing is held still so that the thrower keeps the angle of its throw while it lunges.
  if (swing) swing->setEnabled(false);
  co_await wait(kAimHold);
  // A point scored meanwhile has stopped the throwers facing straight: they
  // swing again only with the next rally.
  swing = aim(s.player);
  if (swing && playOn()) swing->setEnabled(true);
  co_await wait(kThrowRecovery);
  // Set even if the rally has ended meanwhile; onFrame takes no touches until the next rally is
  // on.
  s.enabled = true;
}

void BeachBallController::ShootRedProjectile() { shoot(true); }
void BeachBallController::ShootBlueProjectile() { shoot(false); }

void BeachBallController::shoot(bool red) {
  SideParts s = side(red);
  if (s.shootParticles) s.shootParticles->play();
  if (!s.projectile || !s.shootPoint || !s.player) return;
  const Quat turn = s.player->transform().rotation();
  const Recipe& make = s.projectile;
  scene().spawn(
      [&](Entity& e) {
        // The turn is set before the recipe runs, so whatever the recipe builds from the transform
        // already points the thrower's way.
        e.transform().setRotation(turn);
        make(e);
      },
      Vec3(s.shootPoint->transform().position2(), 0.f), nullptr, red ? "RedProjectile" : "BlueProjectile");
}

// ---- the lunge ---------------------------------------------------------------------

Sequence BeachBallController::RedMoveUpAndDown() { return moveUpAndDown(true); }
Sequence BeachBallController::BlueMoveUpAndDown() { return moveUpAndDown(false); }

Sequence BeachBallController::moveUpAndDown(bool red) {
  SideParts s = side(red);
  if (!s.player) co_return;
  auto holderSprite = [&s](bool on) {
    if (!s.holder) return;
    if (auto* sprite = s.holder->get<SpriteRenderer>()) sprite->setEnabled(on);
  };
  // For the length of the lunge the megazine hangs on the thrower and the holder's sprite is
  // hidden; both are put back at the end.
  if (s.megazine) s.megazine->transform().setParent(&s.player->transform(), false);
  holderSprite(false);
  // The direction is read once, at the start. It uses up and not facing(), so the sign of the
  // side's moveDistance decides whether the lunge goes up or against it.
  const Vec3 out = s.original + s.player->transform().up() * s.moveDistance;
  if (red) RedMoveToPosition(out, kLungeSeconds);
  else BlueMoveToPosition(out, kLungeSeconds);
  co_await wait(kLungeSeconds);
  // The way back replaces an outward move that has not quite finished, so a frame more or less in
  // the wait does no harm.
  if (red) RedMoveToPosition(s.original, kLungeSeconds);
  else BlueMoveToPosition(s.original, kLungeSeconds);
  co_await wait(kLungeSeconds);
  if (s.megazine && s.holder) s.megazine->transform().setParent(&s.holder->transform(), false);
  holderSprite(true);
}

// A new move takes over from the one under way: the two share the side's
// elapsed time, and both running would drag the thrower between targets.
void BeachBallController::RedMoveToPosition(Vec3 target, float duration) {
  if (redMove_) stopSequence(redMove_);
  redMove_ = runSequence(moveToPosition(true, target, duration));
}

void BeachBallController::BlueMoveToPosition(Vec3 target, float duration) {
  if (blueMove_) stopSequence(blueMove_);
  blueMove_ = runSequence(moveToPosition(false, target, duration));
}

Sequence BeachBallController::moveToPosition(bool red, Vec3 target, float duration) {
  SideParts s = side(red);
  s.elapsed = 0.f;
  while (s.elapsed < duration) {
    if (!s.player) co_return;
    // The start is read anew each frame, so each step covers the share t of what is left and not
    // of the whole way. With a duration of 0.1 and frames of 0.02, t runs 0, 0.2, 0.4, 0.6, 0.8
    // and the distance left is 1, 0.8, 0.48, 0.192, 0.0384.
    const Vec3 from = s.player->transform().position();
    const float t = std::clamp(s.elapsed / duration, 0.f, 1.f);
    Vec3 next = from + (target - from) * t;
    next.z = 0.f;
    s.player->transform().setPosition(next);
    s.elapsed += gameClock().frameTime;
    co_await nextFrame();
  }
  // Closes the small gap the loop leaves. A duration of 0 skips the loop and lands here at once.
  if (s.player) s.player->transform().setPosition(target);
}

// ---- the bot -----------------------------------------------------------------------

void BeachBallController::BotPoolRaycasting() {
  SideParts s = side(false);
  if (!s.shootPoint) return;
  const auto hit = scene().system<PhysicsWorld>().raycast(s.shootPoint->transform().position2(), s.facing(),
                                                          PhysicsWorld::kFarDistance, {.layerMask = layerMask});
  // Stricter than poolAhead: the bot wakes up only when the beach ball itself is the first thing
  // hit under its own layer mask, not for open water.
  if (!hit || hit->collider->entity().tag != "ball") return;
  if (!isEnableBlueController || !isEnabledBot) return;
  // One decision at a time: later frames with the ball in sight are ignored until EnableBot sets
  // this again.
  isEnabledBot = false;
  randBotThrowTime = Rand::range(0.f, kBotMaxReaction);
  callLater("ThrowBotBall", randBotThrowTime, [this] { ThrowBotBall(); });
}

void BeachBallController::ThrowBotBall() {
  if (isFirstTime) {
    // A higher miss probability means fewer throws: at 0.3 a roll of 0.5 throws and a roll of 0.2
    // misses.
    isFirstTime = false;  // the first chance of the match is let pass
  } else if (Rand::range(0.f, 1.f) > BotMissProbability) {
    botThrow();
  } else {
    r = Rand::range(0, 3);
    // Some misses still throw, but late, when the aim has swung on; other rolls let the chance go
    // by.
    if (r == 2) callLater("ThrowBotBallWrongPosition", kBotLateThrow, [this] { ThrowBotBallWrongPosition(); });
  }
  // Also after the first chance: without it the bot would never look again.
  callLater("EnableBot", kBotRest, [this] { EnableBot(); });
}

void BeachBallController::ThrowBotBallWrongPosition() { botThrow(); }

void BeachBallController::botThrow() {
  // The thrower may have turned since the bot decided, so the aim is checked again and a throw
  // that would not face the pool is dropped.
  if (isPoolBlue) runSequence(BluePlayerThrow());
}

void BeachBallController::EnableBot() { isEnabledBot = true; }

// ---- between rallies ---------------------------------------------------------------

void BeachBallController::ResetLevel() {
  // Goes first: with it off, onFrame takes no touches and no bot decisions, and a throw under way
  // does not start its swing again.
  if (_beachBallManager) _beachBallManager->isBattleTime = false;
  // The rally is over: a throw the bot has decided on but not yet made is
  // dropped, and the bot looks afresh in the next rally.
  cancelCall("ThrowBotBall");
  cancelCall("ThrowBotBallWrongPosition");
  cancelCall("EnableBot");
  // The cancelled EnableBot would have set this. Without the line a bot stopped in the middle of a
  // decision would stay idle in the next rally.
  isEnabledBot = true;
  for (const Ref<Entity>* thrower : {&RedPlayer, &BluePlayer}) {
    if (!*thrower) continue;
    // The animation stops before the thrower is turned straight, or its next frame would turn it
    // away again.
    if (AnimationPlayer* a = aim(*thrower)) a->setEnabled(false);
    (*thrower)->transform().setLocalEuler(Vec3(0.f));
  }
  if (BeachBall) {
    // A static body stays where it is, so the ball shrinks on the spot and later hits do not push
    // it.
    if (auto* rb = BeachBall->get<Rigidbody>()) rb->setType(BodyType::Static);
    tween::resize(*BeachBall, 0.f, kShrinkSeconds);
  }
  runSequence(ResetLevelWait());
}

Sequence BeachBallController::ResetLevelWait() {
  co_await wait(kResetWait);
  for (const Ref<Entity>* line : {&RedWinLine, &BlueWinLine}) {
    if (!*line) continue;
    for (Transform* child : (*line)->transform().children())
      if (auto* sprite = child->entity().get<SpriteRenderer>()) {
        // The fade that scored started may still be running and would bring the light up again
        // after it is set to 0. The ball's shrinking is stopped below for the same reason.
        scene().system<TweenSystem>().stopTweensOf(child->entity());
        sprite->setAlpha(0.f);
      }
  }
  if (BeachBall) {
    scene().system<TweenSystem>().stopTweensOf(*BeachBall);
    BeachBall->transform().setLocalScale(Vec3(kBallReturnScale));
    if (BeachBallSpawnPosition) BeachBall->transform().setLocalPosition(BeachBallSpawnPosition->transform().localPosition());
    if (auto* rb = BeachBall->get<Rigidbody>()) {
      // The body moves again only once it is back in place, and with both speeds at zero the new
      // rally starts from rest.
      rb->setType(BodyType::Dynamic);
      rb->setVelocity(Vec2(0.f));
      rb->setAngularVelocity(0.f);
    }
  }
  // Comes last, so the manager goes on with the lines dark and the ball back at its starting
  // place.
  if (_beachBallManager) _beachBallManager->ResetLevel();
}

// ---- effects -----------------------------------------------------------------------

void BeachBallController::PlayBeachBallRingParticles() {
  if (!BeachBallRingParticles) return;
  // The ring is moved to the ball at each hit and stays there while it plays, even as the ball
  // floats on.
  if (BeachBall) BeachBallRingParticles->transform().setPosition2(BeachBall->transform().position2());
  BeachBallRingParticles->play();
}

void BeachBallController::PlayRedWinParticles() {
  if (RedWinStarParticles) RedWinStarParticles->play();
  if (_beachBallManager) _beachBallManager->PlayWinSound();
}

void BeachBallController::PlayBlueWinParticles() {
  if (BlueWinStarParticles) BlueWinStarParticles->play();
  if (_beachBallManager) _beachBallManager->PlayWinSound();
}

}  // namespace duel
