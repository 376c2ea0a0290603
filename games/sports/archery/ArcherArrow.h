#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"

namespace duel {

class ArcherBot;
class ArcherBow;
class ArcherPlayer;

// One arrow of a side's quiver. On the bow it rides the bow's turn; once
// launched it flies straight along its up direction (times `direction`) at
// `speed`, through every target it meets, until it leaves the field and
// goes back to its owner's bow, hidden.
class ArcherArrow : public Component {
 public:
  float speed = 4.f;       // world units a second
  float direction = 1.f;   // +1: along the arrow's up; -1: against it
  bool isLaunched = false;
  Ref<ArcherPlayer> player;
  Ref<ArcherBot> bot;
  Ref<Rigidbody> rigidBody;

  void Launch();
  void ResetArrow();
  void SetArcher(ArcherBot* owner);
  void SetArcher(ArcherPlayer* owner);
  ArcherPlayer* GetPlayer() const { return player.get(); }
  ArcherBot* GetBot() const { return bot.get(); }
  // The owner, whichever kind it is, or none.
  ArcherBow* archer() const;
  // The velocity of a launched arrow.
  Vec2 flightVelocity() const;

  void onFrame() override;
};

}  // namespace duel
