#include <functional>

#include "MoneyGrabberFixture.h"
#include "engine/render/SpriteRenderer.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct NoteTear : MoneyGrabberFixture {
  // A note held by two arms whose ends sit apart(note) units from each other
  // up the table, set exactly (the bot's spare arms, idle with two humans).
  Ref<Money> pulledNote(const std::function<float(const Money&)>& apart) {
    startQuiet(true);
    Ref<Money> note = place(true, {0.f, 0.f});
    const float half = 0.5f * apart(*note);
    int i = 0;
    for (const Ref<MoneyGrabber>& arm : bot->grabbers) {
      arm->money = note;
      arm->currentPos = Vec3(0.f, i++ == 0 ? -half : half, 0.f);
      arm->entity().setActive(true);
      note->AddGrab(arm.get());
    }
    h.step();
    return note;
  }
};

}  // namespace

// Below the stretch distance a note keeps its shape; between it and the tear
// distance it grows taller in proportion, up to three and a half times.
TEST_F(NoteTear, ANoteStretchesInProportionBetweenItsTwoDistances) {
  struct Case {
    float share;  // of the way from the stretch distance to the tear distance
    float scaleY;
  };
  for (const Case c : {Case{-0.2f, 1.f}, Case{0.f, 1.f}, Case{0.5f, 2.25f}, Case{0.96f, 3.4f}}) {
    SCOPED_TRACE(c.share);
    Ref<Money> note = pulledNote([&](const Money& n) { return n.minDistance + c.share * (n.tearDistance - n.minDistance); });
    EXPECT_NEAR(note->transform().localScale().y, c.scaleY, 0.02f);
    EXPECT_FALSE(note->isTorn());
  }
}

// Pulled to exactly the tear distance a note tears: its arms let go, its
// halves fly apart and fade, nobody scores, and after a second it is gone.
TEST_F(NoteTear, ANotePulledToItsTearDistanceTearsAndScoresForNobody) {
  Ref<Money> note = pulledNote([](const Money& n) { return n.tearDistance; });
  ASSERT_TRUE(note);
  EXPECT_TRUE(note->isTorn());
  EXPECT_FALSE(note->isCash);
  EXPECT_TRUE(note->grabs.empty());
  EXPECT_EQ(freeArms(bot->grabbers), static_cast<int>(bot->grabbers.size()));
  EXPECT_NEAR(note->transform().localScale().y, note->scale.y, 1e-4f);
  EXPECT_FALSE(note->look->enabled());
  Entity* top = note->note1.get();
  Entity* bottom = note->note2.get();
  ASSERT_TRUE(top && bottom);
  EXPECT_TRUE(top->activeSelf());
  const float topStart = top->transform().position().y, bottomStart = bottom->transform().position().y;
  runFor(0.5);
  EXPECT_GT(top->transform().position().y, topStart + 1.f);
  EXPECT_LT(bottom->transform().position().y, bottomStart - 1.f);
  EXPECT_LT(top->get<SpriteRenderer>()->tint().a, 0.7f);
  runFor(0.6);
  EXPECT_FALSE(note && note->entity().activeInHierarchy());
  EXPECT_EQ(manager->player1Score + manager->player2Score, 0);
}

// While its halves fly off, a torn note takes no finger and no bot arm.
TEST_F(NoteTear, ATornNoteCannotBeGrabbed) {
  Ref<Money> note = pulledNote([](const Money& n) { return n.tearDistance + 1.f; });
  ASSERT_TRUE(note->isTorn());
  h.pressWorld(3, at(*note));
  h.step();
  EXPECT_EQ(armOf(3), nullptr);
  EXPECT_TRUE(note->grabs.empty());
  EXPECT_EQ(bot->GetMoney(), nullptr);
}
