#include "games/reflex/moneygrabber/MoneyGrabberManager.h"

#include "engine/core/Random.h"
#include "games/reflex/moneygrabber/MoneyGrabberBot.h"
#include "games/reflex/moneygrabber/MoneyGrabberInput.h"
#include "games/reflex/moneygrabber/MoneySpawner.h"

namespace duel {

void MoneyGrabberManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
  // With two humans there is no bot: it never starts and its arms stay away.
  if (mode == PlayMode::Players && botPlayer) botPlayer->isActive = false;
}

void MoneyGrabberManager::SetBotDifficulty(int difficulty) {
  if (botPlayer) botPlayer->difficulty = static_cast<Difficulty>(difficulty);
}

void MoneyGrabberManager::ActivateBot() {
  if (botPlayer) botPlayer->isActive = true;
}

void MoneyGrabberManager::StopInput() {
  if (input) input->entity().setActive(false);
}

// The table stops filling once the match is decided; money already held
// may still reach a target and count, but wins nothing more.
void MoneyGrabberManager::OnWin(bool /*redWon*/) {
  if (spawner) spawner->isSpawing = false;
  StopInput();
}

void MoneyGrabberManager::PlayTearSound() { PlayOneShotClip(tear); }
void MoneyGrabberManager::PlayMoneyGet() { PlayOneShotClip(moneyGet); }

bool MoneyGrabberManager::PercentChance(int percent) { return duel::PercentChance(percent); }

}  // namespace duel
