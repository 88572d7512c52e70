/*
 * Fades the sky's four-colour gradient by writing blended colours to the sprite's own material
 * once a frame. Change stops the running fade and starts a new one, which reads its starting
 * colours back from the material, so an interrupted fade continues from what is on screen.
 * BlendColor is the same loop for a single colour reached through a getter and a setter.
 */
#include "boats/world/sky_fade.h"

void SkyColorGradientPalete::Describe(engine::Type<SkyColorGradientPalete>& type) {
  type.Field("toColorTop", &SkyColorGradientPalete::toColorTop)
      .Field("toColorMidTop", &SkyColorGradientPalete::toColorMidTop)
      .Field("toColorMidBot", &SkyColorGradientPalete::toColorMidBot)
      .Field("tocolorBot", &SkyColorGradientPalete::tocolorBot)
      .Field("farIsland", &SkyColorGradientPalete::farIsland);
}

void SkyFade::Describe(engine::Type<SkyFade>& type) {
  type.Field("_skySprite", &SkyFade::_skySprite, engine::Required).Field("_defaultColors", &SkyFade::_defaultColors);
}
ENGINE_COMPONENT(SkyFade);

SkyColorGradientPalete SkyFade::Shown() {
  const engine::Material& sky = _skySprite->OwnMaterial();
  // Begins as a copy of the defaults because farIsland is not read from the material and would
  // otherwise be unset.
  SkyColorGradientPalete shown = _defaultColors;
  shown.toColorTop = sky.GetColor("_ColorTop");
  shown.toColorMidTop = sky.GetColor("_ColorMidTop");
  shown.toColorMidBot = sky.GetColor("_ColorMidBot");
  shown.tocolorBot = sky.GetColor("_ColorBot");
  return shown;
}

void SkyFade::Show(const SkyColorGradientPalete& colors) {
  engine::Material& sky = _skySprite->OwnMaterial();
  sky.SetColor("_ColorTop", colors.toColorTop);
  sky.SetColor("_ColorMidTop", colors.toColorMidTop);
  sky.SetColor("_ColorMidBot", colors.toColorMidBot);
  sky.SetColor("_ColorBot", colors.tocolorBot);
}

void SkyFade::Change(float duration, const SkyColorGradientPalete& colors, bool asDefault) {
  _activeChangingFade.Stop();
  // Takes effect at once, so it holds even if this fade is cut short.
  if (asDefault) _defaultColors = colors;
  _activeChangingFade = Start(Fade(duration, colors));
}

// The palette is taken by value: the routine runs on over later frames, when the caller's may be
// gone.
engine::Routine SkyFade::Fade(float duration, SkyColorGradientPalete to) {
  _currentColors = Shown();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += engine::DeltaTime();
    const float t = elapsed / duration;
    Show({engine::Lerp(_currentColors.toColorTop, to.toColorTop, t),
          engine::Lerp(_currentColors.toColorMidTop, to.toColorMidTop, t),
          engine::Lerp(_currentColors.toColorMidBot, to.toColorMidBot, t),
          engine::Lerp(_currentColors.tocolorBot, to.tocolorBot, t), to.farIsland});
    co_await engine::NextFrame();
  }
  // With no duration the loop, and its division, is skipped, so the target is set here.
  if (duration <= 0) Show(to);
}

// The two functions are held by value for as long as the routine runs; what they capture must last
// as long.
engine::Routine BlendColor(std::function<engine::Color()> get, std::function<void(engine::Color)> set, engine::Color to,
                           float duration) {
  const engine::Color from = get();
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += engine::DeltaTime();
    set(engine::Lerp(from, to, elapsed / duration));
    co_await engine::NextFrame();
  }
  if (duration <= 0) set(to);
}
