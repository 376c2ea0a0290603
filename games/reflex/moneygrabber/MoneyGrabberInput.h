#pragma once
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace duel {

class Money;
class MoneyGrabber;
struct Touch;

// The human fingers: a finger that lands on a piece of money takes a free
// arm and drags the piece; every held piece follows its arms (to the finger,
// or midway between two). Held pieces of the bot follow the same rule.
class MoneyGrabberInput : public Component {
 public:
  std::vector<Ref<MoneyGrabber>> grabbers;
  // The spawner's list of money on the table, once it has placed a piece.
  const std::vector<Ref<Money>>* moneyList = nullptr;
  Ref<Camera> mainCam;
  float dragSpeed = 5.f;
  int grabberIndex = -1;

  static constexpr float kCoinDrag = 5.f;  // of the way to the finger, per second
  static constexpr float kNoteDrag = 2.5f; // a note is heavier in the hand
  // Colliders a finger can take money from: the money's own layer.
  int moneyLayer = 0;

  bool IsTouchAlreadyPresentInList(const Touch& touch);
  MoneyGrabber* NewGrabber() const;

  void onFirstFrame() override;
  void onFrame() override;

 private:
  void Grab(const Touch& touch, Vec3 point);
  void MoveMoney(float dt);
};

}  // namespace duel
