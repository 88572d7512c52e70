// The sea's colour, which places of the route may change and give back.
#include "boats/boats_signals.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "vehicles/water/water_renderer.h"

using Kivo::Utils::Messaging::Signals;
using Kivo::Utils::Messaging::BoatsSignals::ReturnDefaultSkyColorsSignal;
using Kivo::Utils::Messaging::BoatsSignals::WaterColorChangeSignal;

namespace Kivo::Boats::Specials {

// Sends the colours it holds when the scene calls for them.
class ChangeSkyColor final : public engine::Component {
 public:
  static void Describe(engine::Type<ChangeSkyColor>& type) {
    type.Field("_waterColor", &ChangeSkyColor::_waterColor)
        .Action("ChangeWaterColor", &ChangeSkyColor::ChangeWaterColor)
        .Action("ReturnDefaultColors", &ChangeSkyColor::ReturnDefaultColors);
  }

  void ChangeWaterColor() { Signals::Get<WaterColorChangeSignal>().Dispatch(_waterColor); }
  void ReturnDefaultColors() { Signals::Get<ReturnDefaultSkyColorsSignal>().Dispatch(); }

 private:
  engine::Color _waterColor{173 / 255.f, 148 / 255.f, 236 / 255.f, 1};
};
ENGINE_COMPONENT(ChangeSkyColor);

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
  void ChangeToStartColor() { ChangeToTargetColor(_startColor); }

 private:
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
