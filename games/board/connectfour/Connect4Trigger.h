#pragma once
#include "engine/core/Component.h"

namespace duel::connectfour {

// One column's drop area: a sensor box over the column. A ball let go over
// it drops into column `col`.
class Connect4Trigger : public Component {
 public:
  int col = 0;
  bool isDrag = false;  // kept with the area; nothing reads it
};

}  // namespace duel::connectfour
