/*
 * A heave sets the amount to full; each frame shrinks it and offsets the team from its first-frame
 * place.
 */
#include "games/reflex/pulltherope/PullTheRopeHeave.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace duel {

void PullTheRopeHeave::onFirstFrame() { rest_ = transform().localPosition(); }

void PullTheRopeHeave::Heave() { amount_ = 1.f; }

void PullTheRopeHeave::onFrame() {
  if (amount_ <= 0.f) return;
  amount_ *= std::exp(-recovery * scene().engine().clock.frameTime);
  // Ends the easing exactly at rest, about 0.33 s after a heave.
  if (amount_ < 0.01f) amount_ = 0.f;
  transform().setLocalPosition(rest_ + lean * amount_);
}

}  // namespace duel
