/*
 * Runs the light cycle on two clocks: onFrame counts the green and aiming phases in time, while
 * ChangingToRed and a delayed HitmanOn pace the warning between them. isChanging stays set from
 * the warning to the end of the aim, and the runners read isActive with isAiming to learn whether
 * moving is fatal. Sounds and the bot's cues go out through the manager.
 */
#include "games/arena/redlight/RedGreenLightHitman.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/render/AnimationPlayer.h"
#include "games/arena/redlight/RedGreenLightBot.h"
#include "games/arena/redlight/RedGreenLightManager.h"

namespace duel {

void RedGreenLightHitman::show(const Ref<Entity>& e, bool on) {
  if (e) e->setActive(on);
}

void RedGreenLightHitman::StartHitman() {
  isActive = true;
  show(greenLight, true);
  show(redLight, false);
  if (!manager) return;
  manager->PlayBGM();
  if (auto* bot = manager->botRunner()) bot->StartMoving();
}

void RedGreenLightHitman::onFrame() {
  if (!isActive || (isChanging && !isAiming)) return;  // the warning keeps its own time
  time += gameClock().frameTime;
  if (isAiming) {
    if (time + kTimeSlack >= redTimer) {
      HitmanOff();
      time = 0.f;
    }
  } else if (time + kTimeSlack >= greenTimer) {
    isChanging = true;
    // The count stays at 0 through the warning, so the aim gets its full redTimer.
    time = 0.f;
    runSequence(ChangingToRed());
  }
}

Sequence RedGreenLightHitman::ChangingToRed() {
  show(greenLight, false);
  co_await wait(kBlinkStep);
  show(greenLight, true);
  if (manager) manager->PlayBlink();
  co_await wait(kBlinkStep);
  show(greenLight, false);
  co_await wait(kBlinkStep);
  show(greenLight, true);
  if (manager) manager->PlayBlink();
  co_await wait(kBlinkStep);
  show(greenLight, false);
  show(redLight, true);
  if (manager) manager->PlayBlink();
  co_await wait(kRedBeforeStop);
  if (manager)
    if (auto* bot = manager->botRunner()) bot->StopMoving();
  // Four blink steps, 0.3 s and this 0.2 s make up the 2.5 s warning; the bot has just this last
  // delay to stop in.
  callLater("HitmanOn", kTurnDelay, [this] { HitmanOn(); });
}

void RedGreenLightHitman::HitmanOn() {
  if (!isActive) return;  // the race ended while the doll was turning
  if (manager) manager->StopBGM();
  show(hitmanOff, false);
  show(hitmanOn, true);
  if (hitmanOn)
    if (auto* aim = hitmanOn->get<AnimationPlayer>()) aim->play(kAimClip);
  show(aimWarning, true);
  isAiming = true;
  if (manager) manager->PlayTurn();
}

void RedGreenLightHitman::HitmanOff() {
  if (manager) manager->PlayTurn();
  isAiming = false;
  if (hitmanOn)
    if (auto* aim = hitmanOn->get<AnimationPlayer>()) {
      aim->stop();
      aim->reset();
    }
  show(hitmanOn, false);
  show(hitmanOff, true);
  show(aimWarning, false);
  show(redLight, false);
  show(greenLight, true);
  isChanging = false;
  if (!manager) return;
  manager->PlayBGM();
  if (auto* bot = manager->botRunner()) bot->StartMoving();
}

void RedGreenLightHitman::Disable() {
  stopAllSequences();
  // ChangingToRed may already have ended with the turn still pending, so stopping the sequences
  // alone would leave that call waiting.
  cancelCall("HitmanOn");
  // isAiming keeps its value here, so runners must test isActive beside it.
  isActive = false;
  show(aimWarning, false);  // the race is over: no more danger to show
}

}  // namespace duel
