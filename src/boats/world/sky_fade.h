#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/render/renderer.h"

// The four colours of the sky from top to bottom, and the tint of the far islands under it.
struct SkyColorGradientPalete {
  static void Describe(engine::Type<SkyColorGradientPalete>& type);

  static constexpr engine::Color kUnset{173 / 255.f, 148 / 255.f, 236 / 255.f, 1};
  engine::Color toColorTop = kUnset;
  engine::Color toColorMidTop = kUnset;
  engine::Color toColorMidBot = kUnset;
  engine::Color tocolorBot = kUnset;
  engine::Color farIsland = kUnset;
};

// The sky's gradient, which fades from whatever it shows to a palette.
class SkyFade final : public engine::Component {
 public:
  static void Describe(engine::Type<SkyFade>& type);

  static inline engine::Ref<SkyFade> instance;

  void Change(float duration, const SkyColorGradientPalete& colors, bool asDefault);
  void Change(float duration) { Change(duration, _defaultColors, false); }  // back to the default palette

  SkyColorGradientPalete Shown();

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override { _defaultColors = Shown(); }

  engine::Routine Fade(float duration, SkyColorGradientPalete to);
  void Show(const SkyColorGradientPalete& colors);

  engine::Ref<engine::Renderer> _skySprite;
  SkyColorGradientPalete _currentColors;
  SkyColorGradientPalete _defaultColors;
  engine::RoutineHandle _activeChangingFade;
};

// Blends a colour over some seconds, once a frame, from what it is when the blend begins.
engine::Routine BlendColor(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
                           float duration);
