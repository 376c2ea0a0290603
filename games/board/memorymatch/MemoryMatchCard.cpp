/*
 * Turns one card over and passes a finger's pick to the controller, which calls the same turn-over
 * itself for the bot's picks and to turn back a miss.
 */
#include "games/board/memorymatch/MemoryMatchCard.h"

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "games/board/memorymatch/MemoryMatchController.h"
#include "games/board/memorymatch/MemoryMatchManager.h"

namespace duel::memorymatch {

void MemoryMatchCard::FlipCard() {
  isFlipped = !isFlipped;
  if (_memoryMatchManager) _memoryMatchManager->PlayFlipSound();
  // A turn-over started before the last one ended takes over from where the card stands.
  flip_.stop();
  Ref<MemoryMatchCard> self(this);
  flip_ = tween::resize(entity(), kEdgeOnScale, kFlipStep).ease(Ease::Linear).whenDone([self] {
    if (!self) return;
    // The picture changes while the card is edge-on, its width at zero, and follows isFlipped as
    // it stands at that moment.
    if (self->_spriteRenderer) self->_spriteRenderer->setSprite(self->isFlipped ? self->cardFront : self->cardBack);
    self->flip_ = tween::resize(self->entity(), kPopScale, kFlipStep).ease(Ease::Linear).whenDone([self] {
      if (self) self->flip_ = tween::resize(self->entity(), kRestScale, kFlipStep).ease(Ease::Linear);
    });
  });
}

void MemoryMatchCard::ResetCard() {
  isFlipped = false;
  if (_spriteRenderer) _spriteRenderer->setSprite(cardBack);
}

void MemoryMatchCard::onPressed(const Touch&) {
  // A card already face up is refused, so one card cannot count as both halves of a pair.
  if (isFlipped || !_memoryMatchController || !_memoryMatchManager) return;
  if (!_memoryMatchController->canFlip || !_memoryMatchManager->isBattleTime) return;
  FlipCard();
  _memoryMatchController->CardFlipped(*this);
}

}  // namespace duel::memorymatch
