#include "games/reflex/handslap/HandSlapTrigger.h"

#include "engine/core/Entity.h"
#include "games/reflex/handslap/HandSlapManager.h"
#include "games/reflex/handslap/HandSlapPlayer.h"

namespace duel {

void HandSlapTrigger::onFirstFrame() { manager = HandSlapManager::inst; }

void HandSlapTrigger::Touched(Collider& other) {
  // Notices reach disabled components too, and a slap scores once.
  if (!entity().activeInHierarchy() || targetCollider.get() != &other) return;
  TargetHit();
  entity().setActive(false);
}

void HandSlapTrigger::TargetHit() {
  if (!manager) manager = HandSlapManager::inst;
  HandSlapManager* m = manager.get();
  if (!m) return;
  HandSlapPlayer* red = m->redHand();
  HandSlapHand* blue = m->blueSide();
  // The turn is kept only for a slap that scored: a stray notice with nobody
  // slapping must not keep the next missed slap's turn.
  if (red && red->isAttacking) {
    m->skipTurn = true;
    m->GiveScorePlayer1();
    if (blue) blue->GotHit();
    if (m->mode == PlayMode::Bot) m->Player1HitParticle();
    else m->Player2HitParticle();
  } else if (blue && blue->isAttacking) {
    m->skipTurn = true;
    m->GiveScorePlayer2();
    if (red) red->GotHit();
    m->Player2HitParticle();
  }
}

}  // namespace duel
