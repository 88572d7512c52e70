#pragma once

#include "engine/engine.h"
#include "framework/signals/game_signals.h"

namespace Kivo::Planes::ObjectAndHeroReaction {

enum class HeroAnimationType { Happy, Laugh, Clash, Stun, Flip, Turn };

// How the pilot answers a thing in the sky.
class HeroAnimationToObject final : public engine::Resource {
 public:
  static void Describe(engine::Type<HeroAnimationToObject>& type);

  ObjectAndHeroReaction::HeroAnimationType HeroAnimationType() const { return _heroAnimation; }
  bool UseDelay() const { return _useDelay; }
  float Delay() const { return _delay; }

 private:
  ObjectAndHeroReaction::HeroAnimationType _heroAnimation{};
  bool _useDelay = false;
  float _delay = 0;  // seconds of real time
};

// The way anything asks the pilot for a reaction; he hears HeroAnimationSignal.
namespace PlayingHeroAnimation {

void InvokeHeroAnimationReaction(HeroAnimationType reaction);
void ProcessHeroAnimationToObject(const HeroAnimationToObject& config);

}  // namespace PlayingHeroAnimation
}  // namespace Kivo::Planes::ObjectAndHeroReaction
