/*
 * Poses an arm between two points and returns it to rest. GivePoints places both ends, turns the
 * hand, redraws the shape and picks the side's look from the arm's vertical direction. ResetGrab
 * reuses it to fold the arm up, and firstFree finds one that is switched off.
 */
#include "games/reflex/moneygrabber/MoneyGrabber.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

void MoneyGrabber::GivePoints(Vec3 startPosition, Vec3 endPosition) {
  if (startPoint) startPoint->transform().setPosition(startPosition);
  if (endPoint) endPoint->transform().setPosition(endPosition);
  const Vec3 along = endPosition - startPosition;
  const float length = glm::length(Vec2(along));
  const Vec2 dir = length < kLevel ? Vec2(0.f) : Vec2(along) / length;

  // An arm shorter than kLevel has no direction, so the hand keeps its angle. An arm pointing
  // straight down gives heading 0, one pointing right gives 90.
  if (startPoint && length >= kLevel) {
    // The fingers point away from the arm: the hand's up axis turns towards -dir.
    const float heading = glm::degrees(std::atan2(dir.x, -dir.y));
    Transform& hand = startPoint->transform();
    // At 60 frames a second this is about 0.42; from 0.04 seconds a frame it is capped at 1, a
    // full turn to the heading.
    const float factor = std::min(kTurnRate * gameClock().frameTime, 1.f);
    hand.setAngleZ(turnTowards(hand.angleZ(), heading, factor));
  }
  if (shape) {
    shape->clearPoints();
    shape->addPoint(startPosition);
    shape->addPoint(endPosition);
  }
  // Reaching up the table is blue's hand, down it red's; a level arm keeps its look.
  if (dir.y > 0.f) blueShown_ = true;
  else if (dir.y < 0.f) blueShown_ = false;
  else return;
  const Color side = blueShown_ ? colors::blue : colors::red;
  if (startPoint)
    if (auto* look = startPoint->get<SpriteRenderer>()) look->setSprite(blueShown_ ? blueHand : redHand);
  if (shape) shape->setTint(side);
  if (endPoint)
    if (auto* cuff = endPoint->get<SpriteRenderer>()) cuff->setTint(side);
}

void MoneyGrabber::ResetGrab() {
  id = kFree;
  const Vec3 hand = startPoint ? startPoint->transform().position() : transform().position();
  // The short drop points down, so a reset arm also returns to the red look.
  GivePoints(hand, hand + Vec3(0.f, -kRestDrop, 0.f));
}

MoneyGrabber* MoneyGrabber::firstFree(const std::vector<Ref<MoneyGrabber>>& arms) {
  for (const Ref<MoneyGrabber>& g : arms)
    if (g && !g->entity().activeSelf()) return g.get();
  return nullptr;
}

}  // namespace duel
