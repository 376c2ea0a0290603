#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Ref.h"
#include "shell/GameModes.h"

namespace duel {

class Money;
class MoneyGrabber;
class MoneyGrabberManager;
class MoneySpawner;

// The computer's blue side: now and then it takes the oldest piece it has
// not taken before with a free arm and hauls it to its own target, never
// letting go. How often it tries, and how often it lets a chance pass,
// follows its difficulty.
class MoneyGrabberBot : public Component {
 public:
  Ref<MoneyGrabberManager> manager;
  Ref<MoneySpawner> spawner;
  Difficulty difficulty = Difficulty::Medium;
  Ref<Entity> target;
  bool isActive = false;
  std::vector<Ref<MoneyGrabber>> grabbers;
  float time = 0.f;
  float targetTime = 2.f;
  float dragSpeed = 0.3f;

  // One row of the difficulty table: the wait before the next attempt and
  // the chance (in 1 … 100) that an attempt is let pass.
  struct Pace {
    float waitLow, waitHigh;
    int skipBelow;  // an attempt is skipped when a draw of 1 … 100 is below this
  };
  static constexpr Pace kEasy{1.f, 2.2f, 31};
  static constexpr Pace kMedium{0.8f, 1.8f, 11};
  static constexpr Pace kHard{0.6f, 1.3f, 0};
  static constexpr float kCoinHaul = 0.3f;  // of the way to the target, per second
  static constexpr float kNoteHaul = 0.1f;

  void Drag();
  Sequence Dragging(Ref<Money> money, Ref<MoneyGrabber> grabber);
  Money* GetMoney() const;
  MoneyGrabber* GetGrabber() const;

  void onFrame() override;
};

}  // namespace duel
