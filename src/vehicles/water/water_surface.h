#pragma once

#include <vector>

#include "vehicles/water/water_mesh.h"

namespace Kivo::Water {

enum class SurfaceWaves { None, RandomSplashes, SineWaves };
enum class SineWavesType { SingleSineWave, MultipleSineWaves };
enum class AnimationMethod { None, Follow, Snap };

// Moves the surface of the water mesh beside it: columns on springs, a swell, and edges that follow markers. Speeds are
// in units per physics step.
class WaterSurface : public engine::Component {
 public:
  static void Describe(engine::Type<WaterSurface>& type);

  engine::Vec3 GetTopLeftVertexLocalPosition() const { return {_mesh->surface.front(), 0}; }
  engine::Vec3 GetTopRightVertexLocalPosition() const { return {_mesh->surface.back(), 0}; }
  engine::Vec3 GetBottomLeftVertexLocalPosition() const { return {_mesh->surface.front().x, _mesh->bottom, 0}; }
  engine::Vec3 GetBottomRightVertexLocalPosition() const { return {_mesh->surface.back().x, _mesh->bottom, 0}; }
  engine::Vec3 GetTopLeftVertexWorldPosition() const { return Owner().ToWorld(GetTopLeftVertexLocalPosition()); }
  engine::Vec3 GetTopRightVertexWorldPosition() const { return Owner().ToWorld(GetTopRightVertexLocalPosition()); }
  engine::Vec3 GetBottomLeftVertexWorldPosition() const { return Owner().ToWorld(GetBottomLeftVertexLocalPosition()); }
  engine::Vec3 GetBottomRightVertexWorldPosition() const {
    return Owner().ToWorld(GetBottomRightVertexLocalPosition());
  }

  // Takes up a mesh that somebody else has built anew.
  void ResetVariables();

  engine::Vec3 waterLineCurrentWorldPos{0};  // the middle of the level that the waves swing about
  float defaultWaterAreaOffset = 0;          // added to the area at rest, while `animateWaterArea`

 protected:
  struct ColumnRange {
    int min, max;  // both included
  };

  void OnValidate() override;
  void OnCreate() override;

  // The parts of a physics step, in their order.
  void BeginStep();
  void RaiseWaterLine(float displacedArea);
  void MakeSurfaceWaves();
  void WaterAnimation();
  void WaterWaves();
  void UpdateMesh();

  const WaterMesh& Mesh() const { return *_mesh; }
  int SurfaceVertsCount() const { return static_cast<int>(_mesh->surface.size()); }
  engine::Vec2 SurfacePoint(int column) const { return Owner().ToWorld({_mesh->surface[column], 0}); }
  ColumnRange GetVertMinMaxIndex(engine::Vec2 position, float width) const;
  void SetVelocities(ColumnRange columns, float velocity);  // also wakes the springs

  bool springSimulation = true;
  float damping = 0.04f;
  SurfaceWaves surfaceWaves = SurfaceWaves::None;
  float waveAmplitude = 0.1f;
  float waveStretch = 1;
  float wavePhaseOffset = 0.2f;
  float sineWaveVelocityScale = 0.05f;

  std::vector<float> velocities;
  float phase = 0;  // steps of swell so far

 private:
  // Tells how far an object has moved along one axis since it was last asked.
  struct EdgeWatch {
    std::optional<float> Moved(const engine::Ref<engine::Object>& marker, int axis, float precision);

    float seen = 0;
  };

  void GenerateSineVariables();
  float OverlapSineWaves(float x) const;
  void SineWaves();
  engine::Routine RandomWave();
  void UpdateVertsPosition();
  void UpdateWaterLine();
  void SetWaterLine(float localY);
  void FollowSide(float& edge, const engine::Ref<engine::Object>& marker, EdgeWatch& watch, float snapOffset);

  float springConstant = 0.02f;
  float spread = 0.03f;  // the share of a height difference that passes to the neighbour
  float waveSpeed = 8;
  float interactionTime = 5;  // seconds that calm water keeps swinging after a touch
  float interactionTimeCount = 6;

  SineWavesType sineWavesType = SineWavesType::SingleSineWave;
  int sineWaves = 4;
  bool randomValues = true;
  std::vector<float> sineAmplitudes, sineStretches, phaseOffset;
  float minAmplitude = 0.01f, maxAmplitude = 0.1f;
  float minStretch = 0.8f, maxStretch = 2;
  float minPhaseOffset = 0.02f, maxPhaseOffset = 0.1f;

  float timeStep = 0.5f;  // seconds between random splashes
  float minVelocity = -0.1f, maxVelocity = 0.1f;
  float neighborVertVelocityScale = 0.5f;

  AnimationMethod animationMethod = AnimationMethod::None;
  engine::Ref<engine::Object> topEdge, bottomEdge, leftEdge, rightEdge;
  float topEdgeYOffset = 0, bottomEdgeYOffset = 0, leftEdgeXOffset = 0, rightEdgeXOffset = 0;
  bool constantWaterArea = false;
  bool animateWaterArea = false;
  float precisionFactor = 0.001f;  // the least change of an edge or of the area that counts

  engine::Ref<WaterMesh> _mesh;
  std::vector<float> _rises;  // from each column to the next, times `spread`
  engine::RoutineHandle _splashing;
  EdgeWatch _topWatch, _bottomWatch, _leftWatch, _rightWatch;
  float waterLineCurrentLocalPos = 0;
  float waterLinePreviousLocalPos = 0;  // when the mesh was last built
  float waterLineYPosOffset = 0;        // what the things in the water raise it by in this step
  float defaultWaterHeight = 0;
  float defaultWaterArea = 0;
  float prevDefaultWaterAreaOffset = 0;
  bool recreateWaterMesh = false;
};

}  // namespace Kivo::Water
