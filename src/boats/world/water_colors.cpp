// The sea's and the sky's colours, which places of the route may change and give back.
#include <array>

#include "boats/boats_signals.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "vehicles/water/water_renderer.h"

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::FarIslandColorChangeSignal;
using Kivo::Utils::Messaging::BoatsSignals::ReturnDefaultSkyColorsSignal;
using Kivo::Utils::Messaging::BoatsSignals::SkyColorChangeSignal;
using Kivo::Utils::Messaging::BoatsSignals::WaterColorChangeSignal;

namespace Kivo::Boats::Specials {

void SkyColors::Describe(engine::Type<SkyColors>& type) {
  type.Field("ColorTop", &SkyColors::ColorTop)
      .Field("ColorMidTop", &SkyColors::ColorMidTop)
      .Field("ColorMidBot", &SkyColors::ColorMidBot)
      .Field("ColorBot", &SkyColors::ColorBot);
}

// Sends the colours it holds when the scene calls for them.
class ChangeSkyColor final : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeSkyColor>& type) {
    type.Field("_skyColors", &ChangeSkyColor::_skyColors)
        .Field("_waterColor", &ChangeSkyColor::_waterColor)
        .Field("_farIslandColor", &ChangeSkyColor::_farIslandColor)
        .Action("ChangeSkyColors", &ChangeSkyColor::ChangeSkyColors)
        .Action("ChangeWaterColor", &ChangeSkyColor::ChangeWaterColor)
        .Action("ChangeFarIslandColor", &ChangeSkyColor::ChangeFarIslandColor)
        .Action("ReturnDefaultColors", &ChangeSkyColor::ReturnDefaultColors);
  }

  // The colours go out as a signal, so this component needs no reference to what shows them.
  // Listeners registered at that moment react, such as SkyColor and WaveChangeColorBySignal below.
  void ChangeSkyColors() { Signals::Get<SkyColorChangeSignal>().Dispatch(_skyColors); }
  void ChangeWaterColor() { Signals::Get<WaterColorChangeSignal>().Dispatch(_waterColor); }
  void ChangeFarIslandColor() { Signals::Get<FarIslandColorChangeSignal>().Dispatch(_farIslandColor); }
  void ReturnDefaultColors() { Signals::Get<ReturnDefaultSkyColorsSignal>().Dispatch(); }

 private:
  SkyColors _skyColors;
  // kUnset gets no special treatment here. A field left at it is dispatched like any other colour,
  // as roughly (0.68, 0.58, 0.93).
  engine::Color _waterColor = SkyColors::kUnset;
  engine::Color _farIslandColor = SkyColors::kUnset;
};
ENGINE_COMPONENT(ChangeSkyColor);

// A special island's colours: its sky, sea and far islands are its own from the start, tween to what the route's
// places send, and go back to its own when they ask for the defaults.
class SkyColor final : public engine::Component {
 public:
  static void Describe(engine::Type<SkyColor>& type) {
    // The sky renderer is required because OnCreate and ChangeSkyColor use it without a check. The
    // far island material and the water sprite are optional and tested before use.
    type.Field("_skyColors", &SkyColor::_skyColors)
        .Field("_waterColor", &SkyColor::_waterColor)
        .Field("_farIslandColor", &SkyColor::_farIslandColor)
        .Field("_skyMaterial", &SkyColor::_skyMaterial, engine::Required)
        .Field("_farIslandMaterial", &SkyColor::_farIslandMaterial)
        .Field("_waterSprite", &SkyColor::_waterSprite)
        .Field("_changeDuration", &SkyColor::_changeDuration);
  }

  // The sky's four properties, top to bottom, and where each takes its colour from.
  static constexpr std::string_view ColorTop = "_ColorTop", ColorMidTop = "_ColorMidTop", ColorMidBot = "_ColorMidBot",
                                    ColorBot = "_ColorBot";
  // One table drives both the first write in OnCreate and the later tweens, so a property and its
  // colour can't drift apart. The second half is a pointer to member: for "_ColorTop",
  // colors.*slot reads colors.ColorTop.
  static constexpr std::array<std::pair<std::string_view, engine::Color SkyColors::*>, 4> kProperties{{
      {ColorTop, &SkyColors::ColorTop},
      {ColorMidTop, &SkyColors::ColorMidTop},
      {ColorMidBot, &SkyColors::ColorMidBot},
      {ColorBot, &SkyColors::ColorBot},
  }};

