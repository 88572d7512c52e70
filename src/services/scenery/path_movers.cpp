// Scenery that travels along a set way.

#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"

namespace tween = engine::tween;
using engine::Ease;
using engine::Vec3;

// Runs its legs one after another, then is back at its start and can be tapped again.
class PathMover final : public engine::Component {
 public:
  struct Path {
    static void Describe(engine::Type<Path>& type) {
      type.Field("_offset", &Path::_offset)
          .Field("_duration", &Path::_duration)
          .Field("_onStartMoving", &Path::_onStartMoving);
    }

    Vec3 _offset{0};  // from the start
    float _duration = 3;
    engine::ActionEvent _onStartMoving;
  };

  static void Describe(engine::Type<PathMover>& type) {
    type.Field("_updateType", &PathMover::_updateType)
        .Field("_path", &PathMover::_path)
        .Action("Move", &PathMover::Move);
  }

  void Move() {
    if (_path.empty()) return;
    const Path& leg = _path[index];
    leg._onStartMoving.Dispatch();
    tween::Move(Owner(), _startPosition + leg._offset, leg._duration)
        .SetEase(Ease::Linear)
        .SetUpdateLoop(_updateType)
        .OnComplete(this, &PathMover::FinishLeg);
  }

 private:
  void OnCreate() override { _startPosition = Owner().Position(); }

  void FinishLeg() {
    index = (index + 1) % _path.size();
    if (index != 0) return Move();
    Owner().SetPosition(_startPosition);
    if (const auto collider = Get<engine::Collider>()) collider->SetEnabled(true);
  }

  engine::UpdateLoop _updateType = engine::UpdateLoop::Frame;
  std::vector<Path> _path;
  std::size_t index = 0;
  Vec3 _startPosition{0};
};
ENGINE_COMPONENT(PathMover);

// Flies through local points on a smooth curve, facing the way it goes.
class PathFlyer : public engine::Component {
 public:
  static void Describe(engine::Type<PathFlyer>& type) {
    type.Field("paths", &PathFlyer::paths, engine::Required)
        .Field("isClosed", &PathFlyer::isClosed)
        .Field("timeTween", &PathFlyer::timeTween, engine::Required)
        .Field("delayBeforeStart", &PathFlyer::delayBeforeStart);
  }

 protected:
  engine::Tween Fly(int resolution) {
    return tween::LocalPath(Owner(), paths, timeTween,
                            {.closed = isClosed, .faceAlong = true, .resolution = resolution})
        .SetEase(Ease::Linear)
        .SetDelay(delayBeforeStart);
  }

 private:
  std::vector<Vec3> paths;
  bool isClosed = false;
  float timeTween = 0;
  float delayBeforeStart = 0;
};

class FlyBird final : public PathFlyer {
 public:
  static void Describe(engine::Type<FlyBird>& type) {
    type.Base<PathFlyer>()
        .Field("useDelayBetweenLoops", &FlyBird::useDelayBetweenLoops)
        .Field("delayBetweenLoops", &FlyBird::delayBetweenLoops);
  }

 private:
  void OnStart() override {
    _myTween = Fly(10).KeepAlive();
    if (useDelayBetweenLoops) _myTween.OnComplete(this, [this] { _myTween.SetDelay(delayBetweenLoops).Restart(); });
  }

  bool useDelayBetweenLoops = false;  // otherwise it flies once
  float delayBetweenLoops = 0;
  engine::Tween _myTween;
};
ENGINE_COMPONENT(FlyBird);

class FlyButterfly final : public PathFlyer {
 public:
  static void Describe(engine::Type<FlyButterfly>& type) { type.Base<PathFlyer>().Field("loop", &FlyButterfly::loop); }

 private:
  void OnStart() override { Fly(20).SetLoops(loop); }

  int loop = 1;  // -1 for ever
};
ENGINE_COMPONENT(FlyButterfly);

// Drifts off to the left, and comes in again from the right for ever. Its way is along its parent, so a cloud on a
// layer that follows a swipe at its own pace keeps that pace; the two ends lie outside the view, where nobody sees it
// jump from one to the other.
class ScrollingCloud final : public engine::Component {
 public:
  static void Describe(engine::Type<ScrollingCloud>& type) {
    type.Field("_left", &ScrollingCloud::_left)
        .Field("_right", &ScrollingCloud::_right)
        .Field("_speed", &ScrollingCloud::_speed);
  }

 private:
  void OnStart() override {
    DriftFrom(Owner().LocalPosition().x).OnComplete(this, [this] {
      const Vec3 at = Owner().LocalPosition();
      Owner().SetLocalPosition(Vec3(_right, at.y, at.z));
      DriftFrom(_right).SetLoops(engine::kForever);
    });
  }

  engine::Tween DriftFrom(float x) {
    return tween::LocalMoveX(Owner(), _left, std::abs(x - _left) / _speed).SetEase(Ease::Linear);
  }

  float _left = -15;    // local x where it leaves
  float _right = 15;    // local x where it comes in again
  float _speed = 0.5f;  // units a second
};
ENGINE_COMPONENT(ScrollingCloud);
