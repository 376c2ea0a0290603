#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"

namespace duel::ludo {

class LudoPlayer;

// A side's die. A roll tumbles it in eight turns through its six tumbling
// rotations, a new face showing at each, then it comes to rest on the
// rolled value and, half a second later, hands the value to its side. The
// first roll of the match is always a six.
class LudoDice : public Component {
 public:
  static constexpr int kTumbles = 8;
  static constexpr float kAfterRestSeconds = 0.5f;

  float rollTime = 1.f;
  // The resting rotation of each value 1 … 6; the face picture shows the value.
  std::array<Vec3, 6> rotsValWise{};
  bool isRolling = false;
  std::array<Vec3, 6> diceRotations{};  // the tumble's rotations, set when the scene starts
  Ref<LudoPlayer> myPlayer;
  bool isFirstTime = true;
  Ref<AudioSource> soundAudioSource;
  int lastRan = -1;
  int ran = -1;  // the last tumbling rotation used

  Ref<SpriteRenderer> face;   // shows one face picture at a time
  std::array<Sprite, 6> faces;  // value 1 … 6
  int shownValue = 1;

  void RollDice();
  void ShowFace(int value);

  void onFirstFrame() override;

 private:
  Sequence Roll(int value);
};

}  // namespace duel::ludo
