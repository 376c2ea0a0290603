#include "games/arena/beyblade/BeybladeManager.h"

#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "shell/GameManager.h"

namespace duel {

void BeybladeManager::OnSceneStart() {
  // Against the bot the blue stick is hidden, so touches there do nothing.
  if (BlueJoystick) BlueJoystick->setActive(GameManager::Instance().IsPlayerVsPlayer);
}

// Nothing else starts here: the tops drive themselves once isBattleTime is on.
void BeybladeManager::StartPlay() { isPlayervsPlayer = GameManager::Instance().IsPlayerVsPlayer; }

void BeybladeManager::PlayHitSound() {
  r = Rand::range(0, static_cast<int>(HitSound.size()));
  const Ref<AudioSource>& source = HitSound[static_cast<std::size_t>(r)];
  if (source) source->playOneShot(source->clip());
}

}  // namespace duel
