/*
 * Keeps a record of each collider that enters the trigger, pushes the bodies among them and makes
 * ripples and splashes. A physics step has a fixed order: the water line is reset and raised by
 * what lies in it, waves and moved edges are applied, the springs run, the mesh is rebuilt if
 * needed, and only then do the bodies get their forces, from the finished surface. Enter and exit
 * events change `floatingObjects` between these uses. How an object ripples, splashes and sounds
 * is left to subclasses.
 */
#include "vehicles/water/water_body.h"

#include "engine/audio/play_clip_at.h"
#include "engine/render/renderer.h"

namespace Kivo::Water {

using engine::Vec2;
using engine::Vec3;

float FloatingObject::VerticalSpeed() const {
  const engine::Ref<engine::Body> body = collider->AttachedBody();
  return body ? body->Velocity().y : 0;
}

void WaterBody::Describe(engine::Type<WaterBody>& type) {
  using W = WaterBody;
  type.Base<WaterSurface>()
      .Field("buoyantForceMode", &W::buoyantForceMode)
      .Field("waterType", &W::waterType)
      .Field("clippingMethod", &W::clippingMethod)
      .Field("waterDisplacement", &W::waterDisplacement)
      .Field("polygonCorners", &W::polygonCorners)
      .Field("meshSegmentsPerWaterLineSegment", &W::meshSegmentsPerWaterLineSegment)
      .Field("scaleFactor", &W::scaleFactor)
      .Field("collisionLayers", &W::collisionLayers)
      .Field("velocityFilter", &W::velocityFilter)
      .Field("waterDensity", &W::waterDensity)
      .Field("dragCoefficient", &W::dragCoefficient)
      .Field("maxDrag", &W::maxDrag)
      .Field("liftCoefficient", &W::liftCoefficient)
      .Field("maxLift", &W::maxLift)
      .Field("floatHeight", &W::floatHeight)
      .Field("bounceDamping", &W::bounceDamping)
      .Field("forceScale", &W::forceScale)
      .Field("forcePositionOffset", &W::forcePositionOffset)
      .Field("liniarBFDragCoefficient", &W::liniarBFDragCoefficient)
      .Field("liniarBFAbgularDragCoefficient", &W::liniarBFAbgularDragCoefficient)
      .Field("waterFlow", &W::waterFlow)
      .Field("useAngles", &W::useAngles)
      .Field("flowAngle", &W::flowAngle)
      .Field("flowDirection", &W::flowDirection)
      .Field("waterFlowForce", &W::waterFlowForce)
      .Field("characterControllerType", &W::characterControllerType)
      .Field("playerBoundingBoxSize", &W::playerBoundingBoxSize)
      .Field("playerBoundingBoxCenter", &W::playerBoundingBoxCenter)
      .Field("playerBuoyantForceScale", &W::playerBuoyantForceScale)
      .Field("rippleWidth", &W::rippleWidth)
      .Field("playerOnEnterVelocity", &W::playerOnEnterVelocity)
      .Field("playerOnExitVelocity", &W::playerOnExitVelocity)
      .Field("playerOnExitRipple", &W::playerOnExitRipple)
      .Field("playerOnExitPSAndSound", &W::playerOnExitPSAndSound)
      .Field("particleS", &W::particleS)
      .Field("particleSystemPosOffset", &W::particleSystemPosOffset)
      .Field("particleSystemSorting", &W::particleSystemSorting)
      .Field("particleSystemSortingLayerName", &W::particleSystemSortingLayerName)
      .Field("particleSystemOrderInLayer", &W::particleSystemOrderInLayer)
      .Field("splashSound", &W::splashSound)
      .Property("floatingObjects", [](const W& water) { return static_cast<int>(water.floatingObjects.size()); });
}

void WaterBody::OnPhysicsStep() {
  const bool isDynamic = waterType == WaterType::Dynamic;
  // Undoes the last step's rise before WaterDisplacement adds this step's; otherwise the rises
  // would pile up.
  BeginStep();
  if (waterDisplacement) WaterDisplacement();
  MakeSurfaceWaves();
  WaterAnimation();
  if (springSimulation) {
    if (isDynamic) {
      // Before the springs, so that speeds an override gives to the columns move them in this same
      // step.
      for (FloatingObject& object : floatingObjects) GenerateWaterWaves(object);
    }
    WaterWaves();
  }
  // After this the columns and the mesh's edges agree again, which the surface lookups in Float
  // rely on.
  UpdateMesh();
  if (isDynamic && buoyantForceMode != BuoyantForceMode::None) {
    for (const FloatingObject& object : floatingObjects) Float(object);
  }
}

// What has no body is the ground that the water lies in.
void WaterBody::OnTriggerEnter(engine::Collider& other) {
  const bool isPlayer = other.HasTag("Player");
  // A player with several colliders gets one record, for the first that enters. The others are
  // turned away, so they neither ripple nor float a second time.
  const bool isTracked = std::ranges::any_of(floatingObjects, [&](const FloatingObject& object) {
    return object.collider.Get() == &other || (isPlayer && object.isPlayer);
  });
  if (isTracked || !collisionLayers.Contains(other.Owner().Layer()) || !other.AttachedBody()) return;

  // Stored before any effect is made, since OnObjectEntered takes the stored record and the splash
  // marks the last one.
  floatingObjects.push_back({other, isPlayer});
  if (!isPlayer) {
    OnObjectEntered(floatingObjects.back());
  } else if (characterControllerType == CharacterControllerType::RaycastBased) {
    GenerateRippleAtPosition(other.Owner().Position(), rippleWidth, playerOnEnterVelocity, true);
  }
}

// A collider that is switched off or destroyed also leaves this way, so no record outlives its collider.
void WaterBody::OnTriggerExit(engine::Collider& other) {
  const auto record =
      std::ranges::find(floatingObjects, other.Id(), [](const FloatingObject& object) { return object.collider.Id(); });
  if (record == floatingObjects.end()) return;
  // A player that is switched off, or whose water is, leaves without a ripple or splash. Its
  // record is erased all the same.
  if (record->isPlayer && other.IsActiveAndEnabled() && IsActiveAndEnabled()) OnPlayerExit(other.Owner().Position());
  floatingObjects.erase(record);
}

// Without springs nothing ripples, and so nothing else would splash.
void WaterBody::OnObjectEntered(FloatingObject& object) {
  if (!springSimulation && surfaceWaves == SurfaceWaves::SineWaves) {
    GenerateParticleSystemAndSoundEffect(object.collider->Owner().Position());
  }
}

void WaterBody::OnPlayerExit(Vec3 position) {
  if (!playerOnExitRipple) {
    if (playerOnExitPSAndSound) GenerateParticleSystemAndSoundEffect(position);
  } else if (characterControllerType == CharacterControllerType::RaycastBased) {
    // The entry speed turned round: the default of -0.2, downwards, becomes 0.2, upwards. The exit
    // speed has a say only for the other controller type, below.
    GenerateRippleAtPosition(position, rippleWidth, -playerOnEnterVelocity, playerOnExitPSAndSound);
  } else {
    GenerateRippleAtPosition(position, playerBoundingBoxSize.x, playerOnExitVelocity, playerOnExitPSAndSound);
  }
}

void WaterBody::GenerateRippleAtPosition(Vec3 position, float width, float speed, bool withEffects) {
  // Replaces the columns' speeds instead of adding to them, and wakes the springs if they had gone
  // to rest.
  SetVelocities(GetVertMinMaxIndex(position, width), speed);
  if (withEffects && particleS) SortSplash(PlaceSplash(OnWaterLine(position), 1));
  if (withEffects && splashSound) engine::PlayClipAt(splashSound, position);
}

void WaterBody::GenerateParticleSystemAndSoundEffect(Vec3 position) {
  if (particleS) InstantiateParticleSystem(OnWaterLine(position));
  // Without a clip PlaySoundEffect is not called at all, and the sound counts as not played.
  const bool sounded = splashSound && PlaySoundEffect(position);
  if (floatingObjects.empty()) return;
  // Flags are only ever added here, so a second splash that makes no particles or sound does not
  // clear what the first one set.
  floatingObjects.back().particlesMade |= bool(particleS);
  floatingObjects.back().soundPlayed |= sounded;
}

engine::Object& WaterBody::PlaceSplash(Vec3 position, float seconds) {
  engine::Object& splash =
      *engine::Instantiate(particleS, {.parent = Owner(), .position = position + particleSystemPosOffset});
  engine::Destroy(splash, seconds);
  return splash;
}

void WaterBody::SortSplash(engine::Object& splash) const {
  if (!particleSystemSorting) return;
  for (const engine::Ref<engine::Renderer>& renderer : splash.GetAllInChildren<engine::Renderer>()) {
    renderer->sortingLayer = particleSystemSortingLayerName;
    renderer->sortingOrder = particleSystemOrderInLayer;
  }
}

void WaterBody::WaterDisplacement() {
  // The line still stands at the mesh's top, which may hold the last step's rise. Raising it by
  // nothing puts it at the resting height, so that objects are first measured against undisturbed
  // water.
  RaiseWaterLine(0);
  for (const FloatingObject& object : floatingObjects) {
    const engine::Polygon outline = object.collider->WorldOutline(polygonCorners);
    // Each object is cut at the line already raised by those before it, so the order of the
    // records has a slight effect on the result.
    RaiseWaterLine(engine::SignedArea(ClipBelow(outline, waterLineCurrentWorldPos.y)));
  }
}

void WaterBody::Float(const FloatingObject& object) const {
  const engine::Collider& collider = *object.collider;
  const engine::Ref<engine::Body> body = collider.AttachedBody();
  // The body is looked up at each step, since a collider may have lost the one it entered with.
  // Bodies that are not dynamic are left alone.
  if (!body || body->kind != engine::BodyKind::Dynamic) return;

  const engine::Rect bounds = collider.WorldBounds();
  // A width of 0 picks the one column by the body's middle. `max` is read because it alone is held
  // to the last column; `min` can lie beyond it.
  const float surfaceY = SurfacePoint(GetVertMinMaxIndex(bounds.Center(), 0).max).y;
  if (surfaceY <= bounds.min.y) return;

  const float upliftScale = object.isPlayer ? playerBuoyantForceScale : 1;
  if (buoyantForceMode == BuoyantForceMode::Linear) {
    ApplyLinearBuoyantForce(*body, collider, surfaceY, upliftScale);
  } else if (object.isPlayer) {
    // Tested before the clipping method, so in the physics-based mode the player floats by its box
    // under either method.
    ApplyPhysicsForces(*body, ClipBelow(GetPlayerBoudingBoxVerticesGlobalPos(collider.Owner()), surfaceY), upliftScale);
  } else if (clippingMethod == ClippingMethod::Simple) {
    ApplyPhysicsForces(*body, ClipBelow(collider.WorldOutline(polygonCorners), surfaceY), upliftScale);
  } else {
    // Waves can cut an outline into several parts, and each pushes at its own centroid.
    for (const engine::Polygon& part :
         engine::Intersect(collider.WorldOutline(polygonCorners), WaterUnder(bounds), scaleFactor)) {
      ApplyPhysicsForces(*body, part, upliftScale);
    }
  }
}

engine::Polygon WaterBody::GetPlayerBoudingBoxVerticesGlobalPos(const engine::Object& player) const {
  const auto box = engine::Rect::Around(player.Position2D() + playerBoundingBoxCenter, playerBoundingBoxSize);
  // From the top left corner down and round, anticlockwise, as ApplyPhysicsForces needs.
  return {{box.min.x, box.max.y}, box.min, {box.max.x, box.min.y}, box.max};
}

// The water's own outline across the width of `bounds`, with a corner every few columns.
engine::Polygon WaterBody::WaterUnder(const engine::Rect& bounds) const {
  const ColumnRange columns = GetVertMinMaxIndex(bounds.Center(), bounds.Width());
  // At least 1, since the loop below divides by it.
  const int stride = std::max(meshSegmentsPerWaterLineSegment, 1);
  engine::Polygon water;
  // Rounds outwards so that the corners span the whole width: columns 5 to 10 with a stride of 4
  // give corners 1 to 3, which are columns 4, 8 and 12. The start takes the smaller end because
  // `min` may lie beyond the last column.
  for (int corner = std::min(columns.min, columns.max) / stride; corner <= columns.max / stride + 1; ++corner) {
    water.push_back(SurfacePoint(std::min(corner * stride, SurfaceVertsCount() - 1)));
  }
  const float bottom = GetBottomLeftVertexWorldPosition().y;
  // Closes the outline along the bottom, from right to left, since the surface ran from left to
  // right.
  water.insert(water.end(), {Vec2(water.back().x, bottom), Vec2(water.front().x, bottom)});
  return water;
}

}  // namespace Kivo::Water
