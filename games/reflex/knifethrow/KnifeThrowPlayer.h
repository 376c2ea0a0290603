#pragma once
#include "games/reflex/knifethrow/KnifeThrower.h"
#include "shell/GameModes.h"

namespace duel {

// A thrower played by a finger: a tap on its own half throws the ready
// knife. Red's (Player1) hears red's touch-down, any other value blue's.
class KnifeThrowPlayer : public KnifeThrower {
 public:
  Player player = Player::Player1;

  void ResetPlayer() { SetKnife(); }

  bool IsBlue() const override { return player != Player::Player1; }

  void onEnabled() override;
  void onFirstFrame() override;

  static constexpr float kRelaunchSeconds = 0.1f;

 protected:
  float RelaunchDelay() const override { return kRelaunchSeconds; }
  void Throw(KnifeObject &k) override;

 private:
  bool bound_ = false;  // its LaunchKnife is on the input's event
};

}  // namespace duel
