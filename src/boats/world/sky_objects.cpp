/*
 * Keeps the sky filled around the viewer and changes it between day and night. Rows and clouds are
 * reused: as the viewer moves relative to their owner, a piece left behind or a cloud switched off
 * is set down on the side ahead. Stars build on such a row and fade through one shared material,
 * while the moon and the fireflies are single copies brought to the viewer when they are
 * activated. Constellations are laid out once and fade line by line. Weather is drawn by chance
 * once the ride's port is known.
 */
#include "boats/world/sky_objects.h"

#include "boats/ride/boats_manager.h"
#include "boats/touch/object_view.h"
#include "boats/world/day_night.h"
#include "boats/world/sky_fade.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/shapes/line_renderer.h"
#include "engine/tween/tween.h"
#include "services/extended_methods.h"
#include "services/sound/sound.h"

namespace {

float ViewerX() { return BoatsManager::viewer().Position().x; }

engine::Ref<engine::Object> Copy(const engine::Ref<engine::Object>& original, engine::Object& parent, engine::Vec3 at) {
  return engine::Instantiate(*original, {parent, at, engine::FromAngle(0)});
}

}  // namespace

namespace Game::Games::Boats {

void PoolingSew::Describe(engine::Type<PoolingSew>& type) {
  type.Field("prefabs", &PoolingSew::prefabs)
      .Field("count", &PoolingSew::count)
      .Field("interval", &PoolingSew::interval);
}
ENGINE_COMPONENT(PoolingSew);

void PoolingSew::Build() {
  if (prefabs.empty() || count <= 0) return;
  // Centres the row on the viewer. With 5 pieces, an interval of 10 and the viewer at 100, it
  // starts at 100 - 10 * 2 = 80 and ends at 120.
  const float first = ViewerX() - interval * (count * 0.5f - 0.5f);
  for (int i = 0; i < count; ++i) {
    // Drawn anew for each piece, so a prefab may come up several times.
    _randomIndex = engine::RandomRange(0, static_cast<int>(prefabs.size()));
    _pieces.push_back(
        Copy(prefabs[_randomIndex], Owner(), {first + i * interval, Owner().Position().y, Owner().Position().z}));
  }
  // Both starting points are kept, as OnFrame measures the viewer's way against the owner's.
  _tInitPosX = Owner().Position().x;
  _cInitPosX = ViewerX();
}

void PoolingSew::OnFrame() {
  // The viewer's way relative to the row. If the viewer has gone 30 and the owner followed by 18,
  // the row has fallen back by 12, and that is what counts.
  const float travel = (ViewerX() - _cInitPosX) - (Owner().Position().x - _tInitPosX);
  // Nothing moves until more than one interval has been covered since the last move, so small
  // swings back and forth do not shift pieces.
  if (std::abs(travel - _lastPositionX) <= interval) return;
  _direction = travel > _lastPositionX ? 1.f : -1.f;
  _lastPositionX = travel;
  if (_pieces.empty()) return;

  // The outermost pieces are found by position, since moving them breaks the order in which they
  // were made.
  std::size_t maxId = 0, minId = 0;
  for (std::size_t i = 1; i < _pieces.size(); ++i) {
    if (_pieces[i]->Position().x > _pieces[maxId]->Position().x) maxId = i;
    if (_pieces[i]->Position().x < _pieces[minId]->Position().x) minId = i;
  }
  // The piece furthest behind goes one interval beyond the one furthest ahead. In a row from 80 to
  // 120 with interval 10, going right takes 80 to 130; going left takes 120 to 70.
  engine::Object& piece = *_pieces[_direction > 0 ? minId : maxId];
  const float x = _direction > 0 ? _pieces[maxId]->Position().x + interval : _pieces[minId]->Position().x - interval;
  ExtendedMethods::SetPositionX(piece, x);
  // Called last, so that whatever it does finds the piece in its new place.
  OnMoved(piece);
}

// ---- Clouds ----

void PoolingClouds::Describe(engine::Type<PoolingClouds>& type) {
  type.Field("prefab", &PoolingClouds::prefab, engine::Required)
      .Field("count", &PoolingClouds::count)
      .Field("intervalMinMax", &PoolingClouds::intervalMinMax)
      .Field("verticalOffsetMax", &PoolingClouds::verticalOffsetMax)
      .Field("randomScaling", &PoolingClouds::randomScaling)
      .Field("spawnOffset", &PoolingClouds::spawnOffset);
}
ENGINE_COMPONENT(PoolingClouds);

void PoolingClouds::OnCreate() {
  // The row starts one view width to the left of the viewer and runs right with random gaps.
  float x = ViewerX() - Reusable::ObjectView::viewWidth;
  for (int i = 0; i < count; ++i) {
    const auto cloud = Copy(prefab, Owner(), Owner().Position());
    if (const auto view = cloud->Get<Reusable::ObjectView>()) {
      // A cloud that leaves the view switches itself off, and that is the mark by which Spawn
      // finds it free.
      view->WhenOut().AddListener(this, [cloud] {
        if (cloud) cloud->SetActive(false);
      });
    }
    // Taken from the first copy before Place scales it. Place multiplies this value, not the
    // cloud's present scale, so reused clouds do not grow or shrink from one use to the next.
    if (i == 0) _defScale = cloud->LocalScale();
    x += NextInterval();
    Place(*cloud, x);
    // The three lists run in parallel: one index means the same cloud in each, and Active relies
    // on it.
    _clouds.push_back(cloud);
    _cloudSprites.push_back(cloud->GetAllInChildren<engine::SpriteRenderer>());
    _tweeners.emplace_back(_cloudSprites.back().size());
  }
  _cameraInitPosX = ViewerX();
  _delta = NextInterval();
}

void PoolingClouds::Place(engine::Object& cloud, float x) {
  cloud.SetPosition(
      {x, Owner().Position().y + engine::RandomRange(-verticalOffsetMax, verticalOffsetMax), cloud.Position().z});
  cloud.SetLocalScale(_defScale * engine::RandomRange(randomScaling.x, randomScaling.y));
}

void PoolingClouds::OnFrame() {
  if (!_generating) return;
  const float camera = ViewerX();
  const float p = _cameraInitPosX + (Owner().Position().x - camera);
  // The random gap has to be passed since the last attempt, in either direction.
  if (std::abs(p - _lastPositionX) <= _delta) return;
  const float v = camera - Owner().Position().x;
  // Camera minus owner grows when the viewer moves right against the clouds: from 10 to 15 gives 1
  // and a cloud on the right, from 15 to 10 gives -1.
  _direction = _viewPos < v ? 1.f : -1.f;
  _viewPos = v;
  // Position and gap are renewed before Spawn, so if no cloud is free, the next try comes after
  // another gap and not in the next frame.
  _lastPositionX = p;
  _delta = NextInterval();
  Spawn();
}

void PoolingClouds::Spawn() {
  const auto off = std::ranges::find_if(_clouds, [](const auto& cloud) { return cloud && !cloud->IsActiveSelf(); });
  if (off == _clouds.end()) return;
  engine::Object& cloud = **off;
  const auto view = cloud.Get<Reusable::ObjectView>();
  const float width = view ? view->Width() : 0;
  // The cloud's own width is added so that a wide one starts further out. With a view of 20, a
  // width of 4 and an offset of 0.75, it stands 18 from the viewer.
  Place(cloud, ViewerX() + (Reusable::ObjectView::viewWidth + width) * spawnOffset * _direction);
  // Switched on after it has been placed, so it does not show at its old position.
  cloud.SetActive(true);
}

// Stops or resumes the making of clouds and, if asked, fades those there are. Without fading,
// running tweens are ended and the clouds stay as they are.
void PoolingClouds::Active(bool value, bool isFading) {
  _generating = value;
  for (std::size_t i = 0; i < _clouds.size(); ++i) {
    engine::Ref<engine::Object> cloud = _clouds[i];
    for (std::size_t j = 0; j < _cloudSprites[i].size(); ++j) {
      engine::Tween& tween = _tweeners[i][j];
      // Ends the opposite fade first, which could otherwise still switch the cloud off after it
      // has been called back.
      tween.Kill();
      if (!isFading || !_cloudSprites[i][j]) continue;
      tween = engine::tween::Fade(*_cloudSprites[i][j], value ? 0.5f : 0, 2);
      // The first sprite's tween alone switches the cloud off at the end, so this is asked for
      // once per cloud and not once per sprite.
      if (value || j > 0) continue;
      tween.OnComplete(this, [cloud] {
        if (cloud) cloud->SetActive(false);
      });
    }
  }
}

}  // namespace Game::Games::Boats

