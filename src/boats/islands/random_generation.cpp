/*
 * Lays copies of templates along a horizontal strip that begins at the object's own x. A cursor
 * starts at the initial offset; Place puts a copy where it stands and Advance moves it on by a
 * random step, until it passes the strip's length. RandomGeneration fills its strip once, at
 * creation or at start.
 */
#include "boats/islands/random_generation.h"

#include "boats/constants_boat.h"
#include "services/u_random.h"
#include "vehicles/follow/link_position.h"

namespace Game::Reusable {

void StripGenerator::Describe(engine::Type<StripGenerator>& type) {
  type.Field("_distance", &StripGenerator::_distance)
      .Field("initElapsedDistance", &StripGenerator::initElapsedDistance)
      .Field("_intervalMinMax", &StripGenerator::_intervalMinMax)
      .Field("_setLPTarget", &StripGenerator::_setLPTarget);
}

// The midpoint of the step range must be above zero, or a loop that waits for the cursor to reach
// the end might not finish. Bounds of -1 and 3 pass, -2 and 2 throw.
void StripGenerator::OnValidate() {
  if (_distance > 0 && _intervalMinMax.x + _intervalMinMax.y <= 0) {
    throw engine::ContentError("the steps of _intervalMinMax never reach the end of the strip");
  }
}

void StripGenerator::Place(const engine::Object& original, float lift) {
  engine::Object& copy = *engine::Instantiate(original, {.parent = Owner()});
  copy.SetPosition(engine::Vec2(CursorX(), copy.Position().y + lift));
  Handle(copy);
  if (const auto link = copy.Get<LinkPos::LinkPosition>(); link && _setLPTarget) link->target = _setLPTarget;
}

void StripGenerator::Advance() { _elapsed += engine::RandomRange(_intervalMinMax.x, _intervalMinMax.y); }

void RandomGeneration::Describe(engine::Type<RandomGeneration>& type) {
  type.Base<StripGenerator>()
      .Field("_prefabs", &RandomGeneration::_prefabs)
      .Field("_verticalOffsetMinMax", &RandomGeneration::_verticalOffsetMinMax)
      .Field("_onAwake", &RandomGeneration::_onAwake);
}
ENGINE_COMPONENT(RandomGeneration);

void RandomGeneration::OnCreate() {
  // Must come first: it sets the cursor to the initial offset, which Generate would otherwise
  // miss.
  StripGenerator::OnCreate();
  if (_onAwake) Generate();
}

void RandomGeneration::OnStart() {
  if (!_onAwake) Generate();
}

// Letter case in the parent's name does not count, but the postfix itself has to be lower case to
// match.
bool RandomGeneration::IsInFinishPort() const {
  if (!Owner().Parent()) return false;
  std::string name = Owner().Parent()->Name();
  for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  return name.ends_with(ConstantsBoat::finishPort_postfix);
}

void RandomGeneration::Generate() {
  if (IsInFinishPort() || _prefabs.empty()) return;
  if (_distance <= 0) return engine::LogError("Track length < 0");
  URandom draw(0, static_cast<int>(_prefabs.size()) - 1);
  for (; _elapsed < _distance; Advance()) {
    const engine::Object& original = *_prefabs[draw.Next()];
    Place(original, engine::RandomRange(-_verticalOffsetMinMax, _verticalOffsetMinMax));
  }
}

}  // namespace Game::Reusable
