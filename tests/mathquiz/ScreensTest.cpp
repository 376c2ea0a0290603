// Both halves on phones and tablets: every button and question inside its
// own half, clear of the back button and the scores, and each button taking
// its own finger.
#include "MathQuizFixture.h"

using namespace duel;
using namespace duel::mathquiz;

namespace {

struct Shape {
  const char* name;
  Vec2 size;
};
const Shape kShapes[] = {{"9:16", {1080.f, 1920.f}},  {"9:19.5", {1080.f, 2340.f}}, {"10:16", {1200.f, 1920.f}},
                         {"3:4", {1536.f, 2048.f}},   {"small 9:16", {540.f, 960.f}}};

Vec4 rectOf(Entity& e) { return e.get<RectLayout>()->screenRect(); }
bool overlaps(Vec4 a, Vec4 b) { return a.x < b.x + b.z && b.x < a.x + a.z && a.y < b.y + b.w && b.y < a.y + a.w; }
bool inside(Vec4 inner, Vec4 outer) {
  return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.x + inner.z <= outer.x + outer.z + 0.5f &&
         inner.y + inner.w <= outer.y + outer.w + 0.5f;
}

}  // namespace

TEST(MathQuizScreens, BothHalvesFitEveryScreenAndEveryButtonTakesItsOwnTouch) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    GameManager::ResetForNewRun();
    GameManager::Instance().IsPlayerVsPlayer = true;
    Harness h(1, shape.size);
    h.engine().scenes.add(GameRegistry::kMenuIndex, "Menu", [](Scene& s) { s.create("MenuRoot"); });
    const GameEntry* game = GameRegistry::find("MathQuiz");
    ASSERT_NE(game, nullptr);
    h.engine().scenes.add(game->buildIndex, game->name, game->buildScene);
    ASSERT_TRUE(h.load(game->buildIndex));
    h.run(Level::kCountDownLength + 0.1f);
    auto* ctrl = h.findComponent<MathQuizController>();
    const Vec4 back = rectOf(*h.find("BackButton"));
    for (bool red : {true, false}) {
      SCOPED_TRACE(red ? "red" : "blue");
      const Vec4 half = rectOf(*h.find(red ? "RedHalf" : "BlueHalf"));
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
