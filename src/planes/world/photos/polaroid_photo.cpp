/*
 * Takes the in-game photos and shows them in their frames, cropped around the pilot. The free
 * functions turn a pilot's screen position into a pixel rectangle that is pushed back from the
 * edges, and both frame classes draw just that rectangle with the main camera. PolaroidPhoto fires
 * when a plane flies through it and writes into one texture shared by its frames, while
 * PolaroidPhotoNew fires on request and keeps a texture of its own. In both, a flag marks whether
 * the frame is ready and a reset sets it again.
 */
#include "planes/world/photos/polaroid_photo.h"

#include "engine/core/screen.h"
#include "engine/physics/collider.h"
#include "engine/render/drawing.h"
#include "planes/hero/hero_planes.h"
#include "planes/vehicle/plane_hit_trigger.h"
#include "planes/world/spawning/spawned_object.h"

namespace Kivo::Planes::InstaShoot {

using engine::PixelRect;
using engine::Vec2;
using engine::Vec3;
using Environment::Spawning::SpawnedObjectBase;

namespace {

constexpr float kPixelsPerUnit = 100;

PixelRect Rounded(Vec2 corner, Vec2 size) {
  return {int(std::lround(corner.x)), int(std::lround(corner.y)), int(std::lround(size.x)), int(std::lround(size.y))};
}

// Where the pilot is looked at from, or nothing before there is a pilot.
engine::Object* HeroFocus() {
  const auto& hero = Controllers::HeroPlanes::instance;
  return hero ? hero->heroFocusPoint.Get() : nullptr;
}

// At 100 pixels to a unit, a crop 128 pixels wide becomes a sprite 1.28 units wide.
engine::Asset<engine::Sprite> PictureOf(engine::Asset<engine::Texture> texture, PixelRect crop) {
  return engine::MakeAsset<engine::Sprite>(std::move(texture),
                                           engine::SpriteSettings{.rect = crop, .pixelsPerUnit = kPixelsPerUnit});
}

}  // namespace

// On a screen 1080 high, 270 pixels become 128 in a picture 512 high. A height of zero gives no
// offset instead of a division by zero.
Vec2 ScreenToPicture(Vec2 screenPixels, float screenHeight, float pictureHeight) {
  return screenHeight > 0 ? screenPixels * (pictureHeight / screenHeight) : Vec2(0);
}

// For a 512 picture and a multiplier of 0.25 the size is 128 and the middle corner 192. An offset
// of 250 would put the corner at 442 and the far edge at 570, so the corner is pulled back to 384.
// An offset of -250 gives -58, which becomes 0.
PixelRect CroppedRect(Vec2 resolution, float multiplier, Vec2 offset) {
  const Vec2 size = resolution * multiplier;
  Vec2 corner = (resolution - size) / 2.f + offset;
  for (int axis : {0, 1}) {
    if (corner[axis] + size[axis] > resolution[axis]) corner[axis] = resolution[axis] - size[axis];
    corner[axis] = std::max(corner[axis], 0.f);
  }
  return Rounded(corner, size);
}

// On a 1920 by 1080 screen a zoom of 2 gives a side of 540. Around the point (100, 540) the corner
// would be (-170, 270), and the clamp makes it (0, 270). The zoom must not be zero.
PixelRect CenteredSquare(Vec2 screen, float zoom, Vec2 point) {
  const float side = screen.y / zoom;
  const Vec2 corner(engine::Clamp(point.x - side / 2, 0, screen.x - side),
                    engine::Clamp(point.y - side / 2, 0, screen.y - side));
  return Rounded(corner, Vec2(side));
}

engine::Camera* MainCamera(engine::Ref<engine::Camera>& cached) {
  if (!cached) cached = engine::Camera::Main();
  return cached.Get();
}

void PolaroidPhoto::Describe(engine::Type<PolaroidPhoto>& type) {
  type.Field("imageSprite", &PolaroidPhoto::imageSprite, engine::Required)
      .Field("photoZoomMultiplier", &PolaroidPhoto::photoZoomMultiplier)
      .Field("_canTakePhoto", &PolaroidPhoto::_canTakePhoto)
      .Field("_screenShotResolution", &PolaroidPhoto::_screenShotResolution)
      .Action("TakePolaroidPhoto", &PolaroidPhoto::TakePolaroidPhoto);
}

// Re-armed at every return of its spawned object, for as long as it lives.
void PolaroidPhoto::OnStart() {
  // Inactive parents are searched too, so the spawned object is found even if it is switched off
  // at this moment.
  _spawnedObject = Owner().GetInParents<SpawnedObjectBase>(engine::Search::IncludeInactive);
  if (_spawnedObject) _spawnedObject->OnReset.AddListener(this, &PolaroidPhoto::ResetPolaroidPhoto);
}

void PolaroidPhoto::OnDestroy() {
  if (_spawnedObject) _spawnedObject->OnReset.RemoveListener(this, &PolaroidPhoto::ResetPolaroidPhoto);
}

void PolaroidPhoto::OnTriggerEnter(engine::Collider& other) {
  if (!_canTakePhoto || !other.Get<Vehicles::PlaneHitTrigger>()) return;
  TakePolaroidPhoto();
}

// The ready flag is tested in OnTriggerEnter, not here, so a direct call takes a photo at any
// time. The flag is cleared even when there was no camera to draw with.
void PolaroidPhoto::TakePolaroidPhoto() {
  RenderPolaroidPhoto(int(_screenShotResolution.x), int(_screenShotResolution.y));
  _canTakePhoto = false;
}

// Only the square that the frame shows is drawn: its part of a picture of `width` by `height` that keeps the view's
// height, at that picture's size. The new pixels go into the texture that every frame already shows, so none is left
// holding one that is gone.
void PolaroidPhoto::RenderPolaroidPhoto(int width, int height) {
  // Looking the camera up here also fills _cameraMain, which the crop below reads through
  // CenteredOnHeroRectPosition without a search of its own.
  const engine::Camera* camera = MainCamera(_cameraMain);
  if (!camera || width <= 0 || height <= 0) return;
  const Vec2 picture(width, height), screen = camera->PixelSize();
  const PixelRect crop = CroppedRect(picture, photoZoomMultiplier);
  const Vec2 size(crop.width, crop.height);
  const float screenPixels = screen.y / picture.y;  // to a pixel of the picture
  // Maps the crop back to the screen around the common middle. With a 1920 by 1080 screen, a 512
  // picture and the pilot in the middle, one picture pixel is about 2.11 screen pixels, so the
  // crop of 128 at 192 becomes a square of 270 at (825, 405).
  const Vec2 corner = screen / 2.f + (Vec2(crop.x, crop.y) - picture / 2.f) * screenPixels;
  engine::Image shot = engine::CaptureCamera(*camera, crop.width, crop.height, Rounded(corner, size * screenPixels));
  // The texture can be refilled only at the same size; a crop of another size gets a new one.
  if (_screenShotTexture && _screenShotTexture->Size() == size) {
    _screenShotTexture->SetPixels(shot.pixels);
  } else {
    _screenShotTexture = engine::MakeAsset<engine::Texture>(std::move(shot));
  }
  imageSprite->sprite = PictureOf(_screenShotTexture, _screenShotTexture->Area());
}

PixelRect PolaroidPhoto::CroppedRect(Vec2 resolution, float multiplier) const {
  return InstaShoot::CroppedRect(resolution, multiplier, CenteredOnHeroRectPosition(resolution.y));
}

// Without a pilot or a camera the offset is zero and the crop stays in the middle.
Vec2 PolaroidPhoto::CenteredOnHeroRectPosition(float pictureHeight) const {
  const engine::Object* focus = HeroFocus();
  if (!focus || !_cameraMain) return Vec2(0);
  const Vec3 hero = focus->Position();
  const Vec2 onScreen(_cameraMain->WorldToScreen(Vec3(hero.x, hero.y, 0)));
  const Vec2 middle = _cameraMain->PixelSize() / 2.f;
  return ScreenToPicture(onScreen - middle, _cameraMain->PixelSize().y, pictureHeight);
}

void PolaroidPhoto::ResetPolaroidPhoto(SpawnedObjectBase&) { _canTakePhoto = true; }

ENGINE_COMPONENT(PolaroidPhoto);

void PolaroidPhotoNew::Describe(engine::Type<PolaroidPhotoNew>& type) {
  type.Field("_imageSprite", &PolaroidPhotoNew::_imageSprite, engine::Required)
      .Field("_zoom", &PolaroidPhotoNew::_zoom)
      .Field("_canTakePhoto", &PolaroidPhotoNew::_canTakePhoto)
      .Action("TakePolaroidPhoto", &PolaroidPhotoNew::TakePolaroidPhoto)
      .Action("ResetPolaroidPhoto", &PolaroidPhotoNew::ResetPolaroidPhoto);
}

// The screen size is read anew for each photo. RenderPolaroidPhoto called alone uses the sizes
// from the last call here, and before the first one they are 0 and it draws nothing.
void PolaroidPhotoNew::TakePolaroidPhoto() {
  _screenWidth = engine::ScreenWidth();
  _screenHeight = engine::ScreenHeight();
  RenderPolaroidPhoto();
}

void PolaroidPhotoNew::RenderPolaroidPhoto() {
  const engine::Camera* camera = MainCamera(_cameraMain);
  if (!_canTakePhoto || !camera || _screenWidth <= 0 || _screenHeight <= 0) return;
  // Cleared only once the photo is sure to go ahead, so a try without a camera leaves the frame
  // ready.
  _canTakePhoto = false;
  // The last photo goes before the next is taken, so that two never wait in memory at once. Only the square that the
  // frame shows is drawn, at the screen's own size.
  _imageSprite->sprite = nullptr;
  _texture = nullptr;
  const PixelRect square = GetCenteredHeroRect();
  ApplyTextureToSprite(camera->Photograph(square.width, square.height, square));
}

// The texture must not be empty, as its area is read at once.
void PolaroidPhotoNew::ApplyTextureToSprite(engine::Asset<engine::Texture> texture) {
  _texture = std::move(texture);
  _imageSprite->sprite = PictureOf(_texture, _texture->Area());
}

PixelRect PolaroidPhotoNew::GetCenteredHeroRect() const {
  const Vec2 screen(_screenWidth, _screenHeight);
  const engine::Object* focus = HeroFocus();
  const engine::Camera* camera = MainCamera(_cameraMain);
  // Without a pilot the square is taken around the middle of the screen.
  const Vec2 point = focus && camera ? Vec2(camera->WorldToScreen(focus->Position())) : screen / 2.f;
  // A _zoom below 1 counts as 1, which gives a square of the full screen height and keeps the
  // division in CenteredSquare away from zero.
  return CenteredSquare(screen, float(std::max(_zoom, 1)), point);
}

ENGINE_COMPONENT(PolaroidPhotoNew);

}  // namespace Kivo::Planes::InstaShoot
