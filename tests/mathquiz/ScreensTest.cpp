// Both halves on phones and tablets: every button and question inside its
// own half, clear of the back button and the scores, and each button taking
// its own finger.
#include "MathQuizFixture.h"

using namespace duel;
using namespace duel::mathquiz;

namespace {

struct MathQuizScreens : duel::testing::MathQuizFixture {};

Vec4 rectOf(Entity& e) { return e.get<RectLayout>()->screenRect(); }
bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }
bool inside(Vec4 inner, Vec4 outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.z <= outer.x + outer.z + 0.5f &&
         inner.y + inner.w <= outer.y + outer.w + 0.5f;
}

}  // namespace

TEST_F(MathQuizScreens, BothHalvesFitEveryScreenAndEveryButtonTakesItsOwnTouch) {
  for (const auto& shape : duel::testing::everyScreenAnd({{"small 9:16", duel::testing::kSmallPhone}})) {
    SCOPED_TRACE(shape.name);
    open(true, 1, 1, shape.size);
    h.run(Level::kCountDownLength + 0.1f);
    auto* ctrl = h.findComponent<MathQuizController>();
    const Vec4 back = rectOf(*h.find("BackButton"));
    for (bool red : {true, false}) {
      SCOPED_TRACE(red ? "red" : "blue");
      const Vec4 half = rectOf(*h.find(red ? "RedSide" : "BlueSide"));
      const Vec4 score = rectOf(*h.find(red ? "RedPointsTxt" : "BluePointsTxt"));
      const Vec4 card = rectOf(*h.find(red ? "RedQuestionCard" : "BlueQuestionCard"));
      EXPECT_TRUE(inside(card, half));
      EXPECT_FALSE(overlaps(card, back));
      auto& row = red ? ctrl->RedAnswerButtons : ctrl->BlueAnswerButtons;
      for (std::size_t i = 0; i < row.size(); ++i) {
        Vec4 b = rectOf(row[i]->entity());
        EXPECT_TRUE(inside(b, half)) << i;
        EXPECT_FALSE(overlaps(b, back)) << i;
        EXPECT_FALSE(overlaps(b, score)) << i;
        EXPECT_FALSE(overlaps(b, card)) << i;
      }
      // The row spreads over the width the screen gives.
      Vec4 first = rectOf(row.front()->entity()), last = rectOf(row.back()->entity());
      float span = std::max(first.x + first.z, last.x + last.z) - std::min(first.x, last.x);
      EXPECT_GT(span, 0.9f * half.z);
    }
    // A tap on each button answers with that button, on either side.
    for (bool red : {true, false})
      for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(h.runUntil([&] { return ctrl->questionOpen(); }, 3.f));
        auto* manager = h.findComponent<MathQuizManager>();
        manager->RedPoints = manager->BluePoints = 0;  // never a win in this walk
        auto& row = red ? ctrl->RedAnswerButtons : ctrl->BlueAnswerButtons;
        Vec4 r = rectOf(row[static_cast<std::size_t>(i)]->entity());
        h.tap({r.x + r.z * 0.5f, r.y + r.w * 0.5f});
        bool correct = i == ctrl->correctAnswerIndex;
        bool redScored = red == correct;
        EXPECT_EQ(manager->RedPoints, redScored ? 1 : 0) << i;
        EXPECT_EQ(manager->BluePoints, redScored ? 0 : 1) << i;
      }
  }
}