  // A signal that carries no colours means the island's own sky. Sea and far islands are left as
  // they are, unlike in ReturnDefaultColors.
  void SetNewSkyColors(std::optional<SkyColors> colors) { ChangeSkyColor(colors.value_or(_skyColors)); }

  void ChangeSkyColor(SkyColors colors) {
    // The running change has to stop first, or two sequences would write the same four properties
    // on every step.
    _skyColorSequence.Kill();
    const engine::Ref<engine::Renderer> sky = _skyMaterial;
    engine::Sequence sequence(this);
    for (const auto& [property, slot] : kProperties) {
      // Starting from the colour now shown keeps an interrupted change from jumping. If a 2 second
      // change is cut off after 1 second, the next one sets out from that half-way colour and
      // takes its own full 2 seconds.
      const engine::Color from = sky->OwnMaterial().GetColor(property);
      // Join runs the four tweens side by side, so the whole sky takes _changeDuration and not
      // four times that. The callback holds its own ref to the sky and tests it on each step,
      // since the renderer may be gone before the tween ends. The captured property name views a
      // string literal, so it outlives the loop.
      sequence.Join(
          engine::tween::Value(sky, from, colors.*slot, _changeDuration, [sky, property](engine::Color shown) {
            if (sky) sky->OwnMaterial().SetColor(property, shown);
          }));
    }
    _skyColorSequence = sequence;
  }

  void ChangeWaterColor(engine::Color color) {
    _waterColorTween.Kill();
    // The handle is kept so that the next call can stop this tween. Without a sprite only the old
    // tween is stopped.
    if (_waterSprite) _waterColorTween = engine::tween::Tint(*_waterSprite, color, _changeDuration);
  }

  void ChangeFarIslandColor(engine::Color color) {
    _farIslandColorTween.Kill();
    if (!_farIslandMaterial) return;
    engine::Material* material = &*_farIslandMaterial;  // a shared asset, which this scene holds while it lasts
    // The tween writes straight into the material asset, so whatever else draws with that material
    // changes colour too. The member _farIslandMaterial keeps the asset held for the raw pointer.
    _farIslandColorTween = engine::tween::Value(this, material->color, color, _changeDuration,
                                                [material](engine::Color shown) { material->color = shown; });
  }

  // The way back is an ordinary change: it tweens from whatever is shown over _changeDuration, and
  // stops any change still under way.
  void ReturnDefaultColors() {
    ChangeSkyColor(_skyColors);
    ChangeWaterColor(_waterColor);
    ChangeFarIslandColor(_farIslandColor);
  }

 private:
  // These colours are written at once, without a tween, so the island doesn't fade in from what
  // its materials held before. They are also what the first tween reads as its starting colour.
  void OnCreate() override {
    for (const auto& [property, slot] : kProperties) _skyMaterial->OwnMaterial().SetColor(property, _skyColors.*slot);
    if (_waterSprite) _waterSprite->color = _waterColor;
    if (_farIslandMaterial) _farIslandMaterial->color = _farIslandColor;
  }
  // Registered only while enabled: a colour sent while this is disabled is missed and isn't caught
  // up on later. Each listener added here needs its match in OnDisable.
  void OnEnable() override {
    Signals::Get<SkyColorChangeSignal>().AddListener(this, &SkyColor::SetNewSkyColors);
    Signals::Get<WaterColorChangeSignal>().AddListener(this, &SkyColor::ChangeWaterColor);
    Signals::Get<FarIslandColorChangeSignal>().AddListener(this, &SkyColor::ChangeFarIslandColor);
    Signals::Get<ReturnDefaultSkyColorsSignal>().AddListener(this, &SkyColor::ReturnDefaultColors);
  }
  void OnDisable() override {
    Signals::Get<SkyColorChangeSignal>().RemoveListener(this, &SkyColor::SetNewSkyColors);
    Signals::Get<WaterColorChangeSignal>().RemoveListener(this, &SkyColor::ChangeWaterColor);
    Signals::Get<FarIslandColorChangeSignal>().RemoveListener(this, &SkyColor::ChangeFarIslandColor);
    Signals::Get<ReturnDefaultSkyColorsSignal>().RemoveListener(this, &SkyColor::ReturnDefaultColors);
  }

