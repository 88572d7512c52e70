// The rocket workshop: the rocket is built in departments, one after another. A department offers its parts; the one
// that a finger takes or taps flies to its place on the rocket and the next department opens. The part put on last
// comes off again and flies home, and the department before opens once more.
#include <optional>

#include "engine/physics/collider.h"
#include "engine/render/sorting.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer/gestures.h"
#include "planes/camera/plane_camera.h"
#include "planes/constants_planes.h"
#include "services/sound/sound.h"

class RocketDepartment;
class RocketDrag;

using Kivo::Planes::PlaneCamera;

namespace {

constexpr float kScaleSeconds = 0.2f;  // of a department's parts growing in or shrinking away
constexpr float kDragScaleSeconds = 0.25f;
constexpr float kMoveSeconds = 0.5f;  // of a part's way to the rocket or home
constexpr int kDraggedOrder = 10;     // in its sorting layer, over everything else of the workshop
constexpr float kFlightSeconds = 6;   // up to its rocket position
constexpr float kLandingSeconds = 2.4f;

bool IsUnder(const engine::Object& object, const engine::Object& ancestor) {
  for (engine::Ref<engine::Object> at = object.Parent(); at; at = at->Parent()) {
    if (at == engine::Ref(&ancestor)) return true;
  }
  return false;
}

}  // namespace

// Opens the departments in their order. Only the part put on last may come off: those under it stay.
class RocketConstuctorManager final : public engine::Component {
 public:
  static void Describe(engine::Type<RocketConstuctorManager>& type) {
    type.Field("_rocketDepartments", &RocketConstuctorManager::_rocketDepartments, engine::Required)
        .Field("cureentDepartment", &RocketConstuctorManager::cureentDepartment, engine::ReadOnly)
        .Action("SwitchDepartment", &RocketConstuctorManager::SwitchDepartment)
        .Action("UnSwitchDepartment", &RocketConstuctorManager::UnSwitchDepartment);
  }

  static inline engine::Ref<RocketConstuctorManager> instance;

  void SwitchDepartment();
  void UnSwitchDepartment();
  // Only the newest part on the rocket comes off, and a department whose part is out offers no second one.
  void UpdateLocks() const;

 private:
  void OnCreate() override { instance = this; }
  void OnStart() override;

  std::vector<engine::Ref<RocketDepartment>> _rocketDepartments;
  int cureentDepartment = 0;
};

// The parts of one kind that wait on their shelves, and where the chosen one goes.
class RocketDepartment final : public engine::Component {
 public:
  static void Describe(engine::Type<RocketDepartment>& type) {
    type.Field("endPoint", &RocketDepartment::endPoint)
        .Field("dragScale", &RocketDepartment::dragScale)
        .Field("endParent", &RocketDepartment::endParent, engine::Required)
        .Field("_cameraPosition", &RocketDepartment::_cameraPosition)
        .Field("_rocketPos", &RocketDepartment::_rocketPos)
        .Field("onShown", &RocketDepartment::onShown)
        .Action("Show", &RocketDepartment::Show)
        .Action("Hide", &RocketDepartment::Hide)
        .Action("RocketFly", &RocketDepartment::RocketFly);
  }

  void Show();
  void Hide();
  // The department flies off to its rocket position with the camera after it, and the camera comes home. Once there,
  // out of sight, it comes down again to where it stood, so that a rocket flown is there to be built on.
  void RocketFly();

  engine::Vec3 EndPoint() const { return endPoint; }
  engine::Vec3 DragScale() const { return dragScale; }
  engine::Ref<engine::Object> EndParent() const { return endParent; }
  const std::vector<engine::Ref<RocketDrag>>& Drags() const { return _rocketDrags; }
  bool HasPartOut() const;

 private:
  // Before the manager's first frame, which hides all but the first department.
  void OnCreate() override;
  engine::Routine ReturnCamera();
  void Land();

