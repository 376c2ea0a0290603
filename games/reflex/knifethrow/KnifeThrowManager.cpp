/*
 * Keeps a knife match going: it opens play, books each knife's result, swaps the target when both
 * sides are out of knives and shows the winner's panel. A result comes in through
 * Player1CountCheck or Player2CountCheck, marks an icon, may add a point, readies the next knife
 * and ends in CheckScore. That may start the ChangeTargetSteps sequence, which refills both rows
 * and sets a fresh target spinning. The counts double as indexes into the icon rows, and changing_
 * marks the swap while it runs.
 */
#include "games/reflex/knifethrow/KnifeThrowManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "games/reflex/knifethrow/KnifeTarget.h"
#include "games/reflex/knifethrow/KnifeThrowBot.h"
#include "games/reflex/knifethrow/KnifeThrowPlayer.h"

namespace duel {

namespace {

// A random element of `clips`, or none.
ClipPtr anyOf(const std::vector<ClipPtr> &clips) {
  // The upper bound of the draw is left out, so two clips give 0 or 1; an empty list has no valid
  // index.
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(Rand::range(0, static_cast<int>(clips.size())))];
}

}  // namespace

KnifeThrowPlayer *KnifeThrowManager::redThrower() const { return player1 ? player1->get<KnifeThrowPlayer>() : nullptr; }
KnifeThrowPlayer *KnifeThrowManager::blueHuman() const { return player2 ? player2->get<KnifeThrowPlayer>() : nullptr; }
KnifeThrowBot *KnifeThrowManager::botThrower() const { return bot ? bot->get<KnifeThrowBot>() : nullptr; }

KnifeThrower *KnifeThrowManager::blueThrower() const {
  if (mode == PlayMode::Bot) return botThrower();
  return blueHuman();
}

void KnifeThrowManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
}

void KnifeThrowManager::SetBotDifficulty(int difficulty) {
  if (KnifeThrowBot *b = botThrower()) b->difficulty = static_cast<Difficulty>(difficulty);
}

void KnifeThrowManager::HideBlueInput() {
  if (input && input->collider2) input->collider2->entity().setActive(false);
}

void KnifeThrowManager::ActivateBot() {
  if (KnifeThrowBot *b = botThrower()) b->isActive = true;
}

void KnifeThrowManager::StartPlay() {
  StartBot();
  if (currentTarget) currentTarget->StartUpdating();
  // Blue's touches count only against a second human; the bot throws by its own clock.
  SetInputs(true, mode == PlayMode::Players);
}

void KnifeThrowManager::StopInput() {
  if (!input) return;
  // A KnifeThrowPlayer keeps its bound_ flag, so it does not attach itself again after this.
  input->UnBindAllEvents();
  input->setEnabled(false);
}

void KnifeThrowManager::SetInputs(bool red, bool blue) {
  if (!input) return;
  input->player1Input = red;
  input->player2Input = blue;
}

// ---- results
// ------------------------------------------------------------------

void KnifeThrowManager::Player1CountCheck(bool isTarget) { CountCheck(false, isTarget); }

void KnifeThrowManager::Player2CountCheck(bool isTarget) { CountCheck(true, isTarget); }

void KnifeThrowManager::CountCheck(bool blue, bool isTarget) {
  std::vector<Ref<UiImage>> &icons = blue ? player2imgs : player1imgs;
  // The count must already be lowered for this knife: with six icons the first result comes in at
  // 5 and marks the last one, while 6 would be refused below.
  const int count = blue ? player2Count : player1Count;
  // The icon of the knife just thrown: the row counts down from its last icon.
  if (count < 0 || count >= static_cast<int>(icons.size())) {
    DebugLog::write("KnifeThrow: no icon " + std::to_string(count) + " in " + (blue ? "blue" : "red") + "'s row of " +
                    std::to_string(icons.size()) + "; this knife counts for nothing.");
    return;
  }
  if (UiImage *icon = icons[static_cast<std::size_t>(count)].get()) icon->sprite = isTarget ? targetSprite : missSprite;
  if (isTarget) {
    (blue ? player2Score : player1Score) += 1;
    UpdateScoreTexts();
  }
  // At 0 there is no next knife until ResetGame hands out new ones after the change of target.
  if (count > 0)
    if (KnifeThrower *t = blue ? blueThrower() : redThrower()) t->SetKnife();
  CheckScore();
}

bool KnifeThrowManager::KnifeInFlight() const {
  KnifeThrower *red = redThrower();
  KnifeThrower *blue = blueThrower();
  return (red && red->flying) || (blue && blue->flying);
}

