// The table on phones and tablets: every card inside the view, none under
// the back button or a score, and the band between the two blocks free for
// the pair on show and the turn banners.
#include "MemoryMatchFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectLayout.h"

using namespace duel;
using namespace duel::memorymatch;

namespace {

struct MemoryMatchScreens : duel::testing::MemoryMatchFixture {};

WorldRect worldRectOf(const Camera& cam, const std::string& name, Harness& h) {
  Vec4 r = h.find(name)->get<RectLayout>()->screenRect();
  Vec3 a = cam.screenToWorld({r.x, r.y}), b = cam.screenToWorld({r.x + r.z, r.y + r.w});
  return {Vec2(a), Vec2(b)};
}

}  // namespace

TEST_F(MemoryMatchScreens, TheCardsFitEveryScreenClearOfTheBackButtonTheScoresAndTheBand) {
  for (const auto& shape : duel::testing::everyScreenAnd({{"small 9:16", duel::testing::kSmallPhone}})) {
    SCOPED_TRACE(shape.name);
    open(true, 1, 1, shape.size);
    h.run(Level::kCountDownLength + 0.6f);  // dealt, the first banner shown

    Camera* cam = Camera::main(h.scene());
    const WorldRect back = worldRectOf(*cam, "BackButton", h);
    const WorldRect redScore = worldRectOf(*cam, "RedPointsTxt", h);
    const WorldRect blueScore = worldRectOf(*cam, "BluePointsTxt", h);
    const WorldRect redBanner = worldRectOf(*cam, "RedTurnImg", h);
    const WorldRect blueBanner = worldRectOf(*cam, "BlueTurnImg", h);
    auto* ctrl = h.findComponent<MemoryMatchController>();
    Vec2 cardSize(0.f);
    for (auto& c : ctrl->cards) {
      WorldRect r = c->_spriteRenderer->worldBounds();
      cardSize = r.size();
      EXPECT_GE(r.min.x, -cam->halfWidth());
      EXPECT_LE(r.max.x, cam->halfWidth());
      EXPECT_GE(r.min.y, -cam->size);
      EXPECT_LE(r.max.y, cam->size);
      for (const WorldRect* ui : {&back, &redScore, &blueScore, &redBanner, &blueBanner})
        EXPECT_FALSE(r.overlaps(*ui)) << "card " << c->entity().name;
    }
    // Fingertip-sized: more than a tenth of the view's height, and wider where the width allows.
    EXPECT_GT(cardSize.y, 1.f);
    EXPECT_GE(cardSize.x, cardSize.y - 1e-4f);
    // The pair on show sits in the band, clear of the cards around it.
    for (const Ref<Entity>& spot : {ctrl->firstCardMatchecPos, ctrl->secondCardMatchedPos}) {
      Vec2 half = cardSize / MemoryMatchCard::kRestScale.x * spot->transform().localScale().x * 0.5f;
      Vec2 c = Vec2(spot->transform().position());
      WorldRect shown{c - half, c + half};
      EXPECT_FALSE(shown.overlaps(back));
      for (auto& card : ctrl->cards) EXPECT_FALSE(shown.overlaps(card->_spriteRenderer->worldBounds()));
    }
  }
}