// ---- Stars ----

void PoolingStars::Describe(engine::Type<PoolingStars>& type) {
  type.Base<Game::Games::Boats::PoolingSew>()
      .Field("_transition", &PoolingStars::_transition)
      .Field("_changeMaterial", &PoolingStars::_changeMaterial)
      .Field("_initColor", &PoolingStars::_initColor)
      .Field("_toColor", &PoolingStars::_toColor);
}
ENGINE_COMPONENT(PoolingStars);

void PoolingStars::OnCreate() {
  _sound = Get<Kivo::Common::Sound>();
  Build();
}

void PoolingStars::OnDestroy() {
  if (_changeMaterial) _changeMaterial->color = _initColor;  // a shared asset
}

// The pieces are switched on at once, so that the fade from the present colour can be seen; on the
// way out they stay on until the fade is over.
void PoolingStars::ActivateStars() {
  if (_pieces.empty()) return;
  if (_changeMaterial) FadeTo({1, 1, 1, 1}, true);
  if (_sound) _sound->PlaySound();
  for (const auto& piece : _pieces) piece->SetActive(true);
}

void PoolingStars::DeactivateStars() {
  if (_pieces.empty() || !_changeMaterial) return;
  FadeTo(_toColor, false);
}

void PoolingStars::FadeTo(engine::Color color, bool activeAtEnd) {
  // Stops the waiting routine too, so an interrupted fade-out can no longer hide stars that have
  // just been called back.
  _fade.Stop();
  engine::Material* material = &*_changeMaterial;
  auto set = [material](engine::Color shown) { material->color = shown; };
  // The lambda captures nothing and gets what it needs as arguments. The closure is gone after
  // this statement while the routine runs on, and captures would go with it; the arguments are
  // kept in the routine.
  _fade = Start([](PoolingStars& self, engine::Routine blend, bool active) -> engine::Routine {
    co_await std::move(blend);
    for (const auto& piece : self._pieces) piece->SetActive(active);
  }(*this, BlendColor([material] { return material->color; }, set, color, _transition), activeAtEnd));
}

