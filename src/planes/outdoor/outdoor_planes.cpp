/*
 * Fills a garage's list with its planes and hands a tapped plane on to be loaded. ObjectsPool
 * hides its planes in a queue, and OutdoorPlanes drains that queue the first time it is shown,
 * wrapping each plane in a button that is a page of the snap scroll. After that the queue is
 * empty, so later showings keep the list and just glide to another plane. A tap counts once the
 * first glide has had its time. It turns the plane's name into a prefab address, switches on the
 * garage's plane record and passes it the address after a short delay.
 */
#include "planes/outdoor/outdoor_planes.h"

#include "engine/physics/body.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer/event_system.h"
#include "framework/prefs/user_preferences.h"
#include "planes/outdoor/swipe_scroll.h"
#include "planes/plane_data.h"
#include "planes/vehicle/plane_line_renderer.h"
#include "planes/vehicle/plane_view.h"
#include "vehicles/pager/custom_infinity_scroll_snap.h"
#include "vehicles/vehicle_data.h"

namespace Kivo::Planes::Outdoor {
namespace {

// A plane of the carousel is named for its template: the folder, "_", and the plane's own name.
std::optional<std::string> AddressOf(const engine::Object& plane) {
  // A plane named "Candy_Jet(Clone)" gives "Candy/Jet.prefab". The suffix has to go first, or it
  // would end up inside the address.
  std::string name = plane.Name();
  if (const std::size_t clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
  // The last underscore divides the name, so a folder may hold underscores of its own but a
  // plane's name may not: "Sea_Old_Jet" gives "Sea_Old/Jet.prefab".
  const std::size_t cut = name.rfind('_');
  if (cut == std::string::npos) return std::nullopt;
  return name.substr(0, cut) + "/" + name.substr(cut + 1) + ".prefab";
}

}  // namespace

void ObjectsPool::Describe(engine::Type<ObjectsPool>& type) {
  type.Field("poolObjects", &ObjectsPool::poolObjects)
      .Property("objectsCount", &ObjectsPool::objectsCount)
      .Action("ResetPool", &ObjectsPool::ResetPool);
}
ENGINE_COMPONENT(ObjectsPool);

// Works from poolObjects and not from the queue, so a reset also takes back planes that were
// popped before: they are parented to the pool again, moved to its origin and hidden. Empty
// entries are passed over.
void ObjectsPool::InitPool() {
  _poolObjectsQueue.clear();
  for (const engine::Ref<engine::Object>& object : poolObjects) {
    if (!object) continue;
    object->SetParent(Owner(), engine::Keep::LocalPose);
    object->SetLocalPosition(engine::Vec3(0));
    object->SetActive(false);
    // The plane has just been switched off, so the search has to include inactive objects to find
    // its body.
    const engine::Ref<engine::Body> body = object->GetInChildren<engine::Body>(engine::Search::IncludeInactive);
    if (!body) {
      engine::LogWarning("There is no rigidbody attached to {}", object->Name());
      return;
    }
    body->kind = engine::BodyKind::Kinematic;
    body->freezeX = true;
    _poolObjectsQueue.push_back(object);
  }
}

// Taking the front of an empty deque is undefined, hence the count beforehand. CreateList pops
// just as many planes as it counted.
engine::Ref<engine::Object> ObjectsPool::Pop() {
  engine::Ref<engine::Object> object = _poolObjectsQueue.front();
  _poolObjectsQueue.pop_front();
  object->SetParent(nullptr);
  object->SetActive(true);
  return object;
}

void OutdoorPlanes::Describe(engine::Type<OutdoorPlanes>& type) {
  type.Field("planeListItem", &OutdoorPlanes::planeListItem, engine::Required)
      .Field("_record", &OutdoorPlanes::_record)
      .Field("_canSelect", &OutdoorPlanes::_canSelect, engine::ReadOnly)
      .Field("_totalPlanesCount", &OutdoorPlanes::_totalPlanesCount, engine::ReadOnly);
}
ENGINE_COMPONENT(OutdoorPlanes);

void OutdoorPlanes::OnCreate() { _customInfinityScrollSnap = Get<CustomInfinityScrollSnap>(); }

void OutdoorPlanes::ShowPlanes(ObjectsPool& planesPool) {
  // Stopping the earlier run keeps two of them from filling or gliding the same list side by side.
  _showing.Stop();
  _showing = Start(Showing(&planesPool));
}

engine::Routine OutdoorPlanes::Showing(engine::Ref<ObjectsPool> planesPool) {
  co_await engine::Until([] { return static_cast<bool>(engine::Find<Kivo::Common::UserPreferences>()); });
  // An empty pool means that the list was filled before, or that there is nothing to fill it with.
  // _totalPlanesCount then keeps its value for the glide below.
  if (planesPool->objectsCount() > 0) CreateList(*planesPool);
  co_await engine::Seconds(0.5f);
  int from = 0, to = 0;
  ChooseRandomPlane(_totalPlanesCount, from, to);
  _customInfinityScrollSnap->ShowItems(from, to);
  co_await engine::Seconds(2);
  _canSelect = true;
}

void OutdoorPlanes::CreateList(ObjectsPool& planesPool) {
  // Counted before the loop, because each Pop shortens the queue that objectsCount measures.
  _totalPlanesCount = planesPool.objectsCount();
  for (int i = 0; i < _totalPlanesCount; ++i) {
    const engine::Ref<engine::Object> plane = planesPool.Pop();
    // A plane with a bad name is reported but still gets its page, so the pages and
    // _totalPlanesCount stay in step.
    if (!AddressOf(*plane)) engine::LogError("Invalid plane name!");
    const engine::Ref<engine::Object> item = engine::Instantiate(planeListItem);
    _customInfinityScrollSnap->AddChild(*item, false);
    item->SetActive(true);
    if (const auto button = item->Get<engine::Button>())
      button->onClick.AddListener(this, [this, plane] { OnItemClicked(plane); });
    plane->SetParent(item, engine::Keep::LocalPose);
    if (const auto view = plane->Get<PlaneView>()) {
      // The place and scale are relative to the item, so they are set after the plane has become
      // its child.
      plane->SetLocalPosition({view->outdoorAnchorPosition.x, view->outdoorAnchorPosition.y, -1000});
      plane->SetLocalScale({view->outdoorPlaneScale, view->outdoorPlaneScale, 1});
    }
    for (const auto& line : plane->GetAllInChildren<PlaneLineRenderer>()) line->IncreaseLineRenderer();
  }
  // Comes after the loop, when the scroll has all its pages.
  _customInfinityScrollSnap->InitScroll(1, true);
}

void OutdoorPlanes::ChooseRandomPlane(int total, int& from, int& to, int distance) {
  // With one plane or none there is nothing to draw, and the item is 1.
  GlideTo(total, total > 1 ? engine::RandomRange(1, total) : 1, distance, from, to);
}

void OutdoorPlanes::GlideTo(int total, int item, int distance, int& from, int& to) {
  to = item;
  // Whichever branch is taken, from minus to equals distance. With 5 planes and a distance of 2,
  // item 3 gives from 5 and to 3. Item 4 would need page 6, so both ends drop by 5, to from 1 and
  // to -1.
  const int farther = distance + item;
  if (total < farther) {
    from = farther - total;
    to = item - total;
  } else {
    from = farther;
  }
}

void OutdoorPlanes::OnItemClicked(engine::Ref<engine::Object> plane) {
  // The first tap that gets through is remembered, and while it is held further taps do nothing,
  // so one plane is loaded and not two.
  if (!_canSelect || _planeSelected) return;
  _planeSelected = plane;
  InitSelectedPlane(*plane);
}

// The plane's record loads the chosen plane by its address and opens the painting garage with it once it is loaded.
// Each garage holds the planes of an island, and its own record of that island: switched on, it is the planes' record,
// so that the garage, the pilot's costume and the flight are the island's. One kept from an earlier scene, of another
// island and with another plane, retires first, or the plane would fly with a pilot and a sky not its own.
void OutdoorPlanes::InitSelectedPlane(engine::Object& plane) {
  if (const auto input = engine::EventSystem::Current()) input->SetEnabled(false);
  if (SwipeScroll::instance) SwipeScroll::instance->DelayToPlayButtonsAnimation(false);
  const std::optional<std::string> address = AddressOf(plane);
  if (!address) return;
  if (_record) {
    if (PlaneData::instance && &PlaneData::instance->Owner() != _record.Get()) PlaneData::instance->Retire();
    _record->SetActive(true);
  }
  // The callback outlives this call, so it carries its own copy of the address. It looks the
  // record up when it runs, and so reaches whichever one is current half a second later.
  engine::tween::After(this, 0.5f, [address = *address] {
    if (PlaneData::instance) PlaneData::instance->SetVehicleInMemoryAddress(address);
  }).IgnoreTimeScale();
}

void PlanesListAnimator::Describe(engine::Type<PlanesListAnimator>& type) {
  type.Field("planesListRect", &PlanesListAnimator::planesListRect)
      .Action("Initialize", &PlanesListAnimator::Initialize)
      .Action("OnScrollValueChange", &PlanesListAnimator::OnScrollValueChange);
}
ENGINE_COMPONENT(PlanesListAnimator);

void PlanesListAnimator::OnScrollValueChange() {
  if (planesListRect) _lastNormalizedPosition = planesListRect->NormalizedPosition().x;
}

}  // namespace Kivo::Planes::Outdoor
