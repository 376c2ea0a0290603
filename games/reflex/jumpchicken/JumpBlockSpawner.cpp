/*
 * Feeds a tower with sliding blocks. The frame timer runs only while there is room for another
 * mover, and once it passes timeToSpawn a new block is made at a height worked out from the last
 * one in the list. Each new block joins the end of that list, so its order decides where the next
 * one goes.
 */
#include "games/reflex/jumpchicken/JumpBlockSpawner.h"

#include "engine/core/Clock.h"
#include "engine/core/Entity.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "games/reflex/jumpchicken/JumpBlock.h"

namespace duel {

bool JumpBlockSpawner::AreBlocksMoving() const {
  int moving = 0;
  for (const auto& b : blocks)
    if (b && b->isMoving) ++moving;
  return moving >= maxBlocksMoving;
}

void JumpBlockSpawner::onFrame() {
  if (AreBlocksMoving()) return;
  time += gameClock().frameTime;
  if (time > timeToSpawn) {
    time = 0.f;
    CreateBlock();
  }
}

JumpBlock* JumpBlockSpawner::Make(const JumpBlockTemplate& from, Vec3 at, Vec3 target) {
  if (!from.recipe) return nullptr;
  Entity* e = scene().spawn(from.recipe, at, nullptr, "Crate");
  auto* block = e->get<JumpBlock>();
  if (!block) return nullptr;
  block->SetTargetPos(target);
  block->isMoving = true;
  blocks.emplace_back(block);
  return block;
}

void JumpBlockSpawner::CreateBlock() {
  // With no last block to build on, the tower starts again from firstBlockPos.
  if (blocks.empty() || !blocks.back()) {
    const Vec3 target = firstTarget ? firstTarget->transform().position() : Vec3(xValue, firstBlockPos.y, 0.f);
    Make(blockPrefab1, firstBlockPos, target);
    return;
  }
  // Rolls of 31 to 100 pick blockPrefab1, 70 in 100.
  const JumpBlockTemplate& next = Rand::range(1, 101) > kPlainAbove ? blockPrefab1 : blockPrefab2;
  const JumpBlock& last = *blocks.back();
  const auto* lastBox = last.entity().get<BoxCollider>();
  const float lastHeight = lastBox ? lastBox->size().y : next.height;
  // A last block at y 2 and two heights of 1 give 2 + 0.75 + 0.75 = 3.5.
  const float y = last.transform().position().y + kSpacing * lastHeight + kSpacing * next.height;
  const float x = spawnPosX.empty() ? xValue : spawnPosX[Rand::range(0, static_cast<int>(spawnPosX.size()))];
  Make(next, {x, y, 0.f}, {xValue, y, 0.f});
}

}  // namespace duel
