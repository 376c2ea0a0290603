/*
 * Turns touch input into bow movement and shots. bindInput hooks the archer to its side's finger
 * events: a press sets isUpdating, which lets onFrame follow the finger, and a lift clears it and
 * shoots. Red and blue share the code with signs mirrored, as they face each other. After the last
 * arrow the side's input is switched off.
 */
#include "games/sports/archery/ArcherPlayer.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcheryManager.h"

namespace duel {

void ArcherPlayer::onFirstFrame() {
  takeUpBow();
  bindInput();
  SetArrows();
}

void ArcherPlayer::bindInput() {
  // Without bound_, a second call would add the handlers twice and one lift would shoot two
  // arrows.
  if (bound_ || !manager || !manager->input) return;
  bound_ = true;
  MultiTouchRayInput& in = *manager->input;
  Ref<ArcherPlayer> self(this);
  auto down = [self] {
    if (self) self->IsDown();
  };
  auto up = [self] {
    if (!self) return;
    self->IsUp();
    self->ResetArrowPosition();
    self->LaunchArrow();
  };
  (isRed() ? in.OnPlayer1Down : in.OnPlayer2Down).add(down);
  (isRed() ? in.OnPlayer1Up : in.OnPlayer2Up).add(up);
}

void ArcherPlayer::SetArrows() {
  if (!manager) return;
  makeArrows(isRed() ? manager->player1Count : manager->player2Count);
}

void ArcherPlayer::own(ArcherArrow& a) { a.SetArcher(this); }

void ArcherPlayer::onFrame() {
  const bool decided = manager && manager->isCompleted;
  if (!isUpdating && !decided) return;
  // Has to come first, because it refreshes the currentPos that ArrowPositionUpdate measures from.
  RotationUpdate();
  ArrowPositionUpdate();
}

void ArcherPlayer::RotationUpdate() {
  if (!manager || !manager->input || !bow) return;
  currentPos = isRed() ? manager->input->currentPos1 : manager->input->currentPos2;
  // Maps the finger's x from -xRangeRot..xRangeRot onto 0..1. At x 2 with range 4, t is 0.75,
  // which turns red to 35 degrees and blue to -35 when angleRangeRot is 70.
  float t = xRangeRot == 0.f ? 0.f : std::clamp((currentPos.x + xRangeRot) / (2.f * xRangeRot), 0.f, 1.f);
  float angle = isRed() ? -angleRangeRot + 2.f * angleRangeRot * t : angleRangeRot - 2.f * angleRangeRot * t;
  bow->transform().setLocalEuler({0.f, 0.f, angle});
}

void ArcherPlayer::ArrowPositionUpdate() {
  if (!arrow || !bow) return;  // nothing on the bow to draw
  const float back = isRed() ? -1.f : 1.f;
  // The pull is measured from a point slightly ahead of the bow, towards the field: above it for
  // red, below it for blue.
  const Vec2 reference = bow->transform().position2() - Vec2(0.f, back * kReferenceAhead);
  const bool behind = isRed() ? currentPos.y < reference.y : currentPos.y > reference.y;
  const float distance = glm::length(currentPos - reference);
  if (!behind || distance <= kPullDeadZone) return;
  // A finger 0.6 behind the reference gives (0.6 - 0.2) / 0.8 = 0.5, hence a pull of 0.25.
  const float pull = std::clamp((distance - kPullDeadZone) / kPullLength, 0.f, 1.f) * kFullDraw;
  ArrowPosition(back * pull);
}

void ArcherPlayer::LaunchArrow() {
  if (!manager) return;
  // A reference, so shootNocked lowers the manager's count itself.
  int& count = isRed() ? manager->player1Count : manager->player2Count;
  if (!shootNocked(count)) return;
  if (arrow) return;
  // The quiver is empty: this side waits for the next round.
  if (manager->input) (isRed() ? manager->input->player1Input : manager->input->player2Input) = false;
  ResetBow();
  ResetArrowPosition();
  isUpdating = false;
}

void ArcherPlayer::announceShot() {
  if (isRed()) manager->Player1CountCheck();
  else manager->Player2CountCheck();
  manager->PlayShoot();
}

void ArcherPlayer::ResetPlayer() { resetArrows(); }

}  // namespace duel
