#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace duel {

class Collider;
class MoneyGrabber;
class Rigidbody;
class SpriteRenderer;

// One coin or bank note on the table. It knows the arms holding it (at most
// two) and, for a note, stretches while two arms pull it apart and tears in
// two when they pull too far. It leaves play when a target takes it or when
// its torn halves have flown off.
class Money : public Component {
 public:
  int value = 1;
  std::vector<Ref<MoneyGrabber>> grabs;
  bool isCash = false;
  float minDistance = 6.f;   // two arms this far apart start to stretch a note
  float tearDistance = 10.f; // and this far apart tear it
  Ref<Entity> note1, note2;  // a note's two halves, shown when it tears
  bool isDragging = false;   // the bot has taken it once
  Vec3 scale{1.f};           // as it started

  // The looks the tear and the scoring switch off.
  Ref<SpriteRenderer> look;
  Ref<Collider> collider;
  Ref<Rigidbody> body;

  static constexpr float kTornStretch = 3.5f;    // a note's height scale just before it tears
  static constexpr float kHalvesTravel = 3.f;    // how far each half flies
  static constexpr float kHalvesSeconds = 1.f;   // and for how long, fading out
  static constexpr int kMostGrabs = 2;

  void TearNote();
  void AddGrab(MoneyGrabber* grabber);
  void RemoveGrab(MoneyGrabber* grabber);
  // Takes the piece off the table: out of the spawner's list, switched off.
  void DestroyMoney();
  // A target has it: its arms let go, it stops moving and stops stretching.
  void Disable();

  // Whether one more arm may take it: still on the table, whole, and held
  // by fewer than two.
  bool CanBeGrabbed() const;
  bool isTorn() const { return torn_; }
  bool isScored() const { return scored_; }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  // Every arm lets go, the body stops and takes no more touches.
  void ReleaseAll();
  bool torn_ = false;
  bool scored_ = false;
};

}  // namespace duel
