/*
 * Shuffles the faces onto the cards, then runs the game as short sequences that hand over to each
 * other. A pick by finger or by the bot ends in CardFlipped, whose second card starts CheckMatch;
 * that scores the pair or turns it back and, when the side to play is the bot, starts AITurn,
 * which picks through CardFlipped again. canFlip shuts the board to fingers meanwhile, and after a
 * pair it stays shut until the cards have left. The deck must be made before StartGame, since
 * dealing walks the cards collected there.
 */
#include "games/board/memorymatch/MemoryMatchController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "games/board/memorymatch/MemoryMatchCard.h"
#include "games/board/memorymatch/MemoryMatchManager.h"
#include "shell/GameManager.h"
#include "shell/TurnBanner.h"

namespace duel::memorymatch {

void MemoryMatchController::onFirstFrame() {
  difficulty = GameManager::Instance().DifficultyStatus;
  makeDeck();
}

void MemoryMatchController::makeDeck() {
  if (cardObjects.empty()) {
    DebugLog::write("No card objects assigned to the GameManager.");
    return;
  }
  // Every face twice, in the order of a random key drawn for each.
  std::vector<std::pair<float, int>> deck;
  for (int face = 0; face < pairsInDeck(); ++face)
    for (int copy = 0; copy < 2; ++copy) deck.push_back({Rand::value(), face});
  // Sorting by the random keys is the shuffle: keys 0.7 and 0.2 for face 0, 0.5 and 0.9 for face
  // 1, give the order 0, 1, 0, 1.
  std::stable_sort(deck.begin(), deck.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < cardObjects.size() && i < deck.size(); ++i) {
    if (!cardObjects[i]) continue;
    auto* card = cardObjects[i]->get<MemoryMatchCard>();
    if (!card) continue;
    card->face = deck[i].second;
    card->cardFront = cardFronts[static_cast<std::size_t>(card->face)];
    card->ResetCard();
    cards.push_back(card);
  }
}

void MemoryMatchController::StartGame() { runSequence(deal()); }

Sequence MemoryMatchController::deal() {
  // Card i sets off i times 0.05 s in: the last of eighteen leaves at 0.85 s and lands at 1.85 s,
  // half a second before the banner.
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (i > 0) co_await wait(kDealGap);
    if (cards[i] && i < cardObjectsPos.size())
      tween::travel(cards[i]->entity(), cardObjectsPos[i], kDealMove, Space::Local);
  }
  co_await wait(kFirstBannerDelay);
  if (RedTurnImg) TurnBanner::pop(*RedTurnImg, BlueTurnImg.get());
}

bool MemoryMatchController::againstBot() const {
  if (_memoryMatchManager) return !_memoryMatchManager->isPlayervsPlayer;
  return !GameManager::Instance().IsPlayerVsPlayer;
}

void MemoryMatchController::CardFlipped(MemoryMatchCard& card) {
  if (!knownCards.contains(card.face)) knownCards[card.face] = &card;
  if (!firstCard) {
    firstCard = &card;
    return;
  }
  secondCard = &card;
  check_ = runSequence(CheckMatch());
}

Sequence MemoryMatchController::CheckMatch() {
  canFlip = false;
  co_await wait(kLookBeforeCheck);
  MemoryMatchCard* a = firstCard.get();
  MemoryMatchCard* b = secondCard.get();
  if (a && b && a->face == b->face) {
    if (_memoryMatchManager) {
      _memoryMatchManager->PlayMatchedSound();
      if (playerTurn) _memoryMatchManager->AddRedPoint();
      else _memoryMatchManager->AddBluePoint();
    }
    flyOff(*a, *b);
    knownCards.erase(a->face);
    matchedCounter += 1;
    if (allPairsFound() && _memoryMatchManager) _memoryMatchManager->CheckWinner();
  } else {
    // The turn passes after 0.6 s, just as long as the three 0.2 s steps of turning back.
    if (a) a->FlipCard();
    if (b) b->FlipCard();
    co_await wait(kTurnBackPause);
    canFlip = true;
    playerTurn = !playerTurn;
    showTurn();
  }
  // Cleared before the bot starts, or its first pick would be taken for a second card and judged.
  firstCard = {};
  secondCard = {};
  // After the last pair there is nothing left for the bot to turn.
  if (!playerTurn && againstBot() && !allPairsFound()) botTurn_ = runSequence(AITurn());
}