// ---- Moon and fireflies ----

void MoonController::Describe(engine::Type<MoonController>& type) {
  type.Field("_boolAppear", &MoonController::_boolAppear);
}
ENGINE_COMPONENT(MoonController);

void MoonController::ActivateMoon() {
  if (const auto animator = Get<engine::Animator>()) animator->SetBool(_boolAppear, true);
}

void MoonController::DeactivateMoon() {
  if (const auto animator = Get<engine::Animator>()) animator->SetBool(_boolAppear, false);
}

void FireFliesController::Describe(engine::Type<FireFliesController>&) {}
ENGINE_COMPONENT(FireFliesController);

void FireFliesController::EnableFireFlies() {
  // Goes first: the search below does not ask for inactive objects, and particles do not run on an
  // object that is off.
  Owner().SetActive(true);
  if (const auto particles = Owner().GetInChildren<engine::ParticleSystem>()) particles->Play();
}

void FireFliesController::DisableFireFlies() {
  if (const auto particles = Owner().GetInChildren<engine::ParticleSystem>()) particles->Stop();
  Owner().SetActive(false);
}

void SkyCompanion::OnCreate() {
  if (_prefab) _instance = Copy(_prefab, Owner(), Owner().Position());
}

// Needs an existing _instance, which its callers check. It takes x from the viewer, height from
// the owner and depth from the copy: viewer 100 and interval 8 give 108.
void SkyCompanion::Bring() {
  _instance->SetPosition({ViewerX() + _interval, Owner().Position().y, _instance->Position().z});
}

