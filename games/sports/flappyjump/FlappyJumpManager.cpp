#include "games/sports/flappyjump/FlappyJumpManager.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "games/sports/flappyjump/FlappyJumpBot.h"
#include "games/sports/flappyjump/FlappyJumpController.h"
#include "shell/GameManager.h"

namespace duel {

void FlappyJumpManager::OnSceneStart() {
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  if (!_flappyBlue) return;
  if (auto* controller = _flappyBlue->get<FlappyJumpController>()) controller->setEnabled(isPlayervsPlayer);
  if (auto* bot = _flappyBlue->get<FlappyJumpBot>()) bot->setEnabled(!isPlayervsPlayer);
}

void FlappyJumpManager::StartPlay() { isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer; }

void FlappyJumpManager::ShowPoint(bool red, Vec3 at) {
  playIfPresent(ScoreSound);
  if (const Ref<ParticleSystem>& burst = red ? RedPointBurst : BluePointBurst) {
    burst->transform().setPosition(at);
    burst->play();
  }
  const Ref<SpriteRenderer>& sign = red ? RedPointSign : BluePointSign;
  if (!sign) return;
  Entity& e = sign->entity();
  scene().system<TweenSystem>().stopTweensOf(e);
  scene().system<TweenSystem>().stopTweensOf(*sign);
  e.transform().setPosition(at);
  sign->setAlpha(1.f);
  // Each sign floats away from the hoop towards its own player's edge.
  tween::travelAxis(e, Axis::Y, at.y + (red ? -kSignRise : kSignRise), kSignSeconds).ease(Ease::QuadOut);
  tween::fade(*sign, 0.f, kSignSeconds).ease(Ease::QuadIn);
}

// A leap sounds once, not again while its sound still rings: the bot,
// climbing, leaps ten times a second.
void FlappyJumpManager::PlayJumpSound(bool red) {
  const Ref<AudioSource>& sound = red ? RedJumpSound : BlueJumpSound;
  if (sound && sound->isPlaying()) return;
  playIfPresent(sound);
}

}  // namespace duel
