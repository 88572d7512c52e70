#pragma once

#include "framework/signals/game_signals.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

enum class HeroAnimationType { Happy, Laugh, Clash, Stun, Flip, Turn };

namespace PlayingHeroAnimation {

// How anything asks the pilot for a reaction.
inline void InvokeHeroAnimationReaction(HeroAnimationType type) {
  Utils::Messaging::Signals::Get<Utils::Messaging::Hero::HeroAnimationSignal>().Dispatch(type);
}

}  // namespace PlayingHeroAnimation
}  // namespace Kivo::Planes::ObjectAndHeroReaction

namespace Kivo::Planes {
using ObjectAndHeroReaction::HeroAnimationType;
}