  std::vector<engine::Ref<RocketDrag>> _rocketDrags;
  engine::ActionEvent onShown;  // as it opens, such as to show the finished rocket
  engine::Vec3 endPoint{0};     // in the end parent's frame, where the chosen part sits on the rocket
  engine::Vec3 dragScale{1};
  engine::Ref<engine::Object> endParent;  // the rocket
  engine::Ref<engine::Object> _cameraPosition;
  engine::Tween _moveTween;
  engine::Vec3 _rocketPos{0};             // in the department's parent's frame
  std::optional<engine::Vec3> _standing;  // where it stood before its first flight
  engine::RoutineHandle _returnCameraCoroutine;
};

// A part on its shelf. Taken or tapped there, it flies to the rocket; taken or tapped on the rocket, it flies home.
class RocketDrag final : public engine::Component {
 public:
  static void Describe(engine::Type<RocketDrag>& type) {
    type.Field("_chekInitPos", &RocketDrag::_chekInitPos, engine::ReadOnly)
        .Action("OnDragStart", &RocketDrag::OnDragStart)
        .Action("OnDragEnd", &RocketDrag::OnDragEnd)
        .Action("OnTap", &RocketDrag::OnTap)
        .Action("ScaleIn", &RocketDrag::ScaleIn)
        .Action("ScaleOut", &RocketDrag::ScaleOut);
  }

  void OnDragStart();
  void OnDragEnd();
  void OnTap();
  void ScaleIn();
  void ScaleOut();

  bool IsHome() const { return _chekInitPos; }
  bool IsOnShelf(const RocketDepartment& department) const {
    return Owner().Parent() == engine::Ref(&department.Owner());
  }
  // A part under the newest cannot be taken off.
  void SetLocked(bool locked) {
    if (const auto drag = Get<engine::DragGesture>()) drag->SetEnabled(!locked);
  }

 private:
  static constexpr int kStuckSound = 2;  // of its sounds: a finger on it while it is locked

  void OnStart() override;
  void OnEnable() override { engine::Gestures().touchStart.AddListener(this, &RocketDrag::OnTouch); }
  void OnDisable() override { engine::Gestures().touchStart.RemoveListener(this, &RocketDrag::OnTouch); }
  // A locked part still answers a finger: it wobbles where it is, with a knock.
  void OnTouch(const engine::Gesture& gesture);

  RocketConstuctorManager* Manager() const;
  void Move();
  void Return();
  void EndPosition();
  void InitPosition();
  void EndScale();
  void InitSacle();
  void EndParent();
  void InitParent();
  void OnDragOrder();
  void InitOrder();
  void SwitchDepartment();
  void UnSwitchDepartment();

  engine::Tween _moveTween, _scaleTween;
  engine::Ref<RocketDepartment> _rocketDepartment;
  int _initOrder = 0;
  engine::Vec3 _initPosition{0};  // in its shelf's frame
  engine::Vec3 _initScale{1};
  engine::Ref<engine::Object> _initParent;
  engine::Ref<engine::SortingGroup> _orderInLayer;
  bool _chekInitPos = true;  // on its shelf
  bool _refused = false;     // taken by a second finger in the frame that another of its department left
};

// Knows whether the rocket's body stands in it.
class OnPartsTrigger final : public engine::Component {
 public:
  static void Describe(engine::Type<OnPartsTrigger>& type) {
    type.Field("check", &OnPartsTrigger::check, engine::ReadOnly);
  }

 private:
  void OnTriggerEnter(engine::Collider& other) override {
    if (other.Owner().HasTag(Kivo::Planes::ConstantsPlanes::rocketGameBody)) check = true;
  }
  void OnTriggerExit(engine::Collider& other) override {
    if (other.Owner().HasTag(Kivo::Planes::ConstantsPlanes::rocketGameBody)) check = false;
  }

  bool check = false;
};
ENGINE_COMPONENT(OnPartsTrigger);

// ---- The manager ---------------------------------------------------------------------------------------------------

void RocketConstuctorManager::OnStart() {
  // Only the department at work shows its shelves.
  for (std::size_t k = 0; k < _rocketDepartments.size(); ++k) {
    if (static_cast<int>(k) != cureentDepartment) _rocketDepartments[k]->Hide();
  }
}

