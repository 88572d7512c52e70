#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "engine/animation/parameter.h"

namespace engine {

class AnimatorController;

// What a layer is playing. During a cross-fade, that is the state it is fading to.
struct StateInfo {
  std::string_view name;
  std::string_view tag;
  std::string_view clipName;  // a clip written in place is named for its state
  float time = 0;             // in plays of the clip: it goes on past 1
  float length = 0;           // seconds, at speed 1
  bool fading = false;
};

// Plays a controller's state machines on its object and the descendants.
//
// Disabling it pauses it. Deactivating its object rebinds it, unless `keepState` is set. Parameters may be set at any
// time; one that the controller does not know only reads back.
class Animator final : public Component {
 public:
  static void Describe(Type<Animator>& type);

  Animator();
  ~Animator() override;

  void SetController(Asset<AnimatorController> controller);

  void SetBool(std::string_view name, bool value) { Set(name, ParameterType::Bool, value ? 1 : 0); }
  void SetInt(std::string_view name, int value) { Set(name, ParameterType::Int, static_cast<float>(value)); }
  void SetFloat(std::string_view name, float value) { Set(name, ParameterType::Float, value); }
  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 1); }
  void ResetTrigger(std::string_view name) { Set(name, ParameterType::Trigger, 0); }
  bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }  // also of a trigger
  int GetInt(std::string_view name) const { return RoundToInt(GetFloat(name)); }
  float GetFloat(std::string_view name) const;
  std::span<const AnimatorParameter> Parameters() const;

  StateInfo State(int layer = 0) const;
  bool IsInState(std::string_view name, int layer = 0) const { return State(layer).name == name; }
  bool IsInTag(std::string_view tag, int layer = 0) const { return State(layer).tag == tag; }
  bool HasState(std::string_view name) const;

  // These act on the first layer that has the state. It is current at once, and shows in the next animation step.
  void Play(std::string_view state);                      // leaves it alone if it is playing
  void PlayFrom(std::string_view state, float time);      // `time` is a share of the clip
  void CrossFade(std::string_view state, float seconds);  // from its start
  void Replay(float time = 0, int layer = 0);             // the current state

  int FindLayer(std::string_view name) const;  // -1 for none, which is harmless to use
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float weight);

  // Back to the first states, the starting parameters and weights, and the rest pose.
  void Rebind();
  // Advances by that much and poses the parts now. The engine calls it once a frame.
  void Step(float seconds);

  float speed = 1;
  bool keepState = false;
  bool ignoreTimeScale = false;

 private:
  struct Playing;

  void OnValidate() override;
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  // For content that binds an action: why a name is not one of the controller's.
  std::string RefusesTrigger(std::string_view name) const;
  std::string RefusesState(std::string_view name) const;

  Playing& Current() const;
  void Set(std::string_view name, ParameterType type, float value);
  void Enter(std::string_view state, float time, float fadeSeconds, bool restart);
  void SendNotices();

  Asset<AnimatorController> _controller;
  mutable std::shared_ptr<Playing> _playing;  // made on first use; a step holds on to it while it calls game code
};

// Game code that runs when the animator on its object enters or leaves one of `states`.
class StateBehaviour : public Component {
 public:
  static void Describe(Type<StateBehaviour>& type);

  virtual void OnStateEnter(Animator& /*animator*/) {}
  virtual void OnStateExit(Animator& /*animator*/) {}

  void OnValidate() override;

  std::vector<std::string> states;
};

// The runtime's call.
void UpdateAnimators();

}  // namespace engine
