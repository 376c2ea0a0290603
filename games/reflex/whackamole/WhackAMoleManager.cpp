/*
 * Drives the match on a spawn timer: when it runs out, a random hole is drawn, entered in
 * currentMoles and its mole activated. A hole stays taken until RemoveMoleFromList drops its mole.
 * Points and misses both shorten spawnTime, and a win clears `playing`, which halts the timer.
 */
#include "games/reflex/whackamole/WhackAMoleManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "games/reflex/whackamole/Mole.h"
#include "services/AMAnalytics.h"
#include "services/AdCaller.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel {

namespace {
// The score that just went up swells for a moment, so both players see who scored.
constexpr float kPulseScale = 1.3f;
constexpr float kPulseSeconds = 0.09f;
}  // namespace

void WhackAMoleManager::OnSceneStart() {
  TotalPointsCounter = 0;
  isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer;
  DifficultyFunc(GameManager::Instance().DifficultyStatus);
}

void WhackAMoleManager::DifficultyFunc(int n) {
  switch (n) {
    case 0: MissProbability = 0.5f; break;
    case 1: MissProbability = 0.3f; break;
    case 2: MissProbability = 0.15f; break;
    // An unknown difficulty keeps the current MissProbability, which starts at 0.3, the same as
    // case 1.
    default: break;
  }
}

void WhackAMoleManager::StartGame() {
  isBattleTime = true;
  for (std::size_t i = 0; i < moles.size(); ++i) {
    if (!moles[i]) continue;
    moles[i]->Hide();
    // The index must equal the mole's place in `moles`, because RemoveMoleFromList looks the mole
    // up by it.
    moles[i]->SetIndex(static_cast<int>(i));
  }
  currentMoles.clear();
  playing = true;
  timeRemaining = spawnTime;
}

void WhackAMoleManager::onFrame() {
  if (!playing) return;
  timeRemaining -= gameClock().frameTime;
  if (timeRemaining > 0.f) return;
  // Restarted before the checks below, so a draw that finds no free mole still costs a full
  // interval.
  timeRemaining = spawnTime;
  if (moles.empty()) return;
  Mole* mole = moles[static_cast<std::size_t>(Rand::range(0, static_cast<int>(moles.size())))].get();
  if (!mole || isOccupied(*mole)) return;  // a taken hole loses this turn
  currentMoles.push_back(mole);
  mole->Activate();
}

bool WhackAMoleManager::isOccupied(const Mole& mole) const {
  return std::any_of(currentMoles.begin(), currentMoles.end(), [&](const Ref<Mole>& m) { return m == &mole; });
}

// Scoring does not free the hole; that takes a separate RemoveMoleFromList call, whereas Missed
// does both.
void WhackAMoleManager::AddRedPoint() {
  Level::AddRedPoint();
  pulse(RedPointsTxt);
  DecreaseSpawnTime();
}

void WhackAMoleManager::AddBluePoint() {
  Level::AddBluePoint();
  pulse(BluePointsTxt);
  DecreaseSpawnTime();
}

void WhackAMoleManager::pulse(const Ref<UiText>& score) {
  if (!score) return;
  Entity& e = score->entity();
  // Stops a pulse still running from an earlier point, so two quick points don't resize the same
  // text at once.
  scene().system<TweenSystem>().stopTweensOf(e, true);
  tween::resize(e, kPulseScale, kPulseSeconds).loop(2, LoopKind::OutAndBack);
}

void WhackAMoleManager::DecreaseSpawnTime() {
  // The countdown already running in onFrame keeps its length; a step from 0.8 to 0.7 first shows
  // at the next restart.
  if (spawnTime > minSpawnTime) spawnTime -= kSpawnStep;
}

void WhackAMoleManager::Missed(int moleIndex) {
  RemoveMoleFromList(moleIndex);
  DecreaseSpawnTime();
}

void WhackAMoleManager::RemoveMoleFromList(int moleIndex) {
  if (moleIndex < 0 || moleIndex >= static_cast<int>(moles.size())) {
    DebugLog::write("WhackAMole: no mole at index " + std::to_string(moleIndex));
    return;
  }
  Mole* mole = moles[static_cast<std::size_t>(moleIndex)].get();
  // Also sweeps out empty references, and does nothing for a mole that isn't listed, so a repeated
  // call is harmless.
  std::erase_if(currentMoles, [&](const Ref<Mole>& m) { return !m || m == mole; });
}

Sequence WhackAMoleManager::RedWinFunc() { return matchWon(true); }
Sequence WhackAMoleManager::BlueWinFunc() { return matchWon(false); }

// Spawning stops and every mole freezes where it is; the winner's panel
// follows a moment later. Play stays on (isBattleTime), only the moles stop.
Sequence WhackAMoleManager::matchWon(bool red) {
  playing = false;
  for (const Ref<Mole>& m : moles)
    if (m) m->StopGame();
  co_await wait(WinFirstWait());
  // A missing panel is skipped, and the sound and the level shift still follow.
  if (Entity* panel = (red ? RedWinPanel : BlueWinPanel).get()) panel->setActive(true);
  PlayWinSound();
  co_await wait(3.f);
  LevelShiftFunc();
}

void WhackAMoleManager::BackBtnFunc() {
  if (auto* a = AMAnalytics::Instance()) a->ReportEvent("Progression", GameManager::Instance().CurrentGameName, "Exit");
  AdCaller::ShowInterstitial();
  scene().engine().scenes.load(GameRegistry::kMenuIndex);
}

void WhackAMoleManager::PlayTapSound() {
  // Without this, an empty list would give the draw no valid index.
  if (TapSound.empty()) return;
  playIfPresent(TapSound[static_cast<std::size_t>(Rand::range(0, static_cast<int>(TapSound.size())))]);
}

void WhackAMoleManager::PlayWhistleSound() { playIfPresent(WhistleSound); }
void WhackAMoleManager::PlayMoleShowSound() { playIfPresent(MoleShowSound); }

}  // namespace duel
