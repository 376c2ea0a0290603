#include "games/sports/fruitduel/FruitDuelController.h"

#include "common/input/SideTouches.h"
#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiSystem.h"
#include "games/sports/fruitduel/FruitDuelManager.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
void show(Component* c, bool on) {
  if (c) c->entity().setActive(on);
}
}  // namespace

void FruitDuelController::SetLevelDifficultyFunc() {
  switch (GameManager::Instance().DifficultyStatus) {
    case 0:
      BotHitTimeGap = 1.f;
      BotFruitMissProbability = 0.35f;
      BotHurdleHitProbability = 0.35f;
      break;
    case 1:
      BotHitTimeGap = 0.6f;
      BotFruitMissProbability = 0.2f;
      BotHurdleHitProbability = 0.2f;
      break;
    case 2:
      BotHitTimeGap = 0.35f;
      BotFruitMissProbability = 0.1f;
      BotHurdleHitProbability = 0.1f;
      break;
    default: break;
  }
}

void FruitDuelController::StartGame() {
  show(FruitOrHurdle.get(), true);
  show(FruitBack.get(), true);
  isEnableRedController = true;
  isEnableBlueController = true;
  runSequence(SpawnFruitOrHurdle());
}

void FruitDuelController::StopGame() {
  isCoroutineTime = false;
  isEnableRedController = false;
  isEnableBlueController = false;
}

bool FruitDuelController::playOn() const {
  return isCoroutineTime && _fruitDuelManager && _fruitDuelManager->isBattleTime;
}

// ---- the item ----------------------------------------------------------------

Sequence FruitDuelController::SpawnFruitOrHurdle() {
  while (isCoroutineTime) {
    while (isCoroutinePause) {
      co_await nextFrame();
      if (!isCoroutineTime) co_return;
    }
    RandomizeFruitOrHurdle();
    elapsed = 0.f;
    // The time runs on through a cut or a jam; the change then waits for its end.
    while (elapsed < fruitChangeTimeGap) {
      co_await nextFrame();
      if (!isCoroutineTime) co_return;
      elapsed += gameClock().frameTime;
    }
  }
}

void FruitDuelController::RandomizeFruitOrHurdle() {
  isHitable = true;
  if (FruitOrHurdle) {
    Entity& front = FruitOrHurdle->entity();
    scene().system<TweenSystem>().stopTweensOf(front);
    if (FruitFrontDefaultPos) front.transform().setLocalPosition(FruitFrontDefaultPos->transform().localPosition());
    front.transform().setLocalEuler(Vec3(0.f));
  }
  fruitHurdleRand = Rand::range(0, 3);
  if (fruitHurdleRand == 2 && !HurdleSprites.empty()) {
    hurdleRand = Rand::range(0, static_cast<int>(HurdleSprites.size()));
    if (FruitOrHurdle) FruitOrHurdle->setSprite(HurdleSprites[static_cast<std::size_t>(hurdleRand)]);
    show(FruitBack.get(), false);
    isHurdle = true;
  } else if (!FruitFrontSprites.empty()) {
    fruitRand = Rand::range(0, static_cast<int>(FruitFrontSprites.size()));
    const auto i = static_cast<std::size_t>(fruitRand);
    if (FruitOrHurdle) FruitOrHurdle->setSprite(FruitFrontSprites[i]);
    show(FruitBack.get(), true);
    if (FruitBack && i < FruitBackSprites.size()) FruitBack->setSprite(FruitBackSprites[i]);
    if (FruitHitParticle && i < FruitParticleColors.size()) FruitHitParticle->startColor = FruitParticleColors[i];
    isHurdle = false;
  }
  if (_fruitDuelManager && !_fruitDuelManager->isPlayervsPlayer) runSequence(BotController());
}

// ---- the bot ---------------------------------------------------------------------

// Once per item: look after the reaction time, then swing at a fruit unless
// it errs, and at a hurdle only when it errs. It does not wait for its sword
// to come free (an item lasts longer than a swing), but it never swings once
// the match is won.
Sequence FruitDuelController::BotController() {
  co_await wait(BotHitTimeGap);
  if (!playOn()) co_return;
  const float draw = Rand::range(0.f, 1.f);
  const bool swingNow = isHurdle ? draw < BotHurdleHitProbability : draw > BotFruitMissProbability;
  if (swingNow) runSequence(HitBlueSword());
}

// ---- taps ------------------------------------------------------------------------

void FruitDuelController::onFrame() {
  if (_fruitDuelManager && _fruitDuelManager->isBattleTime) HandleTouchInput();
}

bool FruitDuelController::IsPointerOverUIObject(const Touch& touch) const {
  return isPointerOverUi(scene(), touch.position);
}

// Taps in order; one on the interface (the back button) ends this frame's
// taps. A tap on the middle line is blue's.
void FruitDuelController::HandleTouchInput() {
  Camera* cam = Camera::main(scene());
  if (!cam || !CenterPartitionLine || !_fruitDuelManager) return;
  const float split = CenterPartitionLine->transform().position().y;
  for (const SideTouch& t : touchesBySide(scene(), *cam, split, Side::Blue)) {
    if (!t.touch.began() || !_fruitDuelManager->isBattleTime) continue;
    if (t.side == Side::Red) {
      if (isEnableRedController) runSequence(HitRedSword());
    } else if (isEnableBlueController && _fruitDuelManager->isPlayervsPlayer) {
      runSequence(HitBlueSword());
    }
  }
}

// ---- the swords ----------------------------------------------------------------------

Sequence FruitDuelController::HitRedSword() { return swing(SwordSide::Red); }
Sequence FruitDuelController::HitBlueSword() { return swing(SwordSide::Blue); }

