/*
 * Turns taps into shoves and line crossings into points. A tap, from a button or the bot's timer,
 * goes through MoveUp or MoveDown to push, which adds the impulse, swaps the arms and pulses the
 * button. The manager's isBattleTime gates both taps and scoring: the first wrestler to reach a
 * line scores, clears it and ends the round.
 */
#include "games/sports/sumo/SumoWrestler.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/tween/Tweens.h"
#include "games/sports/sumo/SumoWrestlingManager.h"
#include "shell/GameManager.h"

namespace duel {

void SumoWrestler::onFirstFrame() {
  if (RedBtnScaleableObj) redButtonScale_ = RedBtnScaleableObj->transform().localScale();
  if (BlueBtnScaleableObj) blueButtonScale_ = BlueBtnScaleableObj->transform().localScale();
  if (!GameManager::Instance().IsPlayerVsPlayer) SetDifficulty();
}

void SumoWrestler::SetDifficulty() {
  const int asked = GameManager::Instance().DifficultyStatus;
  // A negative setting plays the first level and one too high the last, so the table index stays
  // in range.
  const int level = std::clamp(asked, 0, static_cast<int>(kBotTapInterval.size()) - 1);
  if (level != asked) {
    static constexpr const char* kNames[] = {"Easy", "Medium", "Hard"};
    DebugLog::write("Sumo: unknown difficulty " + std::to_string(asked) + ", playing " + kNames[level]);
  }
  aiMoveInterval = kBotTapInterval[static_cast<std::size_t>(level)];
}

void SumoWrestler::MoveUp() {
  if (!_sumoWrestlingManager || !_sumoWrestlingManager->isBattleTime) return;
  _sumoWrestlingManager->PlayRedTapSound();
  push({0.f, forceAmount}, RedBtnScaleableObj, redButtonScale_);
}

void SumoWrestler::MoveDown() {
  if (!_sumoWrestlingManager || !_sumoWrestlingManager->isBattleTime) return;
  _sumoWrestlingManager->PlayBlueTapSound();
  push({0.f, -forceAmount}, BlueBtnScaleableObj, blueButtonScale_);
}

void SumoWrestler::push(Vec2 impulse, const Ref<Entity>& button, Vec3 buttonScale) {
  // Impulses add to the speed left from earlier taps, so tapping faster than damping drains it
  // shoves harder.
  if (rb) rb->addImpulse(impulse);
  ArmAnim();
  if (button) pulse(*button, buttonScale);
}

// A fresh pulse replaces one still running, so fast taps never leave the
// button grown.
void SumoWrestler::pulse(Entity& button, Vec3 restingScale) {
  button.scene().system<TweenSystem>().stopTweensOf(button);
  // Without this, a pulse cut short would leave the next one starting from a part-grown button.
  button.transform().setLocalScale(restingScale);
  tween::resize(button, restingScale * kButtonPulseScale, kButtonPulseSeconds).loop(2, LoopKind::OutAndBack);
}

void SumoWrestler::ArmAnim() {
  auto swing = [](const Ref<Entity>& arm, const Ref<Entity>& to) {
    if (!arm || !to) return;
    arm->scene().system<TweenSystem>().stopTweensOf(*arm);
    tween::travelAxis(*arm, Axis::Y, to->transform().localPosition().y, kArmMoveSeconds, Space::Local);
  };
  // With flag false ArmOne goes forward and ArmTwo back; the flip below swaps them on the next
  // tap.
  swing(ArmOne, flag ? armBottomPos : armUperPos);
  swing(ArmTwo, flag ? armUperPos : armBottomPos);
  flag = !flag;
}

void SumoWrestler::PerformAIMovement() { MoveDown(); }

void SumoWrestler::onFrame() {
  if (!isAIControlled || !_sumoWrestlingManager) return;
  const bool playing = _sumoWrestlingManager->isBattleTime && !_sumoWrestlingManager->isPlayervsPlayer;
  // Every round starts the bot afresh: its first tap comes in the round's first frame.
  if (playing && !botWasPlaying_) aiMoveTimer = 0.f;
  // Stored before the early return, so the pause between rounds is noticed and the next round
  // resets the timer.
  botWasPlaying_ = playing;
  if (!playing) return;
  aiMoveTimer -= gameClock().frameTime;
  if (aiMoveTimer <= static_cast<float>(Clock::kTimeEpsilon)) {
    PerformAIMovement();
    // Overshoot is dropped: with 0.03 s frames, a 0.2 s interval taps every 0.21 s.
    aiMoveTimer = aiMoveInterval;
  }
}

void SumoWrestler::onContactBegin(const Contact& contact) {
  // The scene flags blue as isAIControlled and gives hitParticle to red, so one clash sparks once.
  if (isAIControlled || !hitParticle || !contact.otherEntity || !contact.otherEntity->get<SumoWrestler>()) return;
  hitParticle->transform().setPosition(Vec3(contact.point(), 0.f));
  hitParticle->play();
}

void SumoWrestler::onSensorBegin(Collider& other) {
  // Only a live round is decided at a line: the pusher following the pushed
  // one out, or a wrestler sliding on after the whistle, changes nothing.
  if (!_sumoWrestlingManager || !_sumoWrestlingManager->isBattleTime) return;
  const Entity* line = &other.entity();
  // The line decides the point, not the wrestler: either body reaching the top one scores for red.
  if (line == TopTargetLine.get()) _sumoWrestlingManager->RedPoints += 1;
  else if (line == BottomTargetLine.get()) _sumoWrestlingManager->BluePoints += 1;
  else return;
  // Cleared before ResultFunc, so a later line contact fails the check above and adds no second
  // point.
  _sumoWrestlingManager->isBattleTime = false;
  ResultFunc();
}

void SumoWrestler::ResultFunc() {
  if (_sumoWrestlingManager) _sumoWrestlingManager->EndOfRound();
}

}  // namespace duel
