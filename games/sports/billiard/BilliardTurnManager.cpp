/*
 * Passes the shot between red and blue. CheckIfAllBallsStoped starts a watch that looks at the
 * balls frame by frame; once they rest, ChangePlayerTurn hands the shot over or, when ballPocketed
 * is set, leaves it with the same side. Banner, tint and cue sprite change only on a handover.
 * Either canShoot opens for touch, or the bot is asked to move.
 */
#include "games/sports/billiard/BilliardTurnManager.h"

#include <glm/geometric.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "games/sports/billiard/BilliardAI.h"
#include "games/sports/billiard/BilliardCueBall.h"
#include "games/sports/billiard/BilliardManager.h"
#include "shell/GameManager.h"

namespace duel {

void BilliardTurnManager::onFirstFrame() {
  callLater("FirstTimeRedTurnAnim", kFirstTurnDelay, [this] { FirstTimeRedTurnAnim(); });
}

void BilliardTurnManager::FirstTimeRedTurnAnim() {
  ScaleOutline(kOutlineRestScale);
  if (RedTurnImg) PlayBannerAnim(*RedTurnImg);
}

void BilliardTurnManager::StartAITurn() {
  // No touch aims while the bot plays; without a bot blue shoots by touch rather than never.
  canShoot = !aiPlayer;
  if (aiPlayer) aiPlayer->MakeMove();
}

bool BilliardTurnManager::FrameDecided() const { return _billiardManager && _billiardManager->isGameOver; }

void BilliardTurnManager::ChangePlayerTurn() {
  // Once the black ball has decided the frame nobody shoots again.
  if (FrameDecided()) return;
  ScaleOutline(kOutlineRestScale);
  const bool bot = !GameManager::Instance().IsPlayerVsPlayer;
  if (!ballPocketed) {
    if (billiardTurn == BilliardTurn::BlueTurn) {
      canShoot = true;
      billiardTurn = BilliardTurn::RedTurn;
      if (BgSprite) tween::tint(*BgSprite, redColor, kTintSeconds);
      if (RedTurnImg) PlayBannerAnim(*RedTurnImg);
      if (cueStick) cueStick->setSprite(cueStickRedSprite);
    } else {
      billiardTurn = BilliardTurn::BlueTurn;
      if (BgSprite) tween::tint(*BgSprite, blueColor, kTintSeconds);
      if (BlueTurnImg) PlayBannerAnim(*BlueTurnImg);
      if (bot)
        StartAITurn();
      else
        canShoot = true;
      if (cueStick) cueStick->setSprite(cueStickBlueSprite);
    }
    return;
  }
  // Cleared as it is used, so the flag keeps the turn once and the next shot must set it again.
  ballPocketed = false;
  if (bot && billiardTurn == BilliardTurn::BlueTurn)
    StartAITurn();
  else
    canShoot = true;
}

void BilliardTurnManager::CheckIfAllBallsStoped() {
  // One watch per shot: a new strike replaces the old watch.
  stopSequence(stopCheck_);
  stopCheck_ = runSequence(CheckAllBallsStopped());
}

Sequence BilliardTurnManager::CheckAllBallsStopped() {
  while (!AreAllBallsStopped()) co_await nextFrame();
  ChangePlayerTurn();
  for (const Ref<Entity>& b : balls)
    if (b)
      if (auto* rb = b->get<Rigidbody>()) rb->setVelocity(Vec2(0.f));
}

bool BilliardTurnManager::AreAllBallsStopped() const {
  for (const Ref<Entity>& b : balls) {
    if (!b) continue;
    // The cue ball on its way back from a pocket still belongs to the shot.
    if (auto* cue = b->get<BilliardCueBall>(); cue && cue->isReturning()) return false;
    auto* rb = b->get<Rigidbody>();
    // Only linear speed is tested: a ball creeping at 0.02 is under the 0.03 limit and counts as
    // still.
    if (rb && glm::length(rb->velocity()) > kStoppedSpeed) return false;
  }
  // Empty entries were skipped above, so a list with no balls counts as stopped.
  return true;
}

void BilliardTurnManager::ScaleOutline(float scale) {
  if (!cueBallYellowOutline) return;
  // A resize still running would fight the new one over the same scale.
  scene().system<TweenSystem>().stopTweensOf(*cueBallYellowOutline);
  tween::resize(*cueBallYellowOutline, scale, kOutlineSeconds);
}

void BilliardTurnManager::PlayBannerAnim(UiImage& banner) {
  Entity& e = banner.entity();
  scene().system<TweenSystem>().stopTweensOf(e);
  // The previous showing left the banner grown and faded out, so both scale and alpha are reset
  // before it plays again.
  e.transform().setLocalScale(Vec3(0.f, 0.f, 1.f));
  banner.setAlpha(1.f);
  tween::resize(e, Vec3(1.f), kBannerGrowSeconds);
  // Growth ends at 0.5 s and the fade waits until 0.7 s, so the banner holds full size for 0.2 s
  // and is gone at 1.2 s.
  tween::fade(banner, 0.f, kBannerFadeSeconds).delay(kBannerFadeDelay);
}

}  // namespace duel
