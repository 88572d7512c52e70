#pragma once

#include "engine/engine.h"
#include "engine/render/camera/camera.h"
#include "engine/render/sprite_renderer.h"

namespace Kivo::Planes::Environment::Spawning {
class SpawnedObjectBase;
}

namespace Kivo::Planes::InstaShoot {

// A picture that a camera takes keeps the view's height, so a length on the screen becomes a length in its pixels by
// the ratio of the two heights, whatever either width is.
engine::Vec2 ScreenToPicture(engine::Vec2 screenPixels, float screenHeight, float pictureHeight);

// `multiplier` of a picture of `resolution` pixels, moved from its middle by `offset` picture pixels and pushed back
// inside wherever it would pass an edge.
engine::PixelRect CroppedRect(engine::Vec2 resolution, float multiplier, engine::Vec2 offset);

// The square a `zoom`th of the screen's height, around a point on the screen, kept inside the screen.
engine::PixelRect CenteredSquare(engine::Vec2 screen, float zoom, engine::Vec2 point);

// The camera the photos are taken with: the main one, looked up when it is first needed and again once it is gone.
engine::Camera* MainCamera(engine::Ref<engine::Camera>& cached);

// An instant-photo frame in the sky. Flown through, it takes what the camera sees and shows the square around the
// pilot; then it waits until the spawner sends it out again. Every frame shows the one last photo, so that a frame
// seen again never holds an older one than a new frame beside it.
class PolaroidPhoto final : public engine::Component {
 public:
  static void Describe(engine::Type<PolaroidPhoto>& type);

  void TakePolaroidPhoto();
  void RenderPolaroidPhoto(int width, int height);
  engine::PixelRect CroppedRect(engine::Vec2 resolution, float multiplier) const;
  // The pilot's offset from the middle of the view, in the pixels of a picture of that height.
  engine::Vec2 CenteredOnHeroRectPosition(float pictureHeight) const;
  void ResetPolaroidPhoto(Environment::Spawning::SpawnedObjectBase& spawnedObject);

  bool CanTakePhoto() const { return _canTakePhoto; }
  static const engine::Asset<engine::Texture>& SharedTexture() { return _screenShotTexture; }

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Ref<engine::SpriteRenderer> imageSprite;
  float photoZoomMultiplier = 0.25f;
  bool _canTakePhoto = true;
  engine::Vec2 _screenShotResolution{512, 512};
  engine::Ref<Environment::Spawning::SpawnedObjectBase> _spawnedObject;

  static inline engine::Asset<engine::Texture> _screenShotTexture;
  static inline engine::Ref<engine::Camera> _cameraMain;
};

// A frame that takes a photo when it is asked to: the square a `_zoom`th of the screen's height around the pilot. Each
// photo is its own; the one before it is let go.
class PolaroidPhotoNew final : public engine::Component {
 public:
  static void Describe(engine::Type<PolaroidPhotoNew>& type);

  void TakePolaroidPhoto();
  void RenderPolaroidPhoto();
  void ApplyTextureToSprite(engine::Asset<engine::Texture> texture);  // shows all of it
  engine::PixelRect GetCenteredHeroRect() const;
  void ResetPolaroidPhoto() { _canTakePhoto = true; }

  bool CanTakePhoto() const { return _canTakePhoto; }
  const engine::Asset<engine::Texture>& Picture() const { return _texture; }

 private:
  void OnDisable() override { ResetPolaroidPhoto(); }

  engine::Ref<engine::SpriteRenderer> _imageSprite;
  int _zoom = 2;
  bool _canTakePhoto = true;
  int _screenWidth = 0, _screenHeight = 0;
  engine::Asset<engine::Texture> _texture;
  mutable engine::Ref<engine::Camera> _cameraMain;
};

}  // namespace Kivo::Planes::InstaShoot
