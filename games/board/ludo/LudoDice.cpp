#include "games/board/ludo/LudoDice.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "games/board/ludo/LudoManager.h"
#include "games/board/ludo/LudoPlayer.h"

namespace duel::ludo {

void LudoDice::onFirstFrame() {
  // Flat, a quarter, half and three quarters round, then over its top edge
  // forwards and backwards: turned edge-on, the face can change unseen.
  diceRotations = {Vec3(0.f), Vec3(0.f, 0.f, 90.f), Vec3(0.f, 0.f, 180.f), Vec3(0.f, 0.f, 270.f),
                   Vec3(90.f, 0.f, 0.f), Vec3(270.f, 0.f, 0.f)};
}

void LudoDice::ShowFace(int value) {
  shownValue = std::clamp(value, 1, 6);
  if (face) face->setSprite(faces[static_cast<std::size_t>(shownValue - 1)]);
}

void LudoDice::RollDice() {
  if (isRolling || !myPlayer) return;
  if (LudoManager* level = myPlayer->level.get())
    playOneShot(soundAudioSource, myPlayer->isRed ? level->diceRollRedClip : level->diceRollBlueClip);
  isRolling = true;
  int value = isFirstTime ? 6 : Rand::range(1, 7);
  isFirstTime = false;
  for (const Ref<Entity>& e : myPlayer->_onDice)
    if (e) e->setActive(false);
  entity().setActive(true);
  runSequence(Roll(value));
}

Sequence LudoDice::Roll(int value) {
  const float tumble = rollTime / kTumbles;
  // Each turn ends at its own time from the throw, so frame lengths do not add up.
  const double thrown = gameClock().sceneTime;
  for (int i = 0; i < kTumbles; ++i) {
    lastRan = ran;
    ran = (ran + 1) % static_cast<int>(diceRotations.size());
    // A different face each turn: the picture's stand-in for the die's sides.
    int next = Rand::range(1, 6);
    ShowFace(next >= shownValue ? next + 1 : next);
    tween::turn(entity(), diceRotations[static_cast<std::size_t>(ran)], tumble, Turn::Shortest, Space::Local)
        .ease(Ease::Linear);
    co_await wait(static_cast<float>(thrown + (i + 1) * tumble - gameClock().sceneTime));
  }
  scene().system<TweenSystem>().stopTweensOf(entity());
  transform().setLocalEuler(rotsValWise[static_cast<std::size_t>(value - 1)]);
  ShowFace(value);
  isRolling = false;
  LudoManager* level = myPlayer ? myPlayer->level.get() : nullptr;
  if (value == 6 && level) playOneShot(soundAudioSource, level->sixClip);
  co_await wait(kAfterRestSeconds);
  if (myPlayer) myPlayer->GetNumberFromDice(value);
}

}  // namespace duel::ludo