void MemoryMatchController::flyOff(MemoryMatchCard& a, MemoryMatchCard& b) {
  Ref<MemoryMatchController> self(this);
  const Ref<Entity> showcase[2] = {firstCardMatchecPos, secondCardMatchedPos};
  MemoryMatchCard* pair[2] = {&a, &b};
  for (int i = 0; i < 2; ++i) {
    Entity& card = pair[i]->entity();
    scene().system<TweenSystem>().stopTweensOf(card);
    if (pair[i]->_spriteRenderer) pair[i]->_spriteRenderer->orderInLayer = kMatchedOrder;
    Vec3 to = showcase[i] ? showcase[i]->transform().localPosition() : card.transform().localPosition();
    Vec3 scale = showcase[i] ? showcase[i]->transform().localScale() : card.transform().localScale();
    tween::travel(card, to, kToShowcase, Space::Local);
    tween::resize(card, scale, kToShowcase);
    tween::turn(card, {0.f, 0.f, kShowcaseTurn}, kToShowcase, Turn::Shortest, Space::Local);
    Ref<Entity> ref(&card);
    bool last = i == 1;
    // Queued now but held for 1.6 s, so the card leaves after its stop in the showcase and is gone
    // at 2.35 s. The second card alone reopens the board, so that is tried once per pair.
    tween::travel(card, kFlyOffPoint, kFlyOff, Space::Local)
        .delay(kToShowcase + kShowcasePause)
        .whenDone([self, ref, last] {
          if (ref) ref->setActive(false);  // off the table for good
          if (last && self) self->reopenBoard();
        })
        .tieTo(*this);
  }
}

void MemoryMatchController::reopenBoard() {
  // A pair found by the bot starts its next turn at once, while the pair is
  // still flying: the board stays closed until that turn is over.
  if (checkRunning() || botTurnRunning()) return;
  canFlip = true;
}

void MemoryMatchController::showTurn() {
  if (_camera) _camera->background = playerTurn ? redColor : blueColor;
  UiImage* shown = (playerTurn ? RedTurnImg : BlueTurnImg).get();
  UiImage* other = (playerTurn ? BlueTurnImg : RedTurnImg).get();
  if (shown) TurnBanner::pop(*shown, other);
}

Sequence MemoryMatchController::AITurn() {
  canFlip = false;
  // Clamped to the table's three entries: a difficulty of 5 reads 1.0, one of -1 reads 0.45.
  const float memory = kMemoryChance[std::clamp(difficulty, 0, 2)];
  for (int pick = 0; pick < 2; ++pick) {
    co_await wait(kBotPause);
    MemoryMatchCard* card = GetCardToFlip(memory);
    if (!card) co_return;  // nothing left face down
    // Turned directly, as onPressed would refuse the card while canFlip is false.
    card->FlipCard();
    CardFlipped(*card);
  }
  co_await wait(kBotPause);
}

MemoryMatchCard* MemoryMatchController::GetCardToFlip(float matchProbability) {
  std::vector<MemoryMatchCard*> faceDown;
  // Matched cards stay in the list with isFlipped still true, so this test leaves them out too.
  for (const Ref<MemoryMatchCard>& c : cards)
    if (c && !c->isFlipped) faceDown.push_back(c.get());
  if (faceDown.empty()) return nullptr;
  // Memory serves only the second pick, as the first has no face to look for. If the remembered
  // card is the first card itself, or is face up, the pick is random.
  if (firstCard && matchProbability > Rand::value()) {
    auto known = knownCards.find(firstCard->face);
    if (known != knownCards.end() && known->second && known->second != firstCard && !known->second->isFlipped)
      return known->second.get();
  }
  return faceDown[static_cast<std::size_t>(Rand::range(0, static_cast<int>(faceDown.size())))];
}

}  // namespace duel::memorymatch