void PoolingMoon::Describe(engine::Type<PoolingMoon>& type) {
  // The base's one _prefab is described here under the moon's name, and by the fireflies under
  // theirs.
  type.Field("_moonPrefab", &PoolingMoon::_prefab, engine::Required).Field("_interval", &PoolingMoon::_interval);
}
ENGINE_COMPONENT(PoolingMoon);

void PoolingMoon::ActivateMoon() {
  if (!_instance) return;
  // Moved before the animator brings it in, so it appears near the viewer and not where it was
  // last left.
  Bring();
  if (const auto moon = _instance->Get<MoonController>()) moon->ActivateMoon();
}

void PoolingMoon::DeactivateMoon() {
  if (!_instance) return;
  if (const auto moon = _instance->Get<MoonController>()) moon->DeactivateMoon();
}

void PoolingFireFlies::Describe(engine::Type<PoolingFireFlies>& type) {
  type.Field("_fireFliesPrefab", &PoolingFireFlies::_prefab, engine::Required)
      .Field("_interval", &PoolingFireFlies::_interval);
}
ENGINE_COMPONENT(PoolingFireFlies);

void PoolingFireFlies::OnCreate() {
  // The base makes the copy, so it has to run before the copy can be switched off. The moon's
  // copy, by contrast, stays on and is left to its animator.
  SkyCompanion::OnCreate();
  if (_instance) _instance->SetActive(false);
}

void PoolingFireFlies::ActivateFireFlies() {
  if (!_instance) return;
  Bring();
  if (const auto flies = _instance->Get<FireFliesController>()) flies->EnableFireFlies();
}

void PoolingFireFlies::DeactivateFireFlies() {
  if (!_instance) return;
  if (const auto flies = _instance->Get<FireFliesController>()) flies->DisableFireFlies();
}

// ---- Constellations ----

void ConstellationFade::Describe(engine::Type<ConstellationFade>& type) {
  type.Field("startColor", &ConstellationFade::startColor)
      .Field("endColor", &ConstellationFade::endColor)
      .Field("fadeOutTime", &ConstellationFade::fadeOutTime)
      .Field("fadeInTime", &ConstellationFade::fadeInTime);
}
ENGINE_COMPONENT(ConstellationFade);

void ConstellationFade::OnCreate() {
  // Inactive children are included, or lines and animators that are off at this moment would be
  // left out for good.
  _connections = Owner().GetAllInChildren<engine::LineRenderer>(engine::Search::IncludeInactive);
  _animators = Owner().GetAllInChildren<engine::Animator>(engine::Search::IncludeInactive);
  _tweeners.resize(_connections.size());
}

void ConstellationFade::ConstellationFadeIn() {
  for (std::size_t i = 0; i < _connections.size(); ++i) {
    // One tween per line, under the same index, so a new fade replaces the line's old one.
    _tweeners[i].Kill();
    engine::Ref<engine::LineRenderer> line = _connections[i];
    _tweeners[i] = engine::tween::Value(line, startColor, endColor, fadeInTime, [line](engine::Color shown) {
      if (line) line->SetColors(shown, shown);
    });
  }
  for (const auto& animator : _animators) animator->SetBool("ShouldDisappear", false);
}

void ConstellationFade::ConstellationFadeOut() {
  for (const auto& animator : _animators) animator->SetBool("ShouldDisappear", true);
  for (std::size_t i = 0; i < _connections.size(); ++i) {
    engine::Ref<engine::LineRenderer> line = _connections[i];
    // The fade-out starts from the colour shown, so it takes over smoothly from an unfinished
    // fade-in. Both ends are given the same colour by SetColors, so the value at 0 then stands for
    // the whole line.
    const engine::Color shown = line->gradient.Evaluate(0);
    _tweeners[i].Kill();
    _tweeners[i] = engine::tween::Value(line, shown, startColor, fadeOutTime, [line](engine::Color now) {
      if (line) line->SetColors(now, now);
    });
  }
}

