/*
 * Moves the columns of a water mesh up and down, and reshapes the mesh when its edges or its water
 * line change. OnCreate builds the mesh and measures its resting height and area; the other steps
 * are driven from outside at each physics step, from BeginStep to UpdateMesh. With springs on,
 * waves only feed `velocities`, which holds one speed for each column, and the springs turn these
 * into heights around the current water line. Moved edges just change the mesh's numbers and raise
 * a flag, on which UpdateMesh rebuilds the columns.
 */
#include "vehicles/water/water_surface.h"

namespace Kivo::Water {

using engine::RandomRange;
using engine::Vec2;

void WaterSurface::Describe(engine::Type<WaterSurface>& type) {
  using S = WaterSurface;
  type.Field("springSimulation", &S::springSimulation)
      .Field("springConstant", &S::springConstant)
      .Field("damping", &S::damping)
      .Field("spread", &S::spread)
      .Field("waveSpeed", &S::waveSpeed)
      .Field("interactionTime", &S::interactionTime)
      .Field("interactionTimeCount", &S::interactionTimeCount)
      .Field("surfaceWaves", &S::surfaceWaves)
      .Field("sineWavesType", &S::sineWavesType)
      .Field("waveAmplitude", &S::waveAmplitude)
      .Field("waveStretch", &S::waveStretch)
      .Field("wavePhaseOffset", &S::wavePhaseOffset)
      .Field("sineWaves", &S::sineWaves)
      .Field("randomValues", &S::randomValues)
      .Field("sineAmplitudes", &S::sineAmplitudes)
      .Field("sineStretches", &S::sineStretches)
      .Field("phaseOffset", &S::phaseOffset)
      .Field("minAmplitude", &S::minAmplitude)
      .Field("maxAmplitude", &S::maxAmplitude)
      .Field("minStretch", &S::minStretch)
      .Field("maxStretch", &S::maxStretch)
      .Field("minPhaseOffset", &S::minPhaseOffset)
      .Field("maxPhaseOffset", &S::maxPhaseOffset)
      .Field("sineWaveVelocityScale", &S::sineWaveVelocityScale)
      .Field("timeStep", &S::timeStep)
      .Field("minVelocity", &S::minVelocity)
      .Field("maxVelocity", &S::maxVelocity)
      .Field("neighborVertVelocityScale", &S::neighborVertVelocityScale)
      .Field("animationMethod", &S::animationMethod)
      .Field("topEdge", &S::topEdge)
      .Field("bottomEdge", &S::bottomEdge)
      .Field("leftEdge", &S::leftEdge)
      .Field("rightEdge", &S::rightEdge)
      .Field("topEdgeYOffset", &S::topEdgeYOffset)
      .Field("bottomEdgeYOffset", &S::bottomEdgeYOffset)
      .Field("leftEdgeXOffset", &S::leftEdgeXOffset)
      .Field("rightEdgeXOffset", &S::rightEdgeXOffset)
      .Field("constantWaterArea", &S::constantWaterArea)
      .Field("animateWaterArea", &S::animateWaterArea)
      .Field("defaultWaterAreaOffset", &S::defaultWaterAreaOffset)
      .Field("precisionFactor", &S::precisionFactor)
      .Action("ResetVariables", &S::ResetVariables);
}

void WaterSurface::OnValidate() {
  if (!Get<WaterMesh>()) throw engine::ContentError("water needs a WaterMesh on its object");
  // The shortest list decides, because OverlapSineWaves reads all three up to `sineWaves` without
  // a check. Random values are excused, as OnCreate fills the lists itself.
  const std::size_t given = std::min({sineAmplitudes.size(), sineStretches.size(), phaseOffset.size()});
  if (sineWavesType == SineWavesType::MultipleSineWaves && !randomValues && std::cmp_less(given, sineWaves)) {
    throw engine::ContentError("each sine wave needs an amplitude, a stretch and a phase offset");
  }
}

void WaterSurface::OnCreate() {
  _mesh = Get<WaterMesh>();
  // Comes before ResetVariables, which makes one speed for each column that this lays out.
  _mesh->Build();
  ResetVariables();
  // Called for its side effect: it notes where each marker starts, so that the first step does not
  // take that whole distance for a move.
  _topWatch.Moved(topEdge, 1, 0);
  _bottomWatch.Moved(bottomEdge, 1, 0);
  _leftWatch.Moved(leftEdge, 0, 0);
  _rightWatch.Moved(rightEdge, 0, 0);
  if (sineWavesType == SineWavesType::MultipleSineWaves && randomValues) GenerateSineVariables();
  // With waves on, WaterWaves never advances this count, so it stays at 0 and the springs do not
  // go to rest.
  if (surfaceWaves != SurfaceWaves::None) interactionTimeCount = 0;
}

void WaterSurface::ResetVariables() {
  velocities.resize(_mesh->surface.size());
  defaultWaterHeight = _mesh->Height();
  defaultWaterArea = _mesh->Height() * _mesh->Width();
  waterLinePreviousLocalPos = _mesh->top;
  SetWaterLine(_mesh->top);
}

// Takes a position and a width in world units. With 3 columns to the unit, a point 2 units from
// the left edge and a width of 1 reach from 1.5 to 2.5, which gives columns 4 to 7. Only the upper
// end is held to the last column, so far to the right the range can be empty, with `min` above
// `max`.
WaterSurface::ColumnRange WaterSurface::GetVertMinMaxIndex(Vec2 position, float width) const {
  const float along = std::abs(SurfacePoint(0).x - position.x);
  const auto columnAt = [&](float distance) { return static_cast<int>(distance * _mesh->segmentsPerUnit); };
  return {columnAt(std::max(along - width / 2, 0.f)),
          std::min(columnAt(std::min(along + width / 2, _mesh->Width())), SurfaceVertsCount() - 1)};
}

void WaterSurface::SetVelocities(ColumnRange columns, float velocity) {
  // Starts the springs' running time afresh, so that still water answers the new speeds. An empty
  // range changes no column.
  interactionTimeCount = 0;
  for (int i = columns.min; i <= columns.max; ++i) velocities[i] = velocity;
}

void WaterSurface::SetWaterLine(float localY) {
  waterLineCurrentLocalPos = localY;
  waterLineCurrentWorldPos = Owner().ToWorld({(_mesh->left + _mesh->right) / 2, localY, 0});
}

void WaterSurface::BeginStep() {
  waterLineYPosOffset = 0;
  SetWaterLine(_mesh->top);
}

void WaterSurface::RaiseWaterLine(float displacedArea) {
  // Adds to the rise so far in this step: in water 10 wide, an area of 5 gives 0.5, and a further
  // 2 makes it 0.7. Water without width has nothing to spread the area over.
  if (_mesh->Width() > 0) waterLineYPosOffset += displacedArea / _mesh->Width();
  SetWaterLine(_mesh->bottom + defaultWaterHeight + waterLineYPosOffset);
}

void WaterSurface::MakeSurfaceWaves() {
  if (surfaceWaves == SurfaceWaves::SineWaves) SineWaves();
  // Just one routine runs at a time.
  if (surfaceWaves == SurfaceWaves::RandomSplashes && !_splashing.IsRunning()) _splashing = Start(RandomWave());
}

void WaterSurface::GenerateSineVariables() {
  // Values set beforehand are dropped, so that the lists hold exactly `sineWaves` entries each.
  sineAmplitudes = sineStretches = phaseOffset = {};
  for (int i = 0; i < sineWaves; ++i) {
    sineAmplitudes.push_back(RandomRange(minAmplitude, maxAmplitude));
    sineStretches.push_back(RandomRange(minStretch, maxStretch));
    phaseOffset.push_back(RandomRange(minPhaseOffset, maxPhaseOffset));
  }
}

float WaterSurface::OverlapSineWaves(float x) const {
  float sum = 0;
  for (int i = 0; i < sineWaves; ++i)
    sum += sineAmplitudes[i] * std::sin(sineStretches[i] * x + phase * phaseOffset[i]);
  return sum;
}

void WaterSurface::SineWaves() {
  // Counts steps, not seconds, so the phase offsets are angles per physics step.
  ++phase;
  std::vector<Vec2>& surface = _mesh->surface;
  for (std::size_t i = 0; i < surface.size(); ++i) {
    const float swell = sineWavesType == SineWavesType::SingleSineWave
                            ? waveAmplitude * std::sin(surface[i].x * waveStretch + phase * wavePhaseOffset)
                            : OverlapSineWaves(surface[i].x);
    // With springs the swell is a push, and the height follows later in UpdateVertsPosition.
    // Without them the height is set outright, so nothing of the last step's shape remains.
    if (springSimulation) {
      velocities[i] += swell * sineWaveVelocityScale;
    } else {
      surface[i].y = waterLineCurrentLocalPos + swell;
    }
  }
}

engine::Routine WaterSurface::RandomWave() {
  const int column = RandomRange(0, SurfaceVertsCount() - 1);
  const float kick = RandomRange(minVelocity, maxVelocity);
  // Adds to the speed, unlike SetVelocities, so a kick does not wipe out a ripple that is passing.
  velocities[column] += kick;
  velocities[column + 1] += kick * neighborVertVelocityScale;
  if (column > 0) velocities[column - 1] += kick * neighborVertVelocityScale;
  // The wait keeps the routine running, and MakeSurfaceWaves starts the next only when it is over;
  // that spaces the kicks by at least this time.
  co_await engine::Seconds(timeStep);
}

void WaterSurface::WaterWaves() {
  // In water without waves of its own, the springs stop once interactionTime has passed since the
  // last disturbance.
  if (surfaceWaves == SurfaceWaves::None) interactionTimeCount += engine::kPhysicsStepSeconds;
  if (interactionTimeCount < interactionTime) UpdateVertsPosition();
}

void WaterSurface::UpdateVertsPosition() {
  std::vector<Vec2>& surface = _mesh->surface;
  for (std::size_t i = 0; i < surface.size(); ++i) {
    // Pulls the column back to the water line and brakes it. With a constant of 0.02, a resting
    // column 1 above the line gets a speed of -0.02, and the next line lowers it to 0.98.
    velocities[i] -= springConstant * (surface[i].y - waterLineCurrentLocalPos) + damping * velocities[i];
    surface[i].y += velocities[i];
  }

  // Neighbours pull on each other, all by the heights that they had before any of them did.
  _rises.resize(surface.size() - 1);
  // Positive where the right neighbour is higher. All differences are taken before any height
  // changes, or the ripple would run faster to one side.
  for (std::size_t i = 0; i < _rises.size(); ++i) _rises[i] = spread * (surface[i + 1].y - surface[i].y);
  for (std::size_t i = 0; i < _rises.size(); ++i) {
    velocities[i] += _rises[i] * waveSpeed;
    velocities[i + 1] -= _rises[i] * waveSpeed;
    // What one column gains its neighbour loses, so spreading keeps the sum of the heights: 0 and
    // 1 with a spread of 0.1 become 0.1 and 0.9.
    surface[i].y += _rises[i];
    surface[i + 1].y -= _rises[i];
  }
}

std::optional<float> WaterSurface::EdgeWatch::Moved(const engine::Ref<engine::Object>& marker, int axis,
                                                    float precision) {
  // A small move leaves `seen` as it was, so slow drift adds up until it counts. With a precision
  // of 0.01, steps of 0.004 are reported at the third, as 0.012.
  if (!marker || std::abs(marker->Position()[axis] - seen) <= precision) return std::nullopt;
  return marker->Position()[axis] - std::exchange(seen, marker->Position()[axis]);
}

void WaterSurface::WaterAnimation() {
  // The mesh then keeps its edges, and a displaced water line shows only in the waves, which
  // settle around it.
  if (animationMethod == AnimationMethod::None) return;
  const bool follows = animationMethod == AnimationMethod::Follow;
  if (waterLineYPosOffset != 0) UpdateWaterLine();

  if (animateWaterArea && std::abs(defaultWaterAreaOffset - prevDefaultWaterAreaOffset) > precisionFactor) {
    // Only the change in the offset is added: going from 2 to 5 adds 3 to the area.
    defaultWaterArea += defaultWaterAreaOffset - std::exchange(prevDefaultWaterAreaOffset, defaultWaterAreaOffset);
    if (_mesh->Width() > 0) defaultWaterHeight = defaultWaterArea / _mesh->Width();
    UpdateWaterLine();
  }
  if (const std::optional<float> rise = _topWatch.Moved(topEdge, 1, precisionFactor)) {
    // Follow adds the distance the marker moved, whereas the other method measures the height anew
    // from the bottom to the marker.
    defaultWaterHeight = follows ? defaultWaterHeight + *rise
                                 : std::abs(Owner().ToLocal(topEdge->Position()).y - _mesh->bottom + topEdgeYOffset);
    // Kept in step with the height, so that a side that moves later shares out the new amount of
    // water.
    defaultWaterArea = defaultWaterHeight * _mesh->Width();
    UpdateWaterLine();
  }
  if (const std::optional<float> rise = _bottomWatch.Moved(bottomEdge, 1, precisionFactor)) {
    // The height is untouched, so the top moves along with the bottom.
    _mesh->bottom = follows ? _mesh->bottom + *rise : Owner().ToLocal(bottomEdge->Position()).y + bottomEdgeYOffset;
    UpdateWaterLine();
  }
  FollowSide(_mesh->left, leftEdge, _leftWatch, leftEdgeXOffset);
  FollowSide(_mesh->right, rightEdge, _rightWatch, rightEdgeXOffset);
}

void WaterSurface::FollowSide(float& edge, const engine::Ref<engine::Object>& marker, EdgeWatch& watch,
                              float snapOffset) {
  const std::optional<float> shift = watch.Moved(marker, 0, precisionFactor);
  if (!shift) return;
  edge =
      animationMethod == AnimationMethod::Follow ? edge + *shift : Owner().ToLocal(marker->Position()).x + snapOffset;
  // The same water in another width: an area of 30 stands 3 high across 10 units, and 5 high when
  // they shrink to 6.
  if (constantWaterArea && _mesh->Width() > 0) defaultWaterHeight = defaultWaterArea / _mesh->Width();
  UpdateWaterLine();
}

void WaterSurface::UpdateWaterLine() {
  _mesh->top = _mesh->bottom + defaultWaterHeight + waterLineYPosOffset;
  // Only marks the work, so several edges that move in one step cost a single rebuild.
  recreateWaterMesh = true;
}

// The waves are carried over to the new mesh; added columns continue the last of the old.
void WaterSurface::UpdateMesh() {
  if (!std::exchange(recreateWaterMesh, false)) return;
  // Taken out before Build, which lays the columns flat again.
  const std::vector<Vec2> old = std::move(_mesh->surface);
  _mesh->Build();
  for (std::size_t i = 0; i < _mesh->surface.size(); ++i) {
    // Carries over the height above the old line: a column at 2.3 when the line was at 2 ends up
    // 0.3 above the new top.
    _mesh->surface[i].y += old[std::min(i, old.size() - 1)].y - waterLinePreviousLocalPos;
  }
  // Added columns also take the last one's speed, to move on together with it.
  velocities.resize(_mesh->surface.size(), float{velocities.back()});
  // Changed only after the loop, which still measures the old waves from the previous line.
  waterLinePreviousLocalPos = _mesh->top;
  SetWaterLine(_mesh->top);
}

}  // namespace Kivo::Water