// One swing, red's or blue's: wind up, reach, then either a jam on a hurdle
// or the slash through the fruit, and back to rest.
Sequence FruitDuelController::swing(SwordSide side) {
  const bool red = side == SwordSide::Red;
  bool& enabled = red ? isEnableRedController : isEnableBlueController;
  bool& mine = red ? isRedHitted : isBlueHitted;
  const bool& theirs = red ? isBlueHitted : isRedHitted;
  const Vec3 rest = red ? kRedRestPos : kBlueRestPos;

  enabled = false;
  playIfPresent(SwordSwingSound);
  turnSword(side, kWindUpAngle, kPoseTime);
  co_await wait(kPoseTime);
  moveSwordY(side, red ? kRedStrikeY : kBlueStrikeY, kPoseTime);
  co_await wait(kPoseTime);

  if (isHurdle) {
    isCoroutinePause = true;
    turnSword(side, kJamAngle, kPoseTime);
    co_await wait(kJamHold);
    if (_fruitDuelManager) _fruitDuelManager->PlayHurdleHittingSound();
    if (shaker) shaker->Jelly_shake();
    if (const Ref<ParticleSystem>& sparks = red ? RedHurdleHitParticles : BlueHurdleHitParticles) sparks->play();
    tintSword(side, kJammedTint);
    moveSword(side, rest, kJamRecovery, true);
    turnSword(side, kRestAngle, kJamRecovery, true);
    co_await wait(kJamRecovery);
    tintSword(side, colors::white);
    if (!theirs) isCoroutinePause = false;
    enabled = isCoroutineTime;  // a won match keeps both swords still
    co_return;
  }

  if (!theirs) {
    mine = true;
    isCoroutinePause = true;
  }
  moveSword(side, red ? kRedCutPos : kBlueCutPos, kCutTime);
  turnSword(side, kCutAngle, kCutTime);
  co_await wait(kCutReach);

  if (mine && isHitable) {
    isHitable = false;
    if (_fruitDuelManager) _fruitDuelManager->PlayFruitCuttinSound();
    if (FruitHitParticle) FruitHitParticle->play();
    // Only play scores: once the match is won a late slash cuts nothing that counts.
    if (_fruitDuelManager && _fruitDuelManager->isBattleTime) {
      if (red) _fruitDuelManager->AddRedPoint();
      else _fruitDuelManager->AddBluePoint();
      popPoint(side);
    }
    const Ref<Entity>& marker = red ? FruitFrontRightPos : FruitFrontLeftPos;
    if (FruitOrHurdle && marker) {
      Entity& front = FruitOrHurdle->entity();
      tween::travel(front, marker->transform().localPosition(), kCutTime, Space::Local);
      tween::turn(front, Vec3(0.f, 0.f, red ? -kCutHalfSpin : kCutHalfSpin), kCutTime, Turn::Shortest, Space::Local);
    }
  }
  co_await wait(kCutShow);

  moveSword(side, rest, kRecoverTime, true);
  turnSword(side, kRestAngle, kRecoverTime, true);
  co_await wait(kFruitSwingRest);

  enabled = isCoroutineTime;
  if (mine) {
    mine = false;
    isCoroutinePause = false;
  }
}

// A new move or turn of a sword replaces the running one, which is put at its
// end first: each beat of a swing ends in its pose even when the next beat
// starts on the frame the last one would have finished.
void FruitDuelController::moveSword(SwordSide side, Vec3 to, float seconds, bool easeIn) {
  Entity* sword = (side == SwordSide::Red ? RedSword : BlueSword).get();
  SwordTweens& t = side == SwordSide::Red ? redTweens_ : blueTweens_;
  t.move.stop(true);
  if (!sword) return;
  t.move = tween::travel(*sword, to, seconds, Space::Local);
  if (easeIn) t.move.ease(Ease::QuadIn);
}

void FruitDuelController::moveSwordY(SwordSide side, float y, float seconds) {
  Entity* sword = (side == SwordSide::Red ? RedSword : BlueSword).get();
  SwordTweens& t = side == SwordSide::Red ? redTweens_ : blueTweens_;
  t.move.stop(true);
  if (sword) t.move = tween::travelAxis(*sword, Axis::Y, y, seconds, Space::Local);
}

void FruitDuelController::turnSword(SwordSide side, float degrees, float seconds, bool easeIn) {
  Entity* sword = (side == SwordSide::Red ? RedSword : BlueSword).get();
  SwordTweens& t = side == SwordSide::Red ? redTweens_ : blueTweens_;
  t.turn.stop(true);
  if (!sword) return;
  t.turn = tween::turn(*sword, Vec3(0.f, 0.f, degrees), seconds, Turn::Shortest, Space::Local);
  if (easeIn) t.turn.ease(Ease::QuadIn);
}

void FruitDuelController::tintSword(SwordSide side, Color c) {
  Entity* sword = (side == SwordSide::Red ? RedSword : BlueSword).get();
  if (!sword) return;
  for (SpriteRenderer* r : sword->getAllInChildren<SpriteRenderer>()) r->setTint(c);
}

// The scorer's "+1" swells in beside the board and fades.
void FruitDuelController::popPoint(SwordSide side) {
  SpriteRenderer* pop = (side == SwordSide::Red ? RedPointPop : BluePointPop).get();
  if (!pop) return;
  Entity& e = pop->entity();
  scene().system<TweenSystem>().stopTweensOf(e);
  e.setActive(true);
  e.transform().setLocalScale(Vec3(0.5f));
  pop->setTint(colors::white);
  tween::resize(e, 1.f, kPopSeconds * 0.4f).ease(Ease::BackOut);
  tween::fade(*pop, 0.f, kPopSeconds * 0.6f).delay(kPopSeconds * 0.4f).whenDone([&e] { e.setActive(false); });
}

}  // namespace duel
