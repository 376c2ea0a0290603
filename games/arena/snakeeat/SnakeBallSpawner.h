#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "games/arena/snakeeat/SnakeBall.h"

namespace duel {

// Brings the balls into the field, two at a time from its side edges, and
// puts every eaten ball back at once. It also hands out the fast state:
// never to more than highSpeedCount balls.
class SnakeBallSpawner : public Component {
 public:
  int count = 4;           // balls of each colour
  int highSpeedCount = 2;  // how many balls may be fast
  Recipe red, blue;        // the ball templates
  Ref<Entity> right, left; // the spawn points at the field's side edges
  std::vector<Ref<SnakeBall>> redBalls, blueBalls;
  Vec2 velocityDir{1.f, 0.f};  // the direction chosen by the last GetPos
  int currentHighCount = 0;    // fast flags handed out so far
  // Centre to centre, the room a ball needs where it appears: no new ball
  // starts on top of another one.
  float spacing = 1.f;
  // How far up or down the edge a spawn spot may be moved to find that room.
  float spawnReach = 2.5f;

  static constexpr float kFirstWait = 2.f;   // after the scene starts
  static constexpr float kPairWait = 0.2f;   // a new pair rests this long before it sets off
  static constexpr float kHandOverWait = 0.1f;

  // The spawn timed sequence (started when the scene starts).
  Sequence StartSpawn();
  // A side edge's spawn spot, with the direction into the field in velocityDir.
  Vec3 GetPos();
  // Back into play at a spawn spot, keeping its colour and its speed.
  void RespawnBall(SnakeBall* ball);
  // Makes the ball fast while fast flags are left.
  void GiveHighVelocity(SnakeBall* ball);
  // 0.1 s from now, if exactly one of the two is fast, the other becomes the fast one.
  void ChangeVelocity(SnakeBall* ball1, SnakeBall* ball2);

  // Every ball made so far.
  std::vector<SnakeBall*> allBalls() const;

  void onFirstFrame() override;

 private:
  Sequence HandOver(Ref<SnakeBall> ball1, Ref<SnakeBall> ball2);
  SnakeBall* MakeBall(const Recipe& recipe);
  struct Spot {
    Vec3 at;
    float room;  // distance to the nearest ball in play
  };
  // The spot nearest the edge's spawn point, up or down the edge, that no
  // ball in play is too near; the roomiest one when there is none.
  Spot SpotNear(const Ref<Entity>& edge) const;
};

}  // namespace duel
