/*
 * Plays the blue hand by timers: it counts towards a slap while resting in attack and delays its
 * pull-away when told to defend. The two ready flags gate this; the resting hooks set them and the
 * started hooks clear them. When a slap or pull-away ends, it hands points and turns to the
 * manager.
 */
#include "games/reflex/handslap/HandSlapBot.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/reflex/handslap/HandSlapManager.h"
#include "games/reflex/handslap/HandSlapPlayer.h"

namespace duel {

namespace {

// Easy slaps slowly and reacts late; Hard slaps at full speed at odd moments.
constexpr HandSlapBot::Tuning kEasy{1.8f, 2.f, 2.f, 0.1f, 0.3f};
// The first number stretches durations, so 1.4 makes slaps 40% longer. Equal bounds give Medium a
// steady wait of 1 s.
constexpr HandSlapBot::Tuning kMedium{1.4f, 1.f, 1.f, 0.f, 0.3f};
constexpr HandSlapBot::Tuning kHard{1.0f, 0.5f, 2.f, 0.f, 0.18f};

}  // namespace

const HandSlapBot::Tuning* HandSlapBot::TuningFor(Difficulty d) {
  switch (d) {
    case Difficulty::Easy: return &kEasy;
    case Difficulty::Medium: return &kMedium;
    case Difficulty::Hard: return &kHard;
  }
  return nullptr;
}

const HandSlapBot::Tuning& HandSlapBot::Timings() const {
  const Tuning* t = TuningFor(difficulty);
  return t ? *t : kMedium;
}

void HandSlapBot::onEnabled() {
  const Tuning* t = TuningFor(difficulty);
  if (!t) {
    DebugLog::write("HandSlapBot: difficulty " + std::to_string(static_cast<int>(difficulty)) +
                    " is not Easy, Medium or Hard; the slap speeds stay as they are and the waits are Medium's.");
    return;
  }
  SetMultiplier(t->attackMulti, 1.f);
  // Red gets the same factor, so both hands slap at the same tempo.
  if (HandSlapPlayer* red = manager ? manager->redHand() : nullptr) red->SetMultiplier(t->attackMulti, 1.f);
}

void HandSlapBot::onFrame() {
  if (!isActive || !isReadyToAttack || !manager || manager->isCompleted) return;
  time += gameClock().frameTime;
  if (time < targetTime) return;
  time = 0.f;
  const Tuning& t = Timings();
  // The new wait is drawn before the attempt, so a refused slap waits a full turn again instead of
  // retrying every frame.
  targetTime = Rand::range(t.slapWaitMin, t.slapWaitMax);
  AdvancedDetectAttack();
}

void HandSlapBot::AdvancedDetectAttack() {
  if (!isReadyToAttack || !detectCollider || !detectCollider->entity().activeInHierarchy()) return;
  Attack();
}

void HandSlapBot::AdvancedDefend() {
  if (!isReadyToDefend) return;
  const Tuning& t = Timings();
  callLater("Defend", Rand::range(t.reactionMin, t.reactionMax), [this] { Defend(); });
}

// Without the namespace the member would call itself forever.
bool HandSlapBot::PercentChance(int percent) const { return duel::PercentChance(percent); }

void HandSlapBot::RestingAsAttacker() {
  isReadyToAttack = true;
  isReadyToDefend = false;
}

void HandSlapBot::RestingAsDefender() {
  isReadyToAttack = false;
  isReadyToDefend = true;
}

void HandSlapBot::GotHit() {
  // A pull-away still waiting out its reaction time would otherwise start after the hit.
  cancelCall("Defend");
  isReadyToDefend = true;
  HandSlapHand::GotHit();
}

void HandSlapBot::FalseDefend() {
  if (isDefending && manager) {
    HandSlapPlayer* red = manager->redHand();
    // Red in mid-slap makes this a real escape, which costs nothing.
    if (red && !red->isAttacking) {
      manager->GiveScorePlayer1();
      manager->SetTurnPlayer1();
    }
  }
  isDefending = false;
}

void HandSlapBot::TurnEnd() {
  isAttacking = false;
  if (!manager) return;
  // The flag is read and cleared in one go, so a landed slap keeps the turn only once.
  const bool landed = manager->skipTurn;
  manager->skipTurn = false;
  if (landed) manager->SetTurnPlayer2();
  else manager->SetTurnPlayer1();
}

}  // namespace duel
