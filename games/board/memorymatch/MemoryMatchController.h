#pragma once
#include <map>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"

namespace duel::memorymatch {

class MemoryMatchCard;
class MemoryMatchManager;

// The deck and the turns: deals the cards, takes the two cards a side turns
// over, scores a pair (and flies it off the table) or turns a miss back and
// passes the turn, paints the table in the colour of the side to play, and
// plays blue's turns when blue is the bot.
//
// The bot remembers the first card it saw of every face and, on its second
// card, uses that memory with a chance that grows with its difficulty.
class MemoryMatchController : public Component {
 public:
  // Dealing: each card glides to its place; the next follows a moment later.
  static constexpr float kDealMove = 1.f;
  static constexpr float kDealGap = 0.05f;
  static constexpr float kFirstBannerDelay = 1.5f;  // after the last card set off
  // The look at two turned cards before they are judged.
  static constexpr float kLookBeforeCheck = 1.5f;
  // A pair: to the showcase, a pause there, then off the table.
  static constexpr float kToShowcase = 0.75f;
  static constexpr float kShowcasePause = 0.85f;
  static constexpr float kFlyOff = 0.75f;
  static constexpr Vec3 kFlyOffPoint{0.f, 7.f, 0.f};
  static constexpr float kShowcaseTurn = 180.f;  // degrees about the depth axis
  static constexpr int kMatchedOrder = -8;       // a matched pair passes beneath the cards still in play
  // A miss: the cards turn back, then the turn passes.
  static constexpr float kTurnBackPause = 0.6f;
  // The bot's pauses before each card and after the second.
  static constexpr float kBotPause = 1.f;
  // The bot's chance of using its memory on the second card, by difficulty.
  static constexpr float kMemoryChance[3] = {0.45f, 0.65f, 1.f};

  Ref<MemoryMatchManager> _memoryMatchManager;
  std::vector<Ref<Entity>> cardObjects;  // each carries a MemoryMatchCard
  std::vector<Vec3> cardObjectsPos;      // local grid positions, one per card
  std::vector<Sprite> cardFronts;        // the distinct faces; the deck holds each twice
  int difficulty = 1;
  std::vector<Ref<MemoryMatchCard>> cards;
  // The bot's memory: for each face, the first card that was seen with it.
  std::map<int, Ref<MemoryMatchCard>> knownCards;
  Ref<MemoryMatchCard> firstCard, secondCard;
  bool playerTurn = true;  // red's turn
  bool canFlip = true;
  Ref<Entity> firstCardMatchecPos, secondCardMatchedPos;
  Ref<Camera> _camera;
  Color redColor = colors::red;
  Color blueColor = colors::blue;
  Ref<UiImage> RedTurnImg, BlueTurnImg;
  int matchedCounter = 0;

  // Deals the deck onto the grid.
  void StartGame();
  void CardFlipped(MemoryMatchCard& card);
  Sequence CheckMatch();
  Sequence AITurn();
  // The bot's next card; null when no card is left face down.
  MemoryMatchCard* GetCardToFlip(float matchProbability);

  int pairsInDeck() const { return static_cast<int>(cardFronts.size()); }
  bool allPairsFound() const { return matchedCounter >= pairsInDeck(); }
  bool againstBot() const;
  bool botTurnRunning() const { return botTurn_ != 0 && isSequenceRunning(botTurn_); }
  bool checkRunning() const { return check_ != 0 && isSequenceRunning(check_); }

  void onFirstFrame() override;

 private:
  // Shuffles the faces onto the card objects, all face down.
  void makeDeck();
  Sequence deal();
  void flyOff(MemoryMatchCard& a, MemoryMatchCard& b);
  // The board opens to touches only when no cards are being judged and the bot is not playing.
  void reopenBoard();
  void showTurn();

  SequenceId check_ = 0;
  SequenceId botTurn_ = 0;
};

}  // namespace duel::memorymatch
