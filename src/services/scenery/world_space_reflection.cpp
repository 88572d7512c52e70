/*
 * Makes the camera on its object draw into a texture, and hands that texture and two strengths to
 * materials under global names. All of it happens once, in OnStart, so the texture keeps the size
 * the screen had at that moment, and later changes to the fields have no effect.
 */
#include "engine/engine.h"
#include "engine/render/camera/camera.h"
#include "engine/render/material.h"

// Publishes what its object's camera sees, for reflecting materials to show.
class WorldSpaceReflection final : public engine::Component {
 public:
  static void Describe(engine::Type<WorldSpaceReflection>& type) {
    type.Field("_downResFactor", &WorldSpaceReflection::_downResFactor)
        .Field("_reflectionVisibility", &WorldSpaceReflection::_reflectionVisibility)
        .Field("_reflectionMagnitude", &WorldSpaceReflection::_reflectionMagnitude)
        .Field("_globalReflectionTextureName", &WorldSpaceReflection::_globalReflectionTextureName)
        .Field("_globalReflectionVisibility", &WorldSpaceReflection::_globalReflectionVisibility)
        .Field("_globalReflectionMagnitude", &WorldSpaceReflection::_globalReflectionMagnitude);
  }

 private:
  void OnStart() override {
    // The mask keeps the shift between 0 and 31, since shifting a 32-bit int by more, or by a
    // negative number, is undefined. A factor of 1 turns 1920 by 1080 into 960 by 540, and 2 turns
    // it into 480 by 270.
    const int shift = _downResFactor & 31;
    const auto picture =
        engine::MakeAsset<engine::Texture>(engine::ScreenWidth() >> shift, engine::ScreenHeight() >> shift);
    picture->SetRepeats(true);
    Get<engine::Camera>()->targetTexture = picture;

    engine::SetGlobalTexture(_globalReflectionTextureName, picture);
    engine::SetGlobalFloat(_globalReflectionVisibility, _reflectionVisibility);
    engine::SetGlobalFloat(_globalReflectionMagnitude, _reflectionMagnitude);
  }

  int _downResFactor = 1;  // how often the picture's size is halved
  float _reflectionVisibility = 0;
  float _reflectionMagnitude = 0;
  std::string _globalReflectionTextureName = "_GlobalReflectionTexture";
  std::string _globalReflectionVisibility = "_GlobalReflectionVisibility";
  std::string _globalReflectionMagnitude = "_GlobalReflectionMagnitude";
};
ENGINE_COMPONENT(WorldSpaceReflection);