void RocketConstuctorManager::SwitchDepartment() {
  if (cureentDepartment + 1 >= std::ssize(_rocketDepartments)) return;
  _rocketDepartments[static_cast<std::size_t>(cureentDepartment)]->Hide();
  _rocketDepartments[static_cast<std::size_t>(++cureentDepartment)]->Show();
  UpdateLocks();
}

void RocketConstuctorManager::UnSwitchDepartment() {
  if (cureentDepartment <= 0) return;
  _rocketDepartments[static_cast<std::size_t>(cureentDepartment)]->Hide();
  _rocketDepartments[static_cast<std::size_t>(--cureentDepartment)]->Show();
  UpdateLocks();
}

void RocketConstuctorManager::UpdateLocks() const {
  const auto isOut = [](const RocketDepartment& department) { return department.HasPartOut(); };
  std::ptrdiff_t newest = -1;
  for (std::size_t k = 0; k < _rocketDepartments.size(); ++k) {
    if (isOut(*_rocketDepartments[k])) newest = static_cast<std::ptrdiff_t>(k);
  }
  for (std::size_t k = 0; k < _rocketDepartments.size(); ++k) {
    const RocketDepartment& department = *_rocketDepartments[k];
    const bool out = isOut(department);
    for (const engine::Ref<RocketDrag>& drag : department.Drags()) {
      drag->SetLocked(drag->IsOnShelf(department) ? out : static_cast<std::ptrdiff_t>(k) != newest);
    }
  }
}

ENGINE_COMPONENT(RocketConstuctorManager);

// ---- A department --------------------------------------------------------------------------------------------------

void RocketDepartment::OnCreate() {
  for (const engine::Ref<engine::Object>& child : Owner().Children()) {
    if (const auto drag = child->Get<RocketDrag>()) _rocketDrags.push_back(drag);
  }
}

bool RocketDepartment::HasPartOut() const {
  return std::ranges::any_of(_rocketDrags,
                             [&](const engine::Ref<RocketDrag>& drag) { return !drag->IsOnShelf(*this); });
}

void RocketDepartment::Show() {
  onShown.Dispatch();
  for (const engine::Ref<RocketDrag>& drag : _rocketDrags) {
    if (!drag->IsOnShelf(*this)) continue;
    drag->Owner().SetActive(true);
    drag->ScaleIn();
  }
}

void RocketDepartment::Hide() {
  for (const engine::Ref<RocketDrag>& drag : _rocketDrags) {
    if (drag->IsOnShelf(*this)) drag->ScaleOut();
  }
}

void RocketDepartment::RocketFly() {
  if (!_standing) _standing = Owner().LocalPosition();
  _moveTween.Kill();
  _moveTween = engine::tween::LocalMove(Owner(), _rocketPos, kFlightSeconds)
                   .SetEase(engine::Ease::Linear)
                   .OnComplete(this, &RocketDepartment::Land);
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(engine::Ref(&Owner()));
  _returnCameraCoroutine.Stop();
  _returnCameraCoroutine = Start(ReturnCamera());
}

void RocketDepartment::Land() {
  _moveTween = engine::tween::LocalMove(Owner(), *_standing, kLandingSeconds).SetEase(engine::Ease::OutCubic);
}

engine::Routine RocketDepartment::ReturnCamera() {
  co_await engine::Seconds(3);
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(nullptr);
  co_await engine::Seconds(1.5f);
  if (!_cameraPosition) co_return;
  if (PlaneCamera::instance) PlaneCamera::instance->SetTargetObject(_cameraPosition);
  engine::tween::KillAll(_cameraPosition);
  engine::tween::LocalMove(*_cameraPosition, engine::Vec3(0), 3).SetEase(engine::Ease::Linear);
}

ENGINE_COMPONENT(RocketDepartment);

// ---- A part --------------------------------------------------------------------------------------------------------

void RocketDrag::OnStart() {
  _rocketDepartment = Owner().GetInParents<RocketDepartment>();
  _orderInLayer = Get<engine::SortingGroup>();
  if (_orderInLayer) _initOrder = _orderInLayer->sortingOrder;
  _initPosition = Owner().LocalPosition();
  _initScale = Owner().LocalScale();
  _initParent = Owner().Parent();
}

