#include "games/arena/paintfight/PaintFightManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/tween/Tweens.h"
#include "games/arena/paintfight/Drawable.h"
#include "games/arena/paintfight/PaintFightRollerBot.h"
#include "games/arena/paintfight/PaintFightRollerControl.h"
#include "shell/GameManager.h"

namespace duel::paintfight {

namespace {
void show(Component* c, bool on) {
  if (c) c->entity().setActive(on);
}
}  // namespace

// With two players blue steers its own roller; against the bot the bot's
// roller plays, and blue's painter follows whichever is on.
void PaintFightManager::OnSceneStart() {
  RedPoints = 0;
  BluePoints = 0;
  const bool twoPlayers = GameManager::Instance().IsPlayerVsPlayer;
  if (BlueJoystick) BlueJoystick->setActive(twoPlayers);
  show(_blueRollerController.get(), twoPlayers);
  show(_paintFightRollerBot.get(), !twoPlayers);
  if (Drawable* blue = painters[1].get()) {
    Component* roller = twoPlayers ? static_cast<Component*>(_blueRollerController.get())
                                   : static_cast<Component*>(_paintFightRollerBot.get());
    if (roller) blue->targetPos = &roller->entity();
  }
  timeLeft_ = roundSeconds;
  showShares();
  showClock();
}

void PaintFightManager::StartPlay() {
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  timeLeft_ = roundSeconds;
}

void PaintFightManager::onFrame() {
  if (!isBattleTime || roundOver_) return;
  const float dt = gameClock().frameTime;
  timeLeft_ = std::max(timeLeft_ - dt, 0.f);
  shareClock_ += dt;
  if (shareClock_ >= kShareRefresh) {
    shareClock_ = 0.f;
    showShares();
  }
  const int whole = static_cast<int>(std::ceil(timeLeft_));
  if (whole != lastTick_ && whole > 0) {
    if (whole <= kTickFrom) playIfPresent(CountSound);
    if (whole <= kWarnFrom) pulseClocks();
  }
  lastTick_ = whole;
  showClock();
  if (timeLeft_ <= 0.f) TimeUp();
}

// The paint decides: each side's pixels are its points, and the side with
// more wins. Once: the round ends here whoever asks again.
void PaintFightManager::TimeUp() {
  if (roundOver_ || winSequenceStarted()) return;
  roundOver_ = true;
  timeLeft_ = 0.f;
  showClock();
  playIfPresent(WhistleSound);
  RedPoints = paintedPixels(true);
  BluePoints = paintedPixels(false);
  showShares();
  CheckWinner();
}

void PaintFightManager::OnWinBegins(bool) {
  roundOver_ = true;
  for (const Ref<Drawable>& p : painters)
    if (p && p->brushSound) p->brushSound->stop();
}

int PaintFightManager::paintedPixels(bool red) const {
  const Drawable* p = painters[red ? 0 : 1].get();
  if (!p || !p->drawable_texture) return 0;
  return p->drawable_texture->count(p->Pen_Colour);
}

int PaintFightManager::paintedPercent(bool red) const {
  const Drawable* p = painters[red ? 0 : 1].get();
  if (!p || !p->drawable_texture) return 0;
  const float all = static_cast<float>(p->drawable_texture->width()) * static_cast<float>(p->drawable_texture->height());
  return static_cast<int>(std::lround(100.f * static_cast<float>(paintedPixels(red)) / all));
}

// The score texts show the shares of the canvas, not the raw pixel counts.
void PaintFightManager::showShares() {
  if (RedPointsTxt) RedPointsTxt->text = std::to_string(paintedPercent(true)) + "%";
  if (BluePointsTxt) BluePointsTxt->text = std::to_string(paintedPercent(false)) + "%";
}

// Each of the last seconds swells the clocks and lets them settle.
void PaintFightManager::pulseClocks() {
  for (const Ref<UiText>& t : clockTexts) {
    if (!t) continue;
    Entity& e = t->entity();
    e.transform().setLocalScale(Vec3(kPulseScale));
    tween::resize(e, 1.f, kPulseSeconds).ease(Ease::QuadOut).tieTo(*this);
  }
}

void PaintFightManager::showClock() {
  const int whole = static_cast<int>(std::ceil(timeLeft_));
  char words[16];
  std::snprintf(words, sizeof words, "%d:%02d", whole / 60, whole % 60);
  const bool warn = timeLeft_ <= kWarnFrom;
  for (const Ref<UiText>& t : clockTexts) {
    if (!t) continue;
    t->text = words;
    t->color = warn ? kWarnColor : kClockColor;
  }
}

}  // namespace duel::paintfight
