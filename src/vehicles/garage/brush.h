#pragma once

#include "engine/render/sprite_renderer.h"
#include "vehicles/garage/observer.h"
#include "vehicles/painting/brushwick.h"

namespace Kivo::Common::Painting {

// A tool's button.
class Brush final : public engine::Component, public Interfaces::IObserver {
 public:
  static void Describe(engine::Type<Brush>& type);

  void UseBrush();  // only in the paint department
  void ResetBrush() { ShowChosen(false); }
  void Notify() override { ResetBrush(); }

  DrawMode Mode() const { return _drawMode; }

 private:
  void ShowChosen(bool chosen) const;

  engine::Ref<engine::Object> _particlesPrefab;  // instead of the mode's, like the clip
  engine::Asset<engine::AudioClip> _audioClip;
  engine::Asset<engine::Sprite> _brush;  // the mark that it leaves; the pencil needs none
  DrawMode _drawMode = DrawMode::Pencil;
  engine::Ref<engine::SpriteRenderer> _selection;
  engine::Vec2 _initialPosNotBrushTool{-2, 49};
  engine::Vec2 _onRotationPosNotBrushTool{-14, 69};
  engine::Color _active = Interfaces::kChosenColor;
  engine::Color _deactive = Interfaces::kNotChosenColor;
};

}  // namespace Kivo::Common::Painting
