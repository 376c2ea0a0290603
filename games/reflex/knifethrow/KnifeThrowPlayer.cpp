#include "games/reflex/knifethrow/KnifeThrowPlayer.h"

#include "games/reflex/knifethrow/KnifeObject.h"
#include "games/reflex/knifethrow/KnifeThrowManager.h"

namespace duel {

void KnifeThrowPlayer::onEnabled() {
  // The scene wires the manager after adding the thrower; the first frame
  // (or a later enable) finds it.
  if (bound_ || !manager || !manager->input) return;
  Event<> &down = IsBlue() ? manager->input->OnPlayer2Down : manager->input->OnPlayer1Down;
  Ref<KnifeThrowPlayer> self(this);
  down.add([self] {
    if (KnifeThrowPlayer *p = self.get()) p->LaunchKnife();
  });
  bound_ = true;
}

void KnifeThrowPlayer::onFirstFrame() {
  onEnabled();
  SetKnife();
}

void KnifeThrowPlayer::Throw(KnifeObject &k) { k.Launch(this); }

}  // namespace duel
