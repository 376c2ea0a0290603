#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/jumpchicken/JumpChickenFixture.h"

namespace duel::testing {

struct JumpChickenFaults : JumpChickenFixture {};

// Two other colliders over the chicken's side, older than the crate, come
// first in the overlap list: the crate is still found and knocks it off.
TEST_F(JumpChickenFaults, TheSideSensorFindsTheCrateAmongOtherColliders) {
  startPlaying(true);
  for (auto& b : redTower->blocks) b->entity().destroy();
  redTower->blocks.clear();
  for (int i = 0; i < 3; ++i) {
    Entity* e = h.scene().create("Clutter");
    e->transform().setPosition(red->sideCol->transform().position());
    e->add<BoxCollider>(Vec2(0.3f))->setSensor(true);
  }
  h.step();
  redTower->CreateBlock();
  ASSERT_TRUE(runUntil([&] { return red->isKnockedOff(); }, 8.f));
  EXPECT_TRUE(redTower->blocks[0]->hitPlayer);
}

// A crate slides through its kinematic body, by the physics step:
// velocity is its speed while it moves, so the chicken's body meets it on
// the step it arrives, also through frames as long as the clock allows.
TEST_F(JumpChickenFaults, CratesSlideThroughTheirBodiesAndStrikeOnLongFramesToo) {
  startPlaying(true);
  JumpBlock* first = redTower->blocks[0].get();
  ASSERT_TRUE(first->rb);
  EXPECT_EQ(first->rb->type(), BodyType::Kinematic);
  for (int i = 0; i < 30 && !red->isKnockedOff(); ++i) h.stepFrame(1.f / 3.f);
  ASSERT_TRUE(red->isKnockedOff());
  EXPECT_TRUE(first->hitPlayer);
}

TEST_F(JumpChickenFaults, SwitchingAnInputOffUnbindsItsChicken) {
  startPlaying(true);
  EXPECT_TRUE(manager->input1->OnPlayer1Down.hasHandlers());
  manager->input1->entity().setActive(false);
  EXPECT_FALSE(manager->input1->OnPlayer1Down.hasHandlers());
  tapRed();
  EXPECT_TRUE(red->isReadyToJump);
}

}  // namespace duel::testing
