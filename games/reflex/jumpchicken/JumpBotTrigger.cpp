/*
 * Turns a sliding block that enters the sensor into a delayed jump: one roll against the
 * difficulty's row decides whether the bot reacts, a second how long it waits before CallJump
 * passes the jump on.
 */
#include "games/reflex/jumpchicken/JumpBotTrigger.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "games/reflex/jumpchicken/JumpBlock.h"
#include "games/reflex/jumpchicken/JumpChickenBot.h"

namespace duel {

JumpBotTrigger::Reaction JumpBotTrigger::ReactionFor(Difficulty d) {
  switch (d) {
    // On rolls of 1 to 100, a minRoll of 51 answers 50 blocks in 100, 21 answers 80 and 1 answers
    // all.
    case Difficulty::Easy: return {51, 0.5f};
    case Difficulty::Medium: return {21, 0.5f};
    case Difficulty::Hard: return {1, 0.3f};
  }
  return {kNever, 0.f};
}

void JumpBotTrigger::onFirstFrame() { localPos = transform().localPosition(); }

void JumpBotTrigger::ResetPosition() { transform().setLocalPosition(localPos); }

void JumpBotTrigger::onSensorBegin(Collider& other) {
  if (!bot || !bot->isActive) return;
  const JumpBlock* block = other.entity().get<JumpBlock>();
  if (!block || !block->isMoving) return;
  const Reaction r = ReactionFor(bot->difficulty);
  if (r.minRoll >= kNever || Rand::range(1, 101) < r.minRoll) return;
  callLater("CallJump", Rand::range(0.f, r.maxDelay), [this] { CallJump(); });
}

void JumpBotTrigger::CallJump() {
  if (bot) bot->Jump();
}

}  // namespace duel
