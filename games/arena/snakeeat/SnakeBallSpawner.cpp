/*
 * Spawns red and blue balls in timed pairs and sends eaten ones back through the same search for a
 * free spot. GetPos returns the place but leaves the heading in velocityDir, so a caller must copy
 * it before the next GetPos. Fast flags are given out while the pairs are made; afterwards
 * HandOver only swaps them between two balls, so their number does not grow.
 */
#include "games/arena/snakeeat/SnakeBallSpawner.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace duel {

void SnakeBallSpawner::onFirstFrame() { runSequence(StartSpawn()); }

Sequence SnakeBallSpawner::StartSpawn() {
  co_await wait(kFirstWait);
  // A negative count gives empty lists. The entries start empty and allBalls skips them, so GetPos
  // can search while pairs are still being made.
  redBalls.assign(static_cast<std::size_t>(std::max(count, 0)), Ref<SnakeBall>());
  blueBalls.assign(redBalls.size(), Ref<SnakeBall>());
  for (std::size_t i = 0; i < redBalls.size(); ++i) {
    SnakeBall* r = MakeBall(red);
    // Stored before the blue ball is made, so the search for blue's spot already counts this one.
    redBalls[i] = r;
    SnakeBall* b = MakeBall(blue);
    blueBalls[i] = b;
    // The first pair is always slow; fast flags then go red, blue, red, ...
    if (i >= 1) {
      GiveHighVelocity(r);
      GiveHighVelocity(b);
    }
    co_await wait(kPairWait);
    for (const Ref<SnakeBall>& ball : {redBalls[i], blueBalls[i]})
      if (ball) ball->SpawnVelocity();
  }
}

SnakeBall* SnakeBallSpawner::MakeBall(const Recipe& recipe) {
  if (!recipe) return nullptr;
  Entity* e = scene().spawn(recipe, GetPos());
  SnakeBall* ball = e->get<SnakeBall>();
  if (!ball) {
    DebugLog::write("SnakeBallSpawner: a ball template without a SnakeBall.");
    e->destroy();
    return nullptr;
  }
  ball->direction = velocityDir;
  ball->SetSpawner(this);
  return ball;
}

Vec3 SnakeBallSpawner::GetPos() {
  // Two separate draws, in this order, so a seeded run always repeats.
  const bool fromLeft = Rand::range(0, 2) == 1;
  // x keeps at least 0.1 away from zero, so a ball never sets off straight up or down along its
  // edge.
  const float x = fromLeft ? Rand::range(0.1f, 1.f) : Rand::range(-1.f, -0.1f);
  const float y = Rand::range(-0.8f, 0.8f);
  velocityDir = glm::normalize(Vec2(x, y));
  Spot spot = SpotNear(fromLeft ? left : right);
  if (spot.room < spacing) {
    // That edge is crowded: the other one, heading the other way, if it has more room.
    Spot other = SpotNear(fromLeft ? right : left);
    if (other.room > spot.room) {
      // Only x flips: (0.6, 0.8) from the left becomes (-0.6, 0.8) from the right, still of unit
      // length.
      velocityDir.x = -velocityDir.x;
      spot = other;
    }
  }
  return spot.at;
}

SnakeBallSpawner::Spot SnakeBallSpawner::SpotNear(const Ref<Entity>& edge) const {
  const Vec3 edgePoint = edge ? edge->transform().position() : Vec3(0.f);
  const std::vector<SnakeBall*> balls = allBalls();
  // The room at a spot: how far the nearest ball in play is.
  auto roomAt = [&](Vec3 spot) {
    float nearest = std::numeric_limits<float>::max();
    for (const SnakeBall* b : balls)
      if (b->entity().activeInHierarchy())
        nearest = std::min(nearest, glm::distance(Vec2(b->transform().position()), Vec2(spot)));
    return nearest;
  };
  // Up and down the edge, nearest first: 0, +1, -1, +2, -2, ... steps.
  Spot best{edgePoint, -1.f};
  // The floor keeps a zero spacing from dividing by zero below. With spacing 1 and spawnReach 2.5,
  // steps is 2, so k runs from 0 to 4 and no spot is more than 2 from the edge point.
  const float step = std::max(spacing, 0.01f);
  const int steps = static_cast<int>(spawnReach / step);
  for (int k = 0; k <= 2 * steps; ++k) {
    const int n = (k + 1) / 2;
    const float offset = (k % 2 == 1 ? 1.f : -1.f) * static_cast<float>(n) * step;
    const Spot spot{edgePoint + Vec3(0.f, offset, 0.f), 0.f};
    const float room = roomAt(spot.at);
    if (room >= spacing) return {spot.at, room};
    // best starts with room -1, so the first crowded spot replaces it; on a tie the one nearer the
    // edge point stays.
    if (room > best.room) best = {spot.at, room};
  }
  return best;  // a crowded edge: the roomiest spot it has
}

std::vector<SnakeBall*> SnakeBallSpawner::allBalls() const {
  std::vector<SnakeBall*> out;
  for (const auto* list : {&redBalls, &blueBalls})
    for (const Ref<SnakeBall>& b : *list)
      if (b) out.push_back(b.get());
  return out;
}

void SnakeBallSpawner::RespawnBall(SnakeBall* ball) {
  if (!ball) return;
  // Snake hides the ball before calling this, so the search ignores its old place. It is moved
  // before it is shown, so its trail is cleared at the new spot.
  ball->transform().setPosition(GetPos());
  ball->direction = velocityDir;
  ball->entity().setActive(true);
  ball->SpawnVelocity();
}

void SnakeBallSpawner::GiveHighVelocity(SnakeBall* ball) {
  if (!ball || currentHighCount >= highSpeedCount) return;
  ++currentHighCount;
  ball->SetToHighSpeed();
}

void SnakeBallSpawner::ChangeVelocity(SnakeBall* ball1, SnakeBall* ball2) {
  runSequence(HandOver(Ref<SnakeBall>(ball1), Ref<SnakeBall>(ball2)));
}

Sequence SnakeBallSpawner::HandOver(Ref<SnakeBall> ball1, Ref<SnakeBall> ball2) {
  co_await wait(kHandOverWait);
  // Looked at after the wait, since another hand-over may have changed either ball meanwhile; two
  // alike have nothing to swap.
  if (!ball1 || !ball2 || ball1->isHighVelocity == ball2->isHighVelocity) co_return;
  SnakeBall* fast = ball1->isHighVelocity ? ball1.get() : ball2.get();
  SnakeBall* slow = fast == ball1.get() ? ball2.get() : ball1.get();
  fast->SetToLowSpeed();
  slow->SetToHighSpeed();
}

}  // namespace duel
