#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenRef.h"

namespace duel {

class FrogFightBot;
class FrogFightLeaf;
class FrogFightManager;
struct Touch;

// What one of a frog's aiming rays met first: the object (none over open
// water) and where.
struct FrogRayHit {
  Ref<Entity> object;
  Vec2 point{0.f};
};

// Both frogs: the taps on each half, the aim, the jumps from leaf to leaf,
// the falls into the water, the knock-outs and the climbs back onto the
// start leaves. It is the one keeper of where each frog sits: the bot reads
// blue's leaf and jumping flag here and jumps through landOn, so the two
// can never disagree about which leaf holds the blue frog.
class FrogFightController : public Component {
 public:
  Ref<FrogFightManager> _frogFightManager;
  Ref<FrogFightBot> bot;

  Ref<Entity> BlueFrog;
  bool isBlueJumping = false;  // jumping, falling, in the water or climbing back: blue cannot jump
  float maxDistanceBlue = 1.f; // scales the aim's direction; the rays reach across the pond whatever it is
  Ref<FrogFightLeaf> blueCurrentLeaf;
  Ref<Entity> blueStartPos;    // where blue climbs out of the water: its rotation, scale and local position
  Ref<Entity> blueRayOriginCenter, blueRayOriginLeft, blueRayOriginRight;

  Ref<Entity> RedFrog;
  bool isRedJumping = false;
  float maxDistanceRed = 1.f;
  Ref<FrogFightLeaf> redCurrentLeaf;
  Ref<Entity> redStartPos;
  Ref<Entity> redRayOriginCenter, redRayOriginLeft, redRayOriginRight;

  std::vector<Ref<FrogFightLeaf>> Leafs;  // 0: red's start leaf, 6: blue's
  Ref<Entity> CenterPartitionLine;        // its height splits red's half (below) from blue's
  Ref<Entity> defaultParent;              // the pond: holds a frog in the water

  Ref<Entity> hittedObjRed;
  FrogRayHit hitCenterRed, hitLeftRed, hitRightRed;
  Ref<Entity> hittedObjBlue;
  FrogRayHit hitCenterBlue, hitLeftBlue, hitRightBlue;

  // The physics layer of the leaves, bees and frogs: the only one the rays see.
  int pondLayer = 0;

  // ---- the beats of a frog's moves, in seconds ----
  static constexpr float kStartDelay = 1.f;      // after the scene starts the frogs climb onto their leaves
  static constexpr float kJumpSeconds = 0.5f;    // leaf to leaf, and the climb back onto the start leaf
  static constexpr float kFallReach = 1.5f;      // how far a jump into the water carries
  static constexpr float kFallSeconds = 0.5f;
  static constexpr float kFallSinkDelay = 0.25f;
  static constexpr float kKnockSeconds = 0.7f;   // a knocked-out frog tumbles further and slower
  static constexpr float kKnockSinkDelay = 0.45f;
  static constexpr float kSinkSeconds = 0.5f;
  static constexpr float kUnderwater = 1.f;      // from sunk to the climb back
  static constexpr float kJumpOutDelay = 0.2f;
  static constexpr const char* kJumpClip = "Jump";  // the frog's leap, played from its first frame at every move

  void StartGame();
  void HandleTouchInput();
  bool IsPointerOverUIObject(const Touch& touch) const;
  void MoveRedFrog();
  void MoveBlueFrog();
  Entity* RedRayCasting();
  Entity* BlueRayCasting();
  void ResetRedPlayer();
  void ResetBluePlayer();
  void RedFrogJumpOut();
  void BlueFrogJumpOut();
  Sequence Jumpout(bool isRed);

  // A side's frog jumps onto `leaf` (the first half of a jump); `landed`
  // runs when it has landed, never if it is knocked off on the way.
  void landOn(bool red, FrogFightLeaf& leaf, std::function<void()> landed = {});
  // Whether the frog is on the move or out of play (jumping, in the water,
  // climbing back): it may not jump.
  bool isJumping(bool red) const { return red ? isRedJumping : isBlueJumping; }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  struct FrogMoves {
    TweenRef move, sink;  // the running jump or fall, and the shrink under water
  };

  Entity* aim(bool red);
  void jump(bool red);
  void fallIn(bool red);
  void knockOut(bool red);
  void intoTheWater(bool red, float seconds, float sinkDelay);
  void reset(bool red);
  void leaveLeaf(bool red);
  void playAnimation(Entity& frog);
  void sinkAndComeBack(bool red, float delay);
  void setCurrentLeaf(bool red, FrogFightLeaf* leaf);

  Ref<Entity>& frogOf(bool red) { return red ? RedFrog : BlueFrog; }
  bool& jumpingOf(bool red) { return red ? isRedJumping : isBlueJumping; }
  Ref<FrogFightLeaf>& leafOf(bool red) { return red ? redCurrentLeaf : blueCurrentLeaf; }
  FrogMoves& movesOf(bool red) { return red ? redMoves_ : blueMoves_; }

  FrogMoves redMoves_, blueMoves_;
};

}  // namespace duel