void RocketDrag::OnTouch(const engine::Gesture& gesture) {
  const auto drag = Get<engine::DragGesture>();
  if (gesture.picked != engine::Ref(&Owner()) || !drag || drag->IsEnabled()) return;
  engine::tween::PunchRotation(Owner(), {0, 0, 12}, 0.45f);
  if (const auto sound = Get<Kivo::Common::Sound>()) sound->PlaySoundByOwnAudioSourceById(kStuckSound);
}

RocketConstuctorManager* RocketDrag::Manager() const {
  if (const auto manager = Owner().GetInParents<RocketConstuctorManager>()) return manager.Get();
  return RocketConstuctorManager::instance ? RocketConstuctorManager::instance.Get() : nullptr;
}

void RocketDrag::OnDragStart() {
  if (!_chekInitPos || !_rocketDepartment) return;
  if ((_refused = _rocketDepartment->HasPartOut())) return;
  EndScale();
  EndParent();
  OnDragOrder();
  if (RocketConstuctorManager* manager = Manager()) manager->UpdateLocks();
}

void RocketDrag::OnDragEnd() {
  if (!_rocketDepartment) return;
  if (std::exchange(_refused, false)) return InitPosition();
  if (_chekInitPos) return Move();
  Return();
}

void RocketDrag::OnTap() {
  if (!_rocketDepartment) return;
  if (!_chekInitPos) return Return();
  if (_rocketDepartment->HasPartOut()) return;
  OnDragOrder();
  EndParent();
  EndScale();
  Move();
  if (RocketConstuctorManager* manager = Manager()) manager->UpdateLocks();
}

void RocketDrag::Move() {
  _chekInitPos = false;
  EndPosition();
}

void RocketDrag::Return() {
  _chekInitPos = true;
  InitParent();
  InitSacle();
  UnSwitchDepartment();
  InitPosition();
  InitOrder();
}

void RocketDrag::EndPosition() {
  _moveTween.Kill();
  _moveTween = engine::tween::LocalMove(Owner(), _rocketDepartment->EndPoint(), kMoveSeconds)
                   .OnComplete(this, &RocketDrag::SwitchDepartment);
}

void RocketDrag::InitPosition() {
  _moveTween.Kill();
  _moveTween = engine::tween::LocalMove(Owner(), _initPosition, kMoveSeconds);
}

void RocketDrag::EndScale() {
  _scaleTween.Kill();
  _scaleTween = engine::tween::Scale(Owner(), _rocketDepartment->DragScale(), kDragScaleSeconds);
}

void RocketDrag::InitSacle() {
  _scaleTween.Kill();
  _scaleTween = engine::tween::Scale(Owner(), engine::Vec3(_initScale.x, _initScale.y, 1), kDragScaleSeconds);
}

void RocketDrag::EndParent() { Owner().SetParent(_rocketDepartment->EndParent()); }
void RocketDrag::InitParent() { Owner().SetParent(_initParent); }

void RocketDrag::OnDragOrder() {
  if (!_orderInLayer) return;
  _orderInLayer->sortingOrder = kDraggedOrder;
  engine::LogInfo("{}{}", _orderInLayer->Owner().Name(), kDraggedOrder);
}

void RocketDrag::InitOrder() {
  if (_orderInLayer) _orderInLayer->sortingOrder = _initOrder;
}

void RocketDrag::SwitchDepartment() {
  if (RocketConstuctorManager* manager = Manager()) manager->SwitchDepartment();
}

void RocketDrag::UnSwitchDepartment() {
  if (RocketConstuctorManager* manager = Manager()) {
    manager->UnSwitchDepartment();
    manager->UpdateLocks();
  }
}

void RocketDrag::ScaleIn() {
  _scaleTween.Kill();
  _scaleTween = engine::tween::Scale(Owner(), 1, kScaleSeconds);
}

void RocketDrag::ScaleOut() {
  _scaleTween.Kill();
  _scaleTween = engine::tween::Scale(Owner(), 0, kScaleSeconds).OnComplete(this, [this] {
    if (!IsUnder(Owner(), *_rocketDepartment->EndParent())) Owner().SetActive(false);
  });
}

ENGINE_COMPONENT(RocketDrag);
