/*
 * Drops random pieces of money on the table on a timer, with a sparkle where each lands. A spawn
 * that is due adds its piece to the list and points the input at that same list; scoring takes the
 * piece off, which makes room for the next.
 */
#include "games/reflex/moneygrabber/MoneySpawner.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "games/reflex/moneygrabber/Money.h"
#include "games/reflex/moneygrabber/MoneyGrabberInput.h"
#include "games/reflex/moneygrabber/MoneyGrabberManager.h"

namespace duel {

void MoneySpawner::onFrame() {
  // The clock stands still while the table is full, so a freed place waits out only what was left
  // of the interval.
  if (!isSpawing || moneySpawns.size() >= static_cast<std::size_t>(kMostOnTable)) return;
  time += gameClock().frameTime;
  if (time < timeToSpawn) return;
  time = 0.f;
  timeToSpawn = static_cast<float>(Rand::range(kNextSpawnLow, kNextSpawnHigh));
  SpawnMoney();
}

void MoneySpawner::SpawnMoney() {
  const float x = static_cast<float>(Rand::range(kGridLow, kGridHigh));
  const float y = static_cast<float>(Rand::range(kGridLow, kGridHigh)) + kGridLift;
  // Rolls 1 to 100: 20 still gives a note, 21 a coin.
  const bool coin = Rand::range(1, 101) > kCoinAbove;
  const Recipe& recipe = coin ? moneyCoin : moneyCash;
  if (!recipe) return;
  // The places are laid around the spawner, which the scene sets in the
  // middle of the table.
  const Vec3 at = transform().position() + Vec3(x, y, 0.f);
  Entity* e = scene().spawn(recipe, at, nullptr, coin ? "Coin" : "Note");
  if (auto* money = e->get<Money>()) moneySpawns.emplace_back(money);
  PlayParticle(at);
  if (manager && manager->input) manager->input->moneyList = &moneySpawns;
}

void MoneySpawner::PlayParticle(Vec3 pos) {
  for (std::size_t i = 0; i < particles.size(); ++i) {
    const Ref<ParticleSystem>& p = particles[i];
    // A system still switched on is busy with an earlier piece and is left alone.
    if (!p || p->entity().activeSelf()) continue;
    p->entity().transform().setPosition(pos);
    p->entity().setActive(true);
    p->play();
    // Off again once its sparkle has died, ready for the next piece.
    callLater("ParticleOff" + std::to_string(i), kParticleSeconds, [p] {
      if (p) p->entity().setActive(false);
    });
  }
}

void MoneySpawner::Remove(const Money* money) {
  // Entries whose piece has already gone are swept out along with the one asked for.
  std::erase_if(moneySpawns, [money](const Ref<Money>& m) { return !m || m.get() == money; });
}

}  // namespace duel