  // The island's own colours. Incoming signals don't overwrite these three fields, which is what
  // lets ReturnDefaultColors find its way back after any number of changes.
  SkyColors _skyColors;
  engine::Color _waterColor = SkyColors::kUnset;
  engine::Color _farIslandColor = SkyColors::kUnset;
  engine::Ref<engine::Renderer> _skyMaterial;  // the sky, whose own material holds the four colours
  engine::Asset<engine::Material> _farIslandMaterial;
  engine::Ref<engine::SpriteRenderer> _waterSprite;
  float _changeDuration = 2;  // seconds
  engine::Sequence _skyColorSequence;
  engine::Tween _waterColorTween;
  engine::Tween _farIslandColorTween;
};
ENGINE_COMPONENT(SkyColor);

}  // namespace Kivo::Boats::Specials

namespace Game::Games::Boats {

// Tints one layer of the sea to the colour that is sent, and back to its own.
class WaveChangeColorBySignal final : public engine::Component {
 public:
  static void Describe(engine::Type<WaveChangeColorBySignal>& type) {
    type.Field("_startColor", &WaveChangeColorBySignal::_startColor)
        .Field("_waveRenderer", &WaveChangeColorBySignal::_waveRenderer)
        .Field("_waveSprite", &WaveChangeColorBySignal::_waveSprite)
        .Field("_changeDuration", &WaveChangeColorBySignal::_changeDuration);
  }

  // A layer is drawn either by a WaterRenderer or by a sprite. If both are set, the renderer is
  // tinted and the sprite is left alone; if neither is, only the old tween is stopped.
  void ChangeToTargetColor(engine::Color color) {
    _waterColorTween.Kill();
    if (const engine::Ref<Kivo::Water::WaterRenderer> wave = _waveRenderer) {
      _waterColorTween = engine::tween::Value(wave, wave->color, color, _changeDuration, [wave](engine::Color shown) {
        if (wave) wave->color = shown;
      });
    } else if (_waveSprite) {
      _waterColorTween = engine::tween::Tint(*_waveSprite, color, _changeDuration);
    }
  }
  // The start colour comes from the described field and isn't read from the layer. It should match
  // the layer's look in the scene, or the return ends on a different colour than the ride began
  // with.
  void ChangeToStartColor() { ChangeToTargetColor(_startColor); }

 private:
  // Registration lasts from start to destruction, not from enable to disable as in SkyColor, so
  // switching the layer off and on doesn't touch its listeners.
  void OnStart() override {
    Signals::Get<WaterColorChangeSignal>().AddListener(this, &WaveChangeColorBySignal::ChangeToTargetColor);
    Signals::Get<ReturnDefaultSkyColorsSignal>().AddListener(this, &WaveChangeColorBySignal::ChangeToStartColor);
  }
  void OnDestroy() override {
    Signals::Get<WaterColorChangeSignal>().RemoveListener(this, &WaveChangeColorBySignal::ChangeToTargetColor);
    Signals::Get<ReturnDefaultSkyColorsSignal>().RemoveListener(this, &WaveChangeColorBySignal::ChangeToStartColor);
  }

  engine::Color _startColor;
  engine::Ref<Kivo::Water::WaterRenderer> _waveRenderer;
  engine::Ref<engine::SpriteRenderer> _waveSprite;  // the far sea, which is a picture
  float _changeDuration = 2;                        // seconds
  engine::Tween _waterColorTween;
};
ENGINE_COMPONENT(WaveChangeColorBySignal);

}  // namespace Game::Games::Boats
