#pragma once

#include <optional>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"

namespace Kivo::Common::Vehicles {

// On a vehicle's root. Owns the picture of its body, which the garage paints and which stays painted on the track.
// The body must be centred on the root, at a hundred pixels to the unit.
class VehicleView : public engine::Component {
 public:
  static void Describe(engine::Type<VehicleView>& type);

  engine::Ref<engine::SpriteRenderer> BodySprite() const {
    return _bodySprite ? _bodySprite : Get<engine::SpriteRenderer>();
  }
  // Both are empty until the first SetMainTexture.
  const engine::Asset<engine::Texture>& MainTexture() const { return _mainTexture; }
  const engine::Asset<engine::Texture>& FirstLoadTexture() const { return _firstLoadTexture; }  // never painted

  // Gives the body a texture of its own that holds what it shows now.
  void SetMainTexture();
  // How many pixels of the body differ from how it was made.
  int PaintedPixels() const;

  // Stands it level on the garage's floor, at its own size.
  void StandInGarage();

  engine::Vec2 paintingScenePosition{0};  // where it stands in the garage

  // Where it stands in a page of a list of vehicles, for a vehicle that has a place there.
  virtual std::optional<engine::Vec2> PageAnchor() const { return std::nullopt; }

 protected:
  virtual void OnAwakened() {}
  virtual void OnEnabled() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}

 private:
  void OnCreate() final { OnAwakened(); }
  void OnEnable() final;
  void OnDisable() final;
  void OnDestroy() final;

  void SetMainSprite();
  void DestroyPaintTools();

  engine::Ref<engine::SpriteRenderer> _bodySprite;  // unless it is the root's own
  engine::Asset<engine::Texture> _mainTexture;
  engine::Asset<engine::Texture> _firstLoadTexture;
};

}  // namespace Kivo::Common::Vehicles
