/*
 * Runs the tutorial panel's picture loops against the scene clock and checks order, timing,
 * replacement and unusable input. Several tests put their own frames into an animation group and
 * clear makeFrames, so that the game's own pictures do not take their place. The helper
 * frameShown() turns the sprite on display back into a frame number. Each running animation counts
 * as a sequence of the scene, which is how the tests notice one that is left over or should not
 * have started.
 */
#include "MenuFixture.h"
#include "engine/core/Log.h"

using namespace duel;
using namespace duel::testing;

namespace {

struct MenuTutorial : MenuTest {
  // The frame number of `group` on show now, -1 for none of them.
  int frameShown(const AnimationGroup& group) {
    // The first match wins, so the frames of a group have to look different from each other for
    // the number to mean anything.
    for (std::size_t i = 0; i < group.frames.size(); ++i)
      if (sameSprite(tutorial().spriteRenderer->sprite, group.frames[i])) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace

TEST_F(MenuTutorial, HowToPlayLoopsTheFramesAndHoldsTheLastOne) {
  openMenu();
  std::vector<Sprite>& frames = tutorial().animationGroups[1].frames;
  frames.clear();
  tutorial().animationGroups[1].makeFrames = nullptr;  // these frames, not the game's own
  // Numbered badges give three frames that can be told apart.
  for (int f = 1; f <= 3; ++f) frames.push_back(art::numberBadge(200, f, colors::blue));
  h.tap(centreOf(menu().objects[1]->entity()));
  const double start = now();
  tapIn(menu().gamePanel, "HowToPlay");
  ASSERT_TRUE(shown(tutorial().TutorialObj));
  const AnimationGroup& group = tutorial().animationGroups[1];
  ASSERT_EQ(group.frames.size(), 3u);
  EXPECT_EQ(tutorial().currentAnimationIndex, 1);
  EXPECT_TRUE(tutorial().isAnimating);

  // When the picture changes, relative to the first frame's appearance.
  std::vector<std::pair<double, int>> changes;
  // The value -2 is neither a frame number nor the -1 for no match, so the first pass always
  // records a change.
  int last = -2;
  double first = -1.0;
  // A round lasts 0.1 + 0.1 + 2.1 = 2.3 s. The third begins at 4.6 and the fourth would begin at
  // 6.9, so six seconds hold exactly nine changes.
  while (now() < start + 6.0) {
    int f = frameShown(group);
    if (f != last) {
      // Times count from the first picture seen, which takes the delay of the tap out of the
      // comparison.
      if (first < 0.0) first = now();
      changes.push_back({now() - first, f});
      last = f;
    }
    h.step();
  }
  // 0.1 s per frame, the last one 2 s longer, then over again.
  const std::vector<std::pair<double, int>> expected = {{0.0, 0}, {0.1, 1}, {0.2, 2}, {2.3, 0},
                                                        {2.4, 1}, {2.5, 2}, {4.6, 0}, {4.7, 1}, {4.8, 2}};
  ASSERT_EQ(changes.size(), expected.size());
  for (std::size_t i = 0; i < changes.size(); ++i) {
    EXPECT_EQ(changes[i].second, expected[i].second) << i;
    EXPECT_NEAR(changes[i].first, expected[i].first, 1e-3) << i;
  }

  // Closing stops the loop where it is.
  tapIn(tutorial().TutorialObj, "Close");
  EXPECT_FALSE(shown(tutorial().TutorialObj));
  EXPECT_FALSE(tutorial().isAnimating);
  int held = frameShown(group);
  // The sprite is kept as well, since frameShown() gives -1 for every picture outside the group
  // and could not tell two of those apart.
  const Sprite before = tutorial().spriteRenderer->sprite;
  h.run(3.f);
  EXPECT_EQ(frameShown(group), held);
  EXPECT_TRUE(sameSprite(tutorial().spriteRenderer->sprite, before));
}

TEST_F(MenuTutorial, StartingAnotherAnimationReplacesTheRunningOne) {
  openMenu();
  tutorial().animationGroups[2].frames = {art::circle(64, colors::red), art::circle(64, colors::blue)};
  tutorial().animationGroups[2].makeFrames = nullptr;
  tutorial().StartAnimation(0);
  h.run(0.15f);
  tutorial().StartAnimation(2);
  // No frame has run since the call, so StartAnimation() must put the first picture up by itself.
  EXPECT_EQ(frameShown(tutorial().animationGroups[2]), 0);
  h.run(0.1f);
  EXPECT_EQ(frameShown(tutorial().animationGroups[2]), 1);
  // A count of one shows that the first loop was ended and does not go on changing the same
  // picture.
  EXPECT_EQ(h.scene().sequenceCount(), 1u);
}

TEST_F(MenuTutorial, AnInvalidIndexIsLoggedAndLeavesThePanelShown) {
  openMenu();
  // The three values lie just below the range, just past its end and far beyond it.
  for (int bad : {-1, static_cast<int>(games.size()), 1000}) {
    SCOPED_TRACE(bad);
    DebugLog::clear();
    // Stopping first means that a sequence counted below could only come from the invalid call.
    tutorial().StopAnimation();
    tutorial().StartAnimation(bad);
    EXPECT_TRUE(DebugLog::contains("Invalid animation index."));
    EXPECT_TRUE(shown(tutorial().TutorialObj));
    EXPECT_EQ(h.scene().sequenceCount(), 0u);
  }
}

TEST_F(MenuTutorial, AGameWithoutFramesShowsAnEmptyPicture) {
  openMenu();
  tutorial().animationGroups[0].frames.clear();
  tutorial().animationGroups[0].makeFrames = nullptr;
  tutorial().StartAnimation(0);
  // Three seconds is longer than the usual pause on a last frame, so an empty list is also tried
  // over time.
  h.run(3.f);
  EXPECT_FALSE(tutorial().spriteRenderer->sprite.valid());
  EXPECT_TRUE(shown(tutorial().TutorialObj));
}
