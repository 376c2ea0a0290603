#pragma once
#include "engine/audio/AudioSource.h"
#include "shell/Level.h"

namespace duel {

class FruitDuelController;

// Runs a fruit duel: the count-down, then the controller's item and swords
// until a side has cut ten fruits; the win stops the item and both swords,
// shows the winner and goes back to the menu. Level keeps the points, the
// texts, the panels, the shared sounds and the FadePanel, which here dims
// the board while the win sinks in; every scene start counts from 0.
class FruitDuelManager : public Level {
 public:
  Ref<FruitDuelController> _fruitDuelController;
  bool isPlayervsPlayer = false;
  Ref<AudioSource> FruitCuttingSound, HurdleHittingSound;

  static constexpr int kWinPoints = 10;
  static constexpr float kWinDim = 0.35f;       // how dark the board goes behind the winner
  static constexpr float kWinDimSeconds = 0.6f;

  void PlayFruitCuttinSound();
  void PlayHurdleHittingSound();

 protected:
  int WinTarget() const override { return kWinPoints; }
  void OnSceneStart() override;
  void StartPlay() override;
  void OnWinBegins(bool redWon) override;
};

}  // namespace duel
