#pragma once
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tween/TweenRef.h"

namespace duel::ludo {

class LudoPlayer;

// One token of a side. It waits in its yard (locked) until a six brings it
// out, then walks its side's path square by square. A finger on it chooses
// it, but only while its ring shows that it may move: its collider is
// enabled exactly then.
class LudoToken : public Component {
 public:
  static constexpr float kComeOutSeconds = 0.35f;  // from the yard onto the start square
  static constexpr float kHomeSeconds = 0.25f;     // captured: back to the yard
  static constexpr float kHopHeight = 0.25f;       // in squares, scaled by the scene
  static constexpr float kHopSeconds = 0.35f;
  static constexpr float kStepSeconds = 0.355f;    // from one hop's start to the next

  bool isLocked = true;
  Ref<Entity> availableToUnlockObj;  // the ring round a token that may be chosen
  int stepNum = -1;                  // its square on the path; -1 in the yard
  Ref<LudoPlayer> player;
  Vec3 startPos{0.f};  // its place in the yard, local to startParent
  Ref<Entity> startParent;
  Ref<AudioSource> soundAudioSource;
  float hopHeight = kHopHeight;  // world units; the scene sets it from the square's size

  // The bot's choice: the same as a finger on the token.
  void MoveToken();
  // Captured: back to its yard, to come out again with a six.
  void OnDeath();

  // Shows or hides the ring and enables or disables the collider with it.
  void Offer(bool on);
  bool isOffered() const;
  // Ends the hop under way at its landing, so hops never overlap however
  // long a frame is. Call it before the token changes square.
  void FinishHop();
  // One hop onto the square the token has just become a child of.
  void HopToSquare(std::function<void()> landed);
  // A walking token is drawn over the tokens it passes.
  void Lift(bool on);

  void onFirstFrame() override;  // takes its yard place
  void onPressed(const Touch& touch) override;

 private:
  TweenRef hop_;
  int order_ = 0;  // its drawing order at rest
};

}  // namespace duel::ludo
