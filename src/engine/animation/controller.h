#pragma once

#include "engine/animation/clip.h"
#include "engine/animation/parameter.h"

namespace engine {

struct Condition {
  enum class Test { Equal, NotEqual, Greater, Less };

  static void Describe(Type<Condition>& type);
  bool HoldsFor(float actual) const;

  std::string parameter;
  Test test = Test::Equal;
  float value = 1;

  int parameterIndex = 0;
};

struct Transition {
  static void Describe(Type<Transition>& type);

  std::string to;
  std::vector<Condition> conditions;  // all must hold
  float exitTime = 0;                 // in plays of the clip; a looping clip offers a time up to 1 once in every loop
  float fade = 0;                     // seconds

  int toIndex = 0;
};

// A clip as a state uses it.
struct Motion {
  struct Target {
    int property = 0;    // among the controller's
    bool first = false;  // no earlier track of the clip keys it
  };

  static void Describe(Type<Motion>& type);

  float at = 0;  // the value of the blend parameter at which it plays alone
  Asset<AnimationClip> clip;

  std::vector<Target> targets;  // one for each track
};

struct AnimatorState {
  static void Describe(Type<AnimatorState>& type);

  bool Loops() const { return !motions.empty() && motions.front().clip->loop; }

  std::string name;
  std::string tag;
  Asset<AnimationClip> clip;
  std::vector<Motion> motions;  // the points of a blend; once loaded, also the one clip. None shows the rest pose.
  std::string blendParameter;
  float speed = 1;
  std::string speedParameter;  // multiplies the speed
  std::vector<Transition> transitions;

  int blendIndex = -1, speedIndex = -1;
};

struct AnimatorLayer {
  static void Describe(Type<AnimatorLayer>& type);

  int FindState(std::string_view state) const;  // -1 for none

  std::string name;
  float weight = 1;
  bool additive = false;
  std::string start;  // without it, the first state
  std::vector<AnimatorState> states;
  std::vector<Transition> anyState;  // tried first; only a trigger re-enters the state that is playing

  int startIndex = 0;
};

// The state machines that animators share. Names are turned into indexes once, when it is loaded.
class AnimatorController final : public Resource {
 public:
  struct Property {
    std::string part;
    std::string name;
    bool sprites = false;
    bool optional = false;
  };

  static void Describe(Type<AnimatorController>& type);
  void OnLoaded() override;

  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  std::vector<Property> properties;  // all that its clips key

 private:
  int ParameterIndex(const std::string& name);
  void Link(AnimatorState& state);
  void Link(Transition& transition, const AnimatorLayer& layer);
  void Link(Motion& motion);
};

}  // namespace engine
