#pragma once
#include "engine/audio/AudioSource.h"
#include "shell/Level.h"

namespace duel::memorymatch {

class MemoryMatchController;

// The match around the cards: the count-down plays while the cards are
// dealt, points are only counted (no target: the ninth pair calls
// CheckWinner), and the win panel comes a little later than in most games so
// the last pair can fly off first.
class MemoryMatchManager : public Level {
 public:
  static constexpr float kWinFirstWait = 2.5f;
  // The deal starts a moment into the count-down, so red's banner pops just
  // after "GO!" instead of under it (the deal takes 2.35 s to the banner).
  static constexpr float kDealDelay = 0.4f;

  Ref<MemoryMatchController> _memoryMatchController;
  bool isPlayervsPlayer = false;
  Ref<AudioSource> FlipSound;
  Ref<AudioSource> MatchedSound;

  void PlayFlipSound();
  void PlayMatchedSound();

 protected:
  float WinFirstWait() const override { return kWinFirstWait; }
  void OnSceneStart() override;
  void StartPlay() override;
};

}  // namespace duel::memorymatch