void KnifeThrowManager::CheckScore() {
  StartPanelManager::CheckScore();
  // Both counts stay at 0 until ResetGame, so without changing_ a further call could start a
  // second change.
  if (isCompleted || changing_) return;
  // The last knife of either side may still be on its way: the target
  // changes once it has struck.
  if (player1Count == 0 && player2Count == 0 && !KnifeInFlight()) {
    SetInputs(false, false);
    ChangeTarget();
  }
}

// ---- changing the target
// ---------------------------------------------------------

void KnifeThrowManager::ChangeTarget() { runSequence(ChangeTargetSteps()); }

Sequence KnifeThrowManager::ChangeTargetSteps() {
  changing_ = true;
  Ref<KnifeTarget> old = currentTarget;
  if (old) old->StopRotations();
  co_await wait(kStopPause);

  // The new target starts off to the side with its component disabled, and both slide at once, so
  // the whole change takes 1 + 2 = 3 s.
  Ref<KnifeTarget> fresh(NewTarget());
  if (fresh) tween::travelAxis(fresh->entity(), Axis::X, 0.f, kSlideSeconds);
  if (old) tween::travelAxis(old->entity(), Axis::X, kOldTargetX, kSlideSeconds);
  co_await wait(kSlideSeconds);

  // Knives and touches come back only once the slide is over.
  ResetGame();
  // Out of sight for good: deactivated, and released with its knives so a
  // long match does not pile up targets.
  if (old) {
    old->entity().setActive(false);
    old->entity().destroy();
  }
  if (fresh) {
    currentTarget = fresh;
    // Enabling copies the recipe's spin into changedValue, so it comes before the frames that
    // isUpdating lets through.
    fresh->setEnabled(true);
    fresh->isUpdating = true;
  }
  changing_ = false;
}

KnifeTarget *KnifeThrowManager::NewTarget() {
  if (targets.empty()) return nullptr;
  // Drawn afresh each time, so the same target can come twice in a row.
  const Recipe &recipe = targets[static_cast<std::size_t>(Rand::range(0, static_cast<int>(targets.size())))];
  Entity *e = scene().spawn(recipe, newTargetPosition, nullptr, "Target");
  auto *target = e->get<KnifeTarget>();
  if (target) target->setEnabled(false);  // it spins once it has arrived
  return target;
}

void KnifeThrowManager::ResetGame() {
  // The length of each icon row decides how many knives that side gets.
  player1Count = static_cast<int>(player1imgs.size());
  player2Count = static_cast<int>(player2imgs.size());
  for (const Ref<UiImage> &icon : player1imgs)
    if (icon) icon->sprite = redSprite;
  for (const Ref<UiImage> &icon : player2imgs)
    if (icon) icon->sprite = blueSprite;
  if (KnifeThrowPlayer *red = redThrower()) red->ResetPlayer();
  if (mode == PlayMode::Bot) {
    // Blue's flag stays off, as CheckScore left it before the change.
    if (input) input->player1Input = true;
    if (KnifeThrowBot *b = botThrower()) b->ResetBot();
  } else {
    if (KnifeThrowPlayer *blue = blueHuman()) blue->ResetPlayer();
    SetInputs(true, true);
  }
  PlayReset();
  PlayResetParticle();
}

void KnifeThrowManager::PlayResetParticle() {
  if (!resetParticle) return;
  // Stopped first so that a burst still running starts over. The entity is built switched off and
  // does not play on start, so it needs both calls below.
  resetParticle->stop();
  resetParticle->entity().setActive(true);
  resetParticle->play();
}

// ---- the end of the match
// ----------------------------------------------------------

void KnifeThrowManager::OnWin(bool /*redWon*/) {
  if (currentTarget) currentTarget->StopRotations();
}

void KnifeThrowManager::RedPanel() {
  if (completePanelRed) completePanelRed->setActive(true);
  // The panel stays up for kHomeDelay before the way home, while the match is reported at once.
  callLater("GoHome", kHomeDelay, [this] { GoHome(); });
  ReportComplete();
}

void KnifeThrowManager::BluePanel() {
  if (completePanelBlue) completePanelBlue->setActive(true);
  callLater("GoHome", kHomeDelay, [this] { GoHome(); });
  ReportComplete();
}

// ---- sounds
// ----------------------------------------------------------------------

void KnifeThrowManager::PlayHit() { PlayOneShotClip(anyOf(hit)); }
void KnifeThrowManager::PlayMiss() { PlayOneShotClip(miss); }
void KnifeThrowManager::PlayThrow() { PlayClip(anyOf(knifeThrow), true); }
void KnifeThrowManager::PlayReset() { PlayOneShotClip(reset); }

}  // namespace duel
