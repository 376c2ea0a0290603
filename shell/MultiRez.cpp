/*
 * Sets a canvas's width-or-height match once, on creation: MultiRez acts below a screen ratio of
 * about 0.595 and MultiRez2 above about 0.695, so at most one of them changes a given canvas.
 */
#include "shell/MultiRez.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace duel {

float roundedScreenRatio(float width, float height) {
  // A height of zero counts as a square screen, which avoids dividing by zero.
  double r = height > 0.f ? double(width) / height : 1.0;
  return static_cast<float>(std::nearbyint(r * 1000.0) / 1000.0);  // the default mode rounds ties to even
}

namespace {
float screenRatio(const Component& c) {
  Vec2 s = c.scene().engine().screenSize;
  return roundedScreenRatio(s.x, s.y);
}
}  // namespace

void MultiRez::onCreated() {
  if (!canvasObj) return;
  float x = (screenRatio(*this) - 0.439f) / 0.311f;
  if (x < 0.5f) canvasObj->matchWidthOrHeight = x;
}

void MultiRez2::onCreated() {
  if (!canvasObj) return;
  float y = (screenRatio(*this) - 0.439f) / 0.511f;
  if (y > 0.5f) canvasObj->matchWidthOrHeight = 1.f;
}

}  // namespace duel