void ConstellationControl::Describe(engine::Type<ConstellationControl>& type) {
  type.Field("_constellations", &ConstellationControl::_constellations)
      .Field("_interval", &ConstellationControl::_interval)
      .Field("_distanceCoefficient", &ConstellationControl::_distanceCoefficient)
      .Field("_totalAmount", &ConstellationControl::_totalAmount);
}
ENGINE_COMPONENT(ConstellationControl);

void ConstellationControl::OnStart() {
  if (_constellations.empty()) return;
  URandom rand(0, static_cast<int>(_constellations.size()) - 1);
  // Comes to _interval * _distanceCoefficient * (_totalAmount - 2). With 10, 0.5 and 6 the row
  // starts 20 to the left of the viewer and ends 30 to the right.
  const float first = ViewerX() - _interval * (_distanceCoefficient * _totalAmount - 2 * _distanceCoefficient);
  for (int i = 0; i < _totalAmount; ++i) {
    const engine::Vec3 at{first + i * _interval, Owner().Position().y, Owner().Position().z};
    _pieces.push_back(Copy(_constellations[rand.Next()], Owner(), at));
  }
  // Collected after the copies are made and before TurnOff, which works through this list.
  _constellationFade = Owner().GetAllInChildren<ConstellationFade>(engine::Search::IncludeInactive);
  // They fade in as they are made; until the night comes they should not be there.
  const auto day = DayNightController::instance;
  // A scene without a day controller counts as not being night.
  if (!day || day->currentCondition != DayNightController::DayConditions::Night) TurnOff();
}

void ConstellationControl::TurnOn() {
  for (const auto& fade : _constellationFade) fade->ConstellationFadeIn();
}

void ConstellationControl::TurnOff() {
  for (const auto& fade : _constellationFade) fade->ConstellationFadeOut();
}

// ---- Weather ----

void WeatherGenerator::GeneratePortBool::Describe(engine::Type<GeneratePortBool>& type) {
  type.Field("portName", &GeneratePortBool::portName).Field("state", &GeneratePortBool::state);
}

void WeatherGenerator::WeatherObject::Describe(engine::Type<WeatherObject>& type) {
  type.Field("weatherPrefab", &WeatherObject::weatherPrefab, engine::Required)
      .Field("minMaxPositionX", &WeatherObject::minMaxPositionX)
      .Field("_canGenerateOnPort", &WeatherObject::_canGenerateOnPort);
}

void WeatherGenerator::Describe(engine::Type<WeatherGenerator>& type) {
  type.Field("_weatherObjects", &WeatherGenerator::_weatherObjects);
}
ENGINE_COMPONENT(WeatherGenerator);

// True if one switched-on row names the current port. CurrentPort carries the "(Clone)" ending, so
// a row holds the bare name. An empty list, or no manager, means no weather.
bool WeatherGenerator::ShouldBeInCurrentPort(const WeatherObject& weather) {
  if (!BoatsManager::instance) return false;
  return std::ranges::any_of(weather._canGenerateOnPort, [](const GeneratePortBool& row) {
    return row.state && row.portName + "(Clone)" == BoatsManager::instance->CurrentPort;
  });
}

// The start port names the ride's port once the scene has loaded, which is after this starts.
engine::Routine WeatherGenerator::WhenThePortStands() {
  // The name has to be filled in first: an empty one matches no row, and the weather is generated
  // once, without a second try.
  co_await engine::Until([] { return BoatsManager::instance && !BoatsManager::instance->CurrentPort.empty(); });
  GenerateWeatherObjects();
}

void WeatherGenerator::GenerateWeatherObjects() {
  for (const WeatherObject& weather : _weatherObjects) {
    // The upper bound is exclusive, so the draw is 0 or 1: half the chance for each object that
    // suits the port. The draws are separate, and a ride may get several or none.
    if (!ShouldBeInCurrentPort(weather) || engine::RandomRange(0, 2) != 0) continue;
    const auto copy = Copy(weather.weatherPrefab, Owner(), Owner().Position());
    const float x = engine::RandomRange(weather.minMaxPositionX.x, weather.minMaxPositionX.y);
    // Height comes from the prefab, x from its range, and depth stays that of the copy.
    copy->SetPosition({x, weather.weatherPrefab->Position().y, copy->Position().z});
  }
}
