/*
 * Keeps the bow, string and quiver in step for both kinds of archer. takeUpBow and makeArrows set
 * them up, shootNocked moves through the quiver, and resetArrows rewinds it for a new round.
 * Derived classes supply the arrow count and hook in through own and announceShot.
 */
#include "games/sports/archery/ArcherBow.h"

#include "engine/core/Entity.h"
#include "games/sports/archery/ArcherArrow.h"
#include "games/sports/archery/ArcheryManager.h"

namespace duel {

void ArcherBow::ArrowPosition(float yOffset) {
  if (lineRenderer && lineRenderer->points.size() > 1) lineRenderer->points[1] = midPoint + Vec3(0.f, yOffset, 0.f);
  if (arrow) arrow->transform().setLocalPosition({0.f, yOffset, 0.f});
}

void ArcherBow::ResetArrowPosition() { ArrowPosition(0.f); }

void ArcherBow::ResetBow() {
  if (bow) bow->transform().setLocalEuler({0.f, 0.f, 0.f});
}

bool ArcherBow::hasArrowInFlight() const {
  for (const Ref<ArcherArrow>& a : arrows)
    if (a && a->isLaunched) return true;
  return false;
}

void ArcherBow::takeUpBow() {
  if (!manager) manager = ArcheryManager::inst;
  // Must be read before a draw moves this point, since ArrowPosition offsets from midPoint.
  if (lineRenderer && lineRenderer->points.size() > 1) midPoint = lineRenderer->points[1];
}

void ArcherBow::makeArrows(int count) {
  if (!arrowPoint || !arrowRecipe) return;
  arrows.clear();
  for (int i = 0; i < count; ++i) {
    Entity* e = scene().spawn(arrowRecipe, Vec3(0.f), arrowPoint.get(), entity().name + "Arrow" + std::to_string(i));
    e->transform().setLocalPosition(Vec3(0.f));
    auto* a = e->get<ArcherArrow>();
    if (!a) continue;
    own(*a);
    e->setActive(i == 0);
    arrows.emplace_back(a);
  }
  index = 0;
  arrow = arrows.empty() ? Ref<ArcherArrow>() : arrows.front();
}

void ArcherBow::resetArrows() {
  for (Ref<ArcherArrow>& a : arrows)
    if (a) a->ResetArrow();
  index = 0;
  arrow = arrows.empty() ? Ref<ArcherArrow>() : arrows.front();
  if (arrow) arrow->entity().setActive(true);
  ResetBow();
  ResetArrowPosition();
}

// Works on the caller's own counter. With count 3 and index 0, it launches arrow 0, leaves count 2
// and nocks arrow 1; with count 1, it leaves `arrow` empty, which callers take as the end of their
// round.
bool ArcherBow::shootNocked(int& count) {
  if (count <= 0) return false;
  // Lowered before announceShot, so the icons are refreshed from the new count.
  --count;
  ArcherArrow* shot = arrow.get();
  ResetArrowPosition();  // the arrow leaves from the bow, not from the drawn string
  if (shot) shot->Launch();
  ++index;
  announceShot();
  arrow = {};
  if (count > 0 && index < static_cast<int>(arrows.size())) {
    arrow = arrows[static_cast<std::size_t>(index)];
    if (arrow) {
      arrow->entity().setActive(true);
      arrow->transform().setLocalPosition(Vec3(0.f));
    }
  }
  return true;
}

}  // namespace duel
