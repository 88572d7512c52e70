/*
 * Gives the vehicle's body a texture of its own, keeps a first copy of it for reference, and
 * counts the pixels in which the two differ. SetMainTexture makes both, so until it has run the
 * count is 0. While the component is enabled it also listens for the start of a scene load, and
 * then takes the painting tools off the vehicle's children.
 */
#include "vehicles/vehicle_view.h"

#include <numeric>

#include "framework/transition/scene_transition.h"
#include "vehicles/garage/garage_tap.h"
#include "vehicles/garage/sponge_trigger.h"
#include "vehicles/painting/brushwick.h"

namespace Kivo::Common::Vehicles {
namespace {

engine::Asset<engine::Texture> NamedTexture(engine::Image pixels, std::string name) {
  const auto texture = engine::MakeAsset<engine::Texture>(std::move(pixels));
  texture->SetAddress(std::move(name));
  return texture;
}

}  // namespace

void VehicleView::Describe(engine::Type<VehicleView>& type) {
  type.Field("_bodySprite", &VehicleView::_bodySprite)
      .Field("paintingScenePosition", &VehicleView::paintingScenePosition)
      .Property("PaintedPixels", &VehicleView::PaintedPixels);
}

void VehicleView::OnEnable() {
  SceneTransition::OnSceneLoadStart.AddListener(this, &VehicleView::DestroyPaintTools);
  OnEnabled();
}

void VehicleView::OnDisable() {
  SceneTransition::OnSceneLoadStart.RemoveListener(this, &VehicleView::DestroyPaintTools);
  OnDisabled();
}

void VehicleView::OnDestroy() {
  _mainTexture = nullptr;
  _firstLoadTexture = nullptr;
  OnDestroyed();
}

void VehicleView::SetMainTexture() {
  engine::Image pixels = BodySprite()->sprite->ReadPixels();
  // Made only once, so a later call that reads an already painted sprite does not reset the count.
  // The pixels are copied here because the next line moves them away.
  if (!_firstLoadTexture) _firstLoadTexture = NamedTexture(pixels, "Vehicle_FirstLoadTexture_" + Owner().Name());
  _mainTexture = NamedTexture(std::move(pixels), "Vehicle_DeCompress_SetMainTexture_" + Owner().Name());
  SetMainSprite();
}

void VehicleView::SetMainSprite() { BodySprite()->sprite = engine::MakeAsset<engine::Sprite>(_mainTexture); }

int VehicleView::PaintedPixels() const {
  if (!_mainTexture) return 0;
  const std::vector<engine::Color32>& now = _mainTexture->Pixels().pixels;
  const std::vector<engine::Color32>& first = _firstLoadTexture->Pixels().pixels;
  // The sum below walks both images by the length of the first, so unequal sizes would read past
  // the end.
  if (now.size() != first.size()) return 0;
  // Each unequal pair adds 1. A pixel painted back to its first colour stops counting.
  return std::transform_reduce(now.begin(), now.end(), first.begin(), 0, std::plus(), std::not_equal_to());
}

void VehicleView::StandInGarage() {
  Owner().SetPosition(engine::Vec3(paintingScenePosition, 0));
  Owner().SetAngle(0);
  Owner().SetLocalScale(1);
}

// The vehicle outlives the garage, but what the garage hung on it must not.
void VehicleView::DestroyPaintTools() {
  if (const auto brushwick = Owner().GetInChildren<Brushwick>()) engine::Destroy(brushwick->Owner());
  engine::Destroy(Owner().GetInChildren<Painting::SpongeTrigger>());
  engine::Destroy(Owner().GetInChildren<Painting::GarageTap>());
}

}  // namespace Kivo::Common::Vehicles
