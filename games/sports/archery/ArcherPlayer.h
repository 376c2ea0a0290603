#pragma once
#include "games/sports/archery/ArcherBow.h"
#include "shell/GameModes.h"

namespace duel {

// A human archer, red (Player1) at the bottom or blue (Player2) at the top.
// The finger's sideways position turns the bow, pulling it back behind the
// bow draws the string, and lifting it shoots, wherever it is lifted.
class ArcherPlayer : public ArcherBow {
 public:
  Player player = Player::Player1;
  Vec2 currentPos{0.f};      // the finger's world point
  float xRangeRot = 4.f;     // half the finger's sideways range over the bow's turn
  float angleRangeRot = 70.f;  // the bow's largest turn either side, degrees
  bool isUpdating = false;   // the finger is down

  // How far back the string reaches at a full draw, and the dead zone and
  // length of the pull that gets it there.
  static constexpr float kReferenceAhead = 0.2f;
  static constexpr float kPullDeadZone = 0.2f;
  static constexpr float kPullLength = 0.8f;
  static constexpr float kFullDraw = 0.5f;

  void SetArrows();
  void RotationUpdate();
  void ArrowPositionUpdate();
  void ResetPlayer();
  void LaunchArrow();
  void IsDown() { isUpdating = true; }
  void IsUp() { isUpdating = false; }
  bool isRed() const { return player == Player::Player1; }

  void onFirstFrame() override;
  void onFrame() override;

 protected:
  void own(ArcherArrow& a) override;
  void announceShot() override;

 private:
  bool bound_ = false;
  void bindInput();
};

}  // namespace duel
