/*
 * Gives a control a RectLayout on creation unless its entity already has one.
 */
#include "engine/ui/UiControl.h"

#include "engine/core/Entity.h"
#include "engine/ui/RectLayout.h"

namespace duel {

RectLayout* UiControl::rect() const { return entity().get<RectLayout>(); }

void UiControl::onCreated() {
  if (!rect()) entity().add<RectLayout>();
}

}  // namespace duel
