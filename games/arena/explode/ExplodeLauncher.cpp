/*
 * Lets one rocket go at a time: FireRocket clears readyToFire as the rocket leaves the wheel, and
 * ResetRocket seats it and sets the flag again.
 */
#include "games/arena/explode/ExplodeLauncher.h"

#include "engine/core/Entity.h"
#include "games/arena/explode/ExplodeManager.h"
#include "games/arena/explode/ExplodeRocket.h"

namespace duel {

void ExplodeLauncher::RotateWheel() {
  if (wheel) wheel->setAngularVelocity(wheelSpeed);
}

void ExplodeLauncher::FireRocket() {
  if (!readyToFire || !rocket) return;
  readyToFire = false;
  // Off the wheel, where it is and the way it points.
  rocket->transform().setParent(nullptr, true);
  rocket->FireRocket();
  if (aimGuide) aimGuide->setActive(false);
  if (manager) manager->PlayLaunch();
}

void ExplodeLauncher::ResetRocket() {
  if (!rocket) return;
  rocket->StopRocket();
  if (spawnPoint) {
    Transform& seated = rocket->transform();
    // The pose from the flight is dropped: zero position and angle put the rocket exactly on its
    // seat.
    seated.setParent(&spawnPoint->transform(), false);
    seated.setLocalPosition(Vec3(0.f));
    seated.setLocalEuler(Vec3(0.f));
  }
  // An exploded rocket was deactivated, so it has to be shown again here.
  rocket->entity().setActive(true);
  if (aimGuide) aimGuide->setActive(true);
  readyToFire = true;
}

}  // namespace duel
