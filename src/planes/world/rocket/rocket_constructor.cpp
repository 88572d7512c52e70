/*
 * Runs a game of building a rocket by dragging parts onto it, one kind after another. Init starts
 * or resets the game, and its two signals reach the spawn area, the rocket and the parts. The end
 * of a drag moves a part to the other side, spawn place or rocket; once it arrives, the rocket
 * updates its mount positions and colliders and has the spawn area show the next or previous kind.
 * Wings take their own path, because one drag fits two of them. Colliders are off from the start
 * of a drag until the part has settled.
 */
#include "planes/world/rocket/rocket_constructor.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/camera/plane_camera.h"

namespace Kivo::Planes::RocketConstructor {

namespace {

constexpr float kWingSeconds = 0.2f;  // of a wing shrinking or growing

// Starts at the parent, so an object does not count as being under itself, and climbs until it
// meets the ancestor or runs out of parents.
bool IsUnder(const engine::Object& object, const engine::Object& ancestor) {
  for (engine::Ref<engine::Object> at = object.Parent(); at; at = at->Parent()) {
    if (at == engine::Ref(&ancestor)) return true;
  }
  return false;
}

void PutAt(engine::Object& object, engine::Vec2 position) { object.SetPosition(engine::Vec3(position, 0)); }

}  // namespace

// ---- The game ------------------------------------------------------------------------------------------------------

void RocketConstructorBehaviour::Describe(engine::Type<RocketConstructorBehaviour>& type) {
  type.Field("body", &RocketConstructorBehaviour::body, engine::Required)
      .Field("platform", &RocketConstructorBehaviour::platform)
      .Field("_moveSpeed", &RocketConstructorBehaviour::_moveSpeed)
      .Field("_scaleSpeed", &RocketConstructorBehaviour::_scaleSpeed)
      .Field("_cameraTarget", &RocketConstructorBehaviour::_cameraTarget)
      .Field("_gameStarted", &RocketConstructorBehaviour::_gameStarted, engine::ReadOnly)
      .Action("Init", &RocketConstructorBehaviour::Init);
}
ENGINE_COMPONENT(RocketConstructorBehaviour);

void RocketConstructorBehaviour::OnStart() {
  body->SetActive(false);
  _col = Get<engine::Collider>();
  _quickTap = Get<engine::TapGesture>();
}

// One action serves as a switch: the first call starts the game, the second resets it, the third
// starts it again.
void RocketConstructorBehaviour::Init() {
  if (_gameStarted) {
    ResetGame();
  } else {
    StartGame();
  }
  _gameStarted = !_gameStarted;
}

void RocketConstructorBehaviour::StartGame() {
  engine::LogInfo("Game Started");
  // Goes out before the body is shown, so the rocket notes its start position and first mount
  // before it appears. It can hear this while hidden because it subscribes in OnCreate.
  rocketGameStarted.Dispatch();
  body->SetActive(true);
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(body);
}

void RocketConstructorBehaviour::ResetGame() {
  engine::LogInfo("Game Reset");
  rocketGameReset.Dispatch();
}

// ---- The spawn area ------------------------------------------------------------------------------------------------

void SpawnController::Describe(engine::Type<SpawnController>& type) {
  type.Field("mainRocket", &SpawnController::mainRocket, engine::Required)
      .Field("positions", &SpawnController::positions, engine::Required)
      .Field("jets", &SpawnController::jets)
      .Field("bases", &SpawnController::bases)
      .Field("wings", &SpawnController::wings)
      .Field("antenns", &SpawnController::antenns)
      .Field("onRocketBuilt", &SpawnController::onRocketBuilt)
      .Field("onRocketUnbuilt", &SpawnController::onRocketUnbuilt)
      .Field("CurrentArrayIndex", &SpawnController::_currentArrayIndex, engine::ReadOnly);
}
ENGINE_COMPONENT(SpawnController);

void SpawnController::OnStart() {
  const auto game = RocketConstructorBehaviour::instance;
  // The game must already exist here, as its instance is used without a test.
  game->rocketGameStarted.AddListener(this, &SpawnController::GameStarted);
  game->rocketGameReset.AddListener(this, &SpawnController::ResetSpawn);
  // Despite its name, ScaleSpeed is used as a duration: a larger value makes the parts grow and
  // shrink more slowly.
  _scaleDuration = game->ScaleSpeed();
  ChangeArrayState(PartType::All, 0, _scaleDuration);
  for (const auto* kind : {&jets, &bases, &wings, &antenns}) MoveArrayToPositions(*kind);
}

// Moves one stage forward or back. From index 0, a part that has joined hides the rest of kind 0
// and shows kind 1; taking it off hides kind 1 and shows kind 0 again. Past index 3 there is no
// further kind to show.
void SpawnController::ShowParts(bool movedToRocket) {
  ChangeArrayState(static_cast<PartType>(_currentArrayIndex), 0, _scaleDuration);
  const bool wasBuilt = IsBuilt();
  _currentArrayIndex += movedToRocket ? 1 : -1;
  if (_currentArrayIndex <= 3) ChangeArrayState(static_cast<PartType>(_currentArrayIndex), 1, _scaleDuration);
  // Compares before and after the step, so listeners hear only the change between built and
  // unbuilt and not each part.
  if (IsBuilt() != wasBuilt) (wasBuilt ? onRocketUnbuilt : onRocketBuilt).Dispatch();
}

void SpawnController::ChangeArrayState(PartType which, float endScale, float duration) {
  switch (which) {
    case PartType::Jet: return SetArrayState(jets, endScale, duration);
    case PartType::Base: return SetArrayState(bases, endScale, duration);
    case PartType::Wing: return SetArrayState(wings, endScale, duration);
    case PartType::Antenna: return SetArrayState(antenns, endScale, duration);
    case PartType::All:
      for (const auto* kind : {&jets, &bases, &wings, &antenns}) SetArrayState(*kind, endScale, duration);
      return;
  }
}

void SpawnController::SetArrayState(const std::vector<engine::Ref<engine::Object>>& parts, float endScale,
                                    float duration) {
  for (const auto& part : parts) {
    // Parts already on the rocket are passed over, or hiding their kind would make them vanish
    // from it. Empty slots in the list are allowed.
    if (!part || IsUnder(*part, *mainRocket)) continue;
    // An end scale of 0 switches the part off and 1 switches it on.
    part->SetActive(endScale >= 0.1f);
    engine::tween::Scale(*part, endScale, duration);
  }
}

void SpawnController::MoveArrayToPositions(const std::vector<engine::Ref<engine::Object>>& parts) {
  // Each kind starts again at the first position, so the kinds share the same places. With five
  // parts and three positions, the last two parts stay where they are.
  for (std::size_t k = 0; k < parts.size() && k < positions.size(); ++k) {
    if (parts[k]) parts[k]->SetPosition(positions[k]->Position());
  }
}

void SpawnController::GameStarted() { ChangeArrayState(PartType::Jet, 1, _scaleDuration); }

void SpawnController::ResetSpawn() {
  // Read before the index is cleared, since afterwards the answer would describe the new progress.
  // Both the game's reset signal and MainRocket::ResetRocket lead here.
  const bool wasBuilt = IsBuilt();
  _currentArrayIndex = 0;
  if (wasBuilt) onRocketUnbuilt.Dispatch();
}

// ---- The rocket ----------------------------------------------------------------------------------------------------

void MainRocket::Describe(engine::Type<MainRocket>& type) {
  type.Field("jetPosition", &MainRocket::jetPosition, engine::Required);
}
ENGINE_COMPONENT(MainRocket);

// At once, not at its first frame: the rocket is hidden from the start until the game starts it, and would miss that.
void MainRocket::OnCreate() {
  instance = this;
  const auto game = Owner().GetInParents<RocketConstructorBehaviour>(engine::Search::IncludeInactive);
  if (!game) return;
  game->rocketGameStarted.AddListener(this, &MainRocket::GameStarted);
  game->rocketGameReset.AddListener(this, &MainRocket::ResetRocket);
}

// Leaves a single entry whose slot 0 is where the jet goes. SetTargetPositions never pops this
// one.
void MainRocket::StartOver() {
  _positionsStack.assign(1, Mounts{});
  _positionsStack.back()[0] = jetPosition->Position2D();
}

void MainRocket::GameStarted() {
  _mainRocketStartPosition = Owner().Position2D();
  StartOver();
}

void MainRocket::ResetRocket() {
  // The rocket goes back before StartOver reads jetPosition, so a mount that moves with the rocket
  // is read at its starting place.
  PutAt(Owner(), _mainRocketStartPosition);
  StartOver();
  if (const auto copy = std::exchange(secondWing, nullptr))
    engine::Destroy(engine::Ref<engine::Entity>(&copy->Owner()));
  // Clearing both wings also stops a fitting that is halfway: its callback tests them and returns.
  // The first wing itself is sent home by its own ResetPositions.
  firstWing = nullptr;
  if (SpawnController::instance) SpawnController::instance->ResetSpawn();
}

// Called when a part's move has ended, so its target transforms are read where it landed. Jet and
// base add mounts for what comes next; the antenna adds none. Wings never come this way, as
// MoveParts hands them to WingsMove, which does its own showing and collider work.
void MainRocket::AddPartToRocket(RocketParts& part) {
  const bool in = part.InMainRocket();
  switch (part.partType) {
    case PartType::Jet:
      SetTargetPositions(in, part);
      ShowParts(in);
      break;
    case PartType::Base:
      SetColliderState(0, in);
      SetTargetPositions(in, part);
      ShowParts(in);
      break;
    case PartType::Antenna:
      ShowParts(in);
      SetColliderState(2, in);
      SetColliderState(3, in);
      break;
    case PartType::Wing:
    case PartType::All: break;
  }
}

void MainRocket::SetTargetPositions(bool inRocket, RocketParts& part) {
  if (inRocket) {
    _positionsStack.push_back(part.GetTargetPositions());
  } else if (_positionsStack.size() > 1) {
    _positionsStack.pop_back();
  }
}

void MainRocket::ShowParts(bool inRocket) {
  if (SpawnController::instance) SpawnController::instance->ShowParts(inRocket);
}

// The state is inverted: true switches the collider off. The number skips the rocket's first
// child, so 0 means Child(1), and with fewer than two children nothing happens.
void MainRocket::SetColliderState(int whichChild, bool state) {
  if (whichChild + 1 >= Owner().ChildCount()) return;
  if (const auto collider = Owner().Child(whichChild + 1).Get<engine::Collider>()) collider->SetEnabled(!state);
}

// Fits or removes both wings for one drag. The dragged wing shrinks for 0.2 s where it was
// dropped, then it and its copy grow for 0.2 s at mounts 1 and 2. Removal shrinks both, destroys
// the copy and regrows the first wing at its spawn place.
void MainRocket::WingsMove(RocketParts& wing, bool inRocket) {
  const auto enableColliders = [] {
    if (SpawnController::instance) SpawnController::instance->enableColliders.Dispatch();
  };
  if (inRocket) {
    firstWing = &wing;
    const engine::Ref<engine::Object> copy = engine::Instantiate(wing.Owner(), {.parent = &Owner()});
    // The copy stays invisible until it has been put at its mount.
    copy->SetLocalScale(0);
    secondWing = copy->Get<RocketParts>();
    // Copied by value, because the callback runs 0.2 s later and the rocket's mounts may have
    // changed by then.
    const Mounts mounts = RocketTargetPositions();
    engine::tween::Scale(wing.Owner(), 0, kWingSeconds).OnComplete(this, [this, mounts, enableColliders] {
      if (!firstWing || !secondWing) return;
      PutAt(firstWing->Owner(), mounts[1]);
      PutAt(secondWing->Owner(), mounts[2]);
      engine::tween::Scale(firstWing->Owner(), 1, kWingSeconds);
      engine::tween::Scale(secondWing->Owner(), 1, kWingSeconds);
      ShowParts(true);
      // Must come before the two collider changes below, since it makes the parts restore their
      // saved states and would overwrite them.
      enableColliders();
      SetColliderState(1, true);
      SetColliderState(3, false);
    });
    return;
  }
  // Out: the copy goes for good, and the first wing back to its place, whichever of the two the finger took.
  if (const auto copy = std::exchange(secondWing, nullptr)) {
    // Owned by the copy itself and tested again at the end, as a reset may have destroyed it
    // meanwhile. The exchange above already keeps a second removal from finding it.
    engine::tween::Scale(copy->Owner(), 0, kWingSeconds).OnComplete(&copy->Owner(), [copy] {
      if (copy) engine::Destroy(engine::Ref<engine::Entity>(&copy->Owner()));
    });
  }
  const engine::Ref<RocketParts> first = std::exchange(firstWing, nullptr);
  if (!first) return;
  engine::tween::Scale(first->Owner(), 0, kWingSeconds).OnComplete(this, [this, first, enableColliders] {
    if (!first) return;
    // MoveParts flipped the flag and parent only of the wing the finger took. If that was the
    // copy, the first wing still counts as mounted, so both are set here.
    first->SetInMainRocket(false);
    first->Owner().SetParent(first->SpawnTransform());
    PutAt(first->Owner(), first->OnSpawnPosition());
    engine::tween::Scale(first->Owner(), 1, kWingSeconds);
    enableColliders();
    SetColliderState(1, false);
    ShowParts(false);
  });
}

// ---- A part --------------------------------------------------------------------------------------------------------

void RocketParts::Describe(engine::Type<RocketParts>& type) {
  type.Field("partType", &RocketParts::partType, engine::Required)
      .Field("isSecondWing", &RocketParts::isSecondWing)
      .Field("targetTransforms", &RocketParts::targetTransforms)
      .Field("_inMainRocket", &RocketParts::_inMainRocket, engine::ReadOnly)
      .Field("spawnTransform", &RocketParts::spawnTransform, engine::ReadOnly)
      .Field("onSpawnPosition", &RocketParts::onSpawnPosition, engine::ReadOnly)
      .Field("_colState", &RocketParts::_colState, engine::ReadOnly);
}
ENGINE_COMPONENT(RocketParts);

void RocketParts::OnStart() {
  const auto game = RocketConstructorBehaviour::instance;
  if (!game) return;
  // Set only once the listeners are in place, so OnDestroy has nothing to undo for a part that
  // never got this far.
  _listening = true;
  game->rocketGameStarted.AddListener(this, &RocketParts::GameStarted);
  game->rocketGameReset.AddListener(this, &RocketParts::ResetPositions);
  if (const auto spawn = SpawnController::instance) {
    spawn->disableColliders.AddListener(this, &RocketParts::DisableCollider);
    spawn->enableColliders.AddListener(this, &RocketParts::ReturnCollidersState);
  }
  _quickDrag = Get<engine::DragGesture>();
  if (_quickDrag) {
    _quickDrag->onDragEnd.AddListener(this, &RocketParts::MoveParts);
    _quickDrag->onDragStart.AddListener(this, &RocketParts::DragStart);
  }
  _moveSpeed = game->MoveSpeed();
  _scaleSpeed = game->ScaleSpeed();
  _col = Get<engine::Collider>();
  // A wing's copy keeps the place of the wing it was made from. A part shown only after the game started missed its
  // start, and stands where it was put for it.
  if (!spawnTransform) spawnTransform = Owner().Parent();
  if (!_inMainRocket) onSpawnPosition = Owner().Position2D();
}

// A copy of a wing that goes removes what it listened to, so the game's events never reach a part that is gone.
void RocketParts::OnDestroy() {
  if (!_listening) return;
  if (const auto game = RocketConstructorBehaviour::instance) {
    game->rocketGameStarted.RemoveListener(this, &RocketParts::GameStarted);
    game->rocketGameReset.RemoveListener(this, &RocketParts::ResetPositions);
  }
  if (const auto spawn = SpawnController::instance) {
    spawn->disableColliders.RemoveListener(this, &RocketParts::DisableCollider);
    spawn->enableColliders.RemoveListener(this, &RocketParts::ReturnCollidersState);
  }
}

// Refreshes the mounts from the transforms' present positions. An empty transform leaves its slot
// as it was, and transforms beyond the number of slots are ignored.
const MainRocket::Mounts& RocketParts::GetTargetPositions() {
  for (std::size_t i = 0; i < targetTransforms.size() && i < PartTargetPositions.size(); ++i) {
    if (targetTransforms[i]) PartTargetPositions[i] = targetTransforms[i]->Position2D();
  }
  return PartTargetPositions;
}

void RocketParts::DragStart() {
  if (SpawnController::instance) SpawnController::instance->disableColliders.Dispatch();
}

void RocketParts::MoveParts() {
  const engine::Ref<MainRocket> rocket = MainRocket::instance;
  if (!rocket) return;
  // The end of any drag changes sides, wherever the part was dropped. The flag flips first,
  // because the parent, the destination and the wing path all depend on it.
  _inMainRocket = !_inMainRocket;
  Owner().SetParent(_inMainRocket ? engine::Ref<engine::Object>(&rocket->Owner()) : spawnTransform);
  if (partType == PartType::Wing) return rocket->WingsMove(*this, _inMainRocket);

  const engine::Vec2 to = _inMainRocket ? rocket->RocketTargetPositions()[0] : onSpawnPosition;
  engine::tween::Move(Owner(), engine::Vec3(to, 0), _moveSpeed).OnComplete(this, [this] {
    // Saved collider states return first; AddPartToRocket then sets those that depend on the new
    // stage, which the reverse order would undo.
    if (SpawnController::instance) SpawnController::instance->enableColliders.Dispatch();
    if (MainRocket::instance) MainRocket::instance->AddPartToRocket(*this);
  });
}

void RocketParts::GameStarted() { onSpawnPosition = Owner().Position2D(); }

// The collider is off while the part shrinks, so it cannot be touched on its way out. At the end
// the part is home, inactive and still at scale 0, ready for ChangeArrayState to switch it on and
// grow it.
void RocketParts::ResetPositions() {
  if (_col) _col->SetEnabled(false);
  engine::tween::Scale(Owner(), 0, _scaleSpeed).OnComplete(this, [this] {
    Owner().SetParent(spawnTransform);
    PutAt(Owner(), onSpawnPosition);
    _inMainRocket = false;
    if (_col) _col->SetEnabled(true);
    Owner().SetActive(false);
  });
}

void RocketParts::DisableCollider() {
  if (!_col) return;
  // Remembers whether the collider was on, so a part locked by the rocket stays locked after the
  // drag. Each call needs a ReturnCollidersState before the next: a second one in a row would save
  // the switched-off state.
  _colState = _col->IsEnabled();
  _col->SetEnabled(false);
}

void RocketParts::ReturnCollidersState() {
  if (_col) _col->SetEnabled(_colState);
}

}  // namespace Kivo::Planes::RocketConstructor
