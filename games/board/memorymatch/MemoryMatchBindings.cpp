// Memory match from keys and pads: on its own turn a side moves a highlight
// over the cards still face down and turns the one under it.
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "games/board/memorymatch/MemoryMatchCard.h"
#include "games/board/memorymatch/MemoryMatchController.h"
#include "games/board/memorymatch/MemoryMatchManager.h"
#include "shell/keys/GameKeys.h"

namespace duel::memorymatch {

namespace {
constexpr float kRingSize = 1.4f;  // round the middle of a card
// Each side's highlight starts in the block of cards nearest that side.
constexpr Vec2 kRedStart{0.f, -2.f};
constexpr Vec2 kBlueStart{0.f, 2.f};

std::vector<Vec2> faceDownCards(Scene& s) {
  std::vector<Vec2> out;
  if (const MemoryMatchController* c = s.findComponent<MemoryMatchController>())
    for (const Ref<MemoryMatchCard>& card : c->cards)
      if (card && !card->isFlipped && card->entity().activeInHierarchy()) out.push_back(card->transform().position2());
  return out;
}

SideKeys side(bool red) {
  SideKeys k;
  k.aim = SideKeys::Aim::Points;
  k.points = faceDownCards;
  k.at = [red](Scene&) { return red ? kRedStart : kBlueStart; };
  k.cursorSize = kRingSize;
  k.active = [red](Scene& s) {
    const MemoryMatchController* c = s.findComponent<MemoryMatchController>();
    const MemoryMatchManager* m = s.findComponent<MemoryMatchManager>();
    return c && m && m->isBattleTime && c->canFlip && c->playerTurn == red;
  };
  k.move = "pick a card";
  k.main = "flip it";
  return k;
}

const bool registered = GameKeys::add("MemoryMatch", [] { return GameKeys{side(true), side(false)}; });
}  // namespace

}  // namespace duel::memorymatch
