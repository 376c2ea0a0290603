#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteStrip.h"
#include "engine/render/Texture.h"

namespace duel {

class Money;

// One stretchy arm: a hand on the money it holds, the arm stretched from
// there to the finger (or, for the bot, to its target). Free arms are
// switched off; the input and the bot each keep a few.
class MoneyGrabber : public Component {
 public:
  static constexpr int kFree = -1;
  static constexpr int kBotFinger = 100;

  int id = kFree;             // the finger holding it, kBotFinger for the bot
  Ref<LineRenderer> lineRenderer;  // left empty: the arm is drawn by `shape`
  Ref<SpriteStrip> shape;     // the arm, from the hand to the far end
  Ref<Entity> startPoint;     // the hand, at the money
  Ref<Entity> endPoint;       // the cuff at the finger or the target
  Sprite redHand, blueHand;
  Vec3 startPos{0.f}, currentPos{0.f}, offset{0.f};
  Ref<Money> money;

  // The hand turns this much of the way towards its heading each second (a
  // fraction of 25 per second, capped at all of it).
  static constexpr float kTurnRate = 25.f;
  static constexpr float kLevel = 1e-5f;
  static constexpr float kRestDrop = 0.2f;  // a free arm's cuff sits just under its hand

  // Draws the arm from the hand at `startPosition` to `endPosition`.
  void GivePoints(Vec3 startPosition, Vec3 endPosition);
  void ResetGrab();
  // The first arm of `arms` that is free (switched off), or none.
  static MoneyGrabber* firstFree(const std::vector<Ref<MoneyGrabber>>& arms);

  // Counts every time the arm is handed a piece, so a drag that outlives its
  // piece can tell the arm has moved on to another.
  int grip() const { return grip_; }
  void takeHold() { ++grip_; }
  // Which hand the arm shows now.
  bool showsBlueHand() const { return blueShown_; }

 private:
  int grip_ = 0;
  bool blueShown_ = false;
};

}  // namespace duel
