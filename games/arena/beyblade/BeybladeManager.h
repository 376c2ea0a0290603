#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "games/arena/beyblade/BeybladeController.h"
#include "shell/Level.h"

namespace duel {

// Runs a beyblade match on the count-down flow: the tops wait, spinning,
// until the count-down ends, then every fall out of the arena gives the
// other side a point, and the first to four wins. The points and the win
// sequence are the ones Level keeps; the manager adds the blue stick (shown
// to a second player only) and the clash sounds.
class BeybladeManager : public Level {
 public:
  Ref<BeybladeController> _beybladeController;
  bool isPlayervsPlayer = false;
  Ref<Entity> BlueJoystick;
  std::array<Ref<AudioSource>, 3> HitSound;
  int r = 0;  // the hit sound played last

  static constexpr int kPointsToWin = 4;

  // One clash sound, picked at random. Both tops call it at each contact,
  // and each is heard over the other even when both pick the same one.
  void PlayHitSound();

 protected:
  int WinTarget() const override { return kPointsToWin; }
  void OnSceneStart() override;
  void StartPlay() override;
};

}  // namespace duel
