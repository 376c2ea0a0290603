#pragma once
#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/ui/UiText.h"
#include "shell/Level.h"

namespace duel::paintfight {

class Drawable;
class PaintFightRollerBot;
class PaintFightRollerControl;

// Runs a paint fight: the count-down opens a round of `roundSeconds` in
// which both rollers paint the one canvas; when the time is up the painted
// pixels of each colour become RedPoints and BluePoints and CheckWinner
// names the side with more (a tie goes to blue). While the round runs, the
// score texts show each side's share of the canvas and the two clocks show
// the time left. Points start from 0 whenever the scene starts.
class PaintFightManager : public Level {
 public:
  Ref<PaintFightRollerControl> _blueRollerController;
  Ref<PaintFightRollerBot> _paintFightRollerBot;
  bool isPlayervsPlayer = false;
  Ref<Entity> BlueJoystick;

  // Red's and blue's painters; blue's follows whichever blue roller plays.
  std::array<Ref<Drawable>, 2> painters;
  // The time left, once facing each player.
  std::array<Ref<UiText>, 2> clockTexts;
  float roundSeconds = 60.f;

  // How often the shares on the score texts are counted again, and from
  // when on the clocks warn and tick.
  static constexpr float kShareRefresh = 0.5f;
  static constexpr float kWarnFrom = 10.f;
  static constexpr float kTickFrom = 5.f;
  static constexpr Color kClockColor = colors::white;
  static constexpr Color kWarnColor = Color::hex(0xFFC107);
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseSeconds = 0.4f;

  float timeLeft() const { return timeLeft_; }
  bool isRoundOver() const { return roundOver_; }
  // The end of the round: counts the paint and names the winner, once.
  void TimeUp();
  // Pixels of red's (or blue's) paint on the canvas now.
  int paintedPixels(bool red) const;
  // Share of the canvas in whole percents, as the score texts show it.
  int paintedPercent(bool red) const;

  void onFrame() override;

 protected:
  int WinTarget() const override { return 4; }
  void OnSceneStart() override;
  void StartPlay() override;
  void OnWinBegins(bool redWon) override;

 private:
  void showShares();
  void showClock();
  void pulseClocks();

  float timeLeft_ = 0.f;
  float shareClock_ = 0.f;
  int lastTick_ = -1;
  bool roundOver_ = false;
};

}  // namespace duel::paintfight
