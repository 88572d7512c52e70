/*
 * Works out which colliders touch and tells their objects about entries, stays and exits.
 * FindCollisions has to run first, since it clears _found before filling it from Box2D's contacts;
 * FindOverlaps then appends the trigger pairs, and Announce compares the whole with the previous
 * pairs. Both lists hold collisions before overlaps, each sorted by key, so one walk compares them
 * and events come in a fixed order. Handlers may call End while pairs are being announced, so it
 * marks pairs as Over rather than removing them.
 */
#include "engine/physics/solver/contacts.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/physics/solver/body_proxy.h"
#include "engine/physics/solver/collider_proxy.h"
#include "engine/physics/solver/convert.h"

namespace engine::physics {
namespace {

// The first serial fills the upper half, so keys sort by it, and End can read both back. Serials 3
// and 7 give 3 * 2^32 + 7.
std::uint64_t KeyOf(const ColliderProxy& first, const ColliderProxy& second) {
  return std::uint64_t{first.Serial()} << 32 | second.Serial();
}

// An event goes to the collider's object and to its body's, for as long as it is still true.
template <class Event, class StillHolds>
void Deliver(Collider& collider, const Ref<Body>& body, void (Component::*method)(Event&), Event& event,
             StillHolds stillHolds) {
  if (stillHolds()) collider.Owner().Send(method, event);
  // A body on the collider's own object has already heard. The condition is checked again because
  // the first handler may have ended the contact.
  if (body && &body->Owner() != &collider.Owner() && stillHolds()) body->Owner().Send(method, event);
}

}  // namespace

Contacts::Pair Contacts::MakePair(const ColliderProxy& a, const ColliderProxy& b, bool isOverlap) {
  // Puts the lower serial first, so a pair gets the same key whichever way round it is found.
  if (a.Serial() > b.Serial()) return MakePair(b, a, isOverlap);
  const auto sideOf = [](const ColliderProxy& proxy) {
    // The body is noted now, so that a later exit still goes to it when the collider has changed
    // its carrier by then.
    return Side{&proxy.Source(), proxy.Carrier() ? Ref(proxy.Carrier()->Source()) : nullptr};
  };
  return {KeyOf(a, b), isOverlap, sideOf(a), sideOf(b)};
}

// Contacts are sorted before their points are read, so that the sort moves only a key and a pointer for each.
void Contacts::FindCollisions(b2World& world) {
  _touches.clear();
  for (b2Contact* contact = world.GetContactList(); contact; contact = contact->GetNext()) {
    // Box2D keeps contacts for fixtures whose bounds merely overlap, so those without a real touch
    // are passed over.
    if (!contact->IsTouching() || !contact->IsEnabled() || contact->GetManifold()->pointCount == 0) continue;
    const ColliderProxy& a = ColliderProxy::Of(*contact->GetFixtureA());
    const ColliderProxy& b = ColliderProxy::Of(*contact->GetFixtureB());
    _touches.push_back({a.Serial() < b.Serial() ? KeyOf(a, b) : KeyOf(b, a), contact});
  }
  std::ranges::sort(_touches, {}, &Touch::key);

  _found.clear();
  _points.clear();
  for (const auto& [key, contact] : _touches) {
    const ColliderProxy* first = &ColliderProxy::Of(*contact->GetFixtureA());
    const ColliderProxy* second = &ColliderProxy::Of(*contact->GetFixtureB());
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to B. Reversed, it points towards the first collider,
    // and it turns again if the two are swapped.
    Vec2 normal = -FromB2(manifold.normal);
    if (first->Serial() > second->Serial()) {
      std::swap(first, second);
      normal = -normal;
    }
    // Colliders made of several pieces can have several contacts. The sort has put these side by
    // side, so they merge into one pair whose points lie together from firstPoint on.
    if (_found.empty() || _found.back().key != key) {
      _found.push_back(MakePair(*first, *second, false));
      _found.back().firstPoint = static_cast<std::uint32_t>(_points.size());
    }
    const int count = contact->GetManifold()->pointCount;
    for (int i = 0; i < count; ++i) _points.push_back({FromB2(manifold.points[i]), normal});
    _found.back().pointCount += count;
  }
}

// Only what has moved or changed is tested; a pair of which neither has still overlaps.
void Contacts::FindOverlaps(std::span<ColliderProxy* const> colliders, const ColliderTree& solids,
                            const ColliderTree& triggers) {
  // Collisions are already sorted, so the sort at the end starts after them.
  const std::ptrdiff_t collisions = std::ssize(_found);
  for (const Pair& pair : _pairs) {
    if (!pair.isOverlap || pair.phase == Phase::Over) continue;
    // A pair with a marked collider is not carried over: the search below must find it again, or
    // it counts as left. Both colliders need a proxy here, which is why pairs that are Over are
    // skipped first.
    if (!ColliderProxy::Of(*pair.first.collider)->needsTriggerPass &&
        !ColliderProxy::Of(*pair.second.collider)->needsTriggerPass) {
      _found.push_back(pair);
    }
  }

  for (ColliderProxy* collider : colliders) {
    // The exchange comes first, so that an empty collider loses its mark too.
    if (!std::exchange(collider->needsTriggerPass, false) || collider->IsEmpty()) continue;
    const auto test = [&](const ColliderProxy& other) {
      // One that is still marked finds this pair in its own turn.
      if (&other == collider || other.needsTriggerPass || !b2TestOverlap(collider->Bounds(), other.Bounds())) return;
      if (collider->MayTouch(other) && collider->Overlaps(other)) _found.push_back(MakePair(*collider, other, true));
    };
    // A trigger meets triggers and solids, but a solid looks only for triggers, because two solids
    // meet through Box2D's contacts.
    triggers.ForEachNear(collider->Bounds(), test);
    if (collider->Source().IsTrigger()) solids.ForEachNear(collider->Bounds(), test);
  }
  std::ranges::sort(_found.begin() + collisions, _found.end(), {}, &Pair::key);
}

void Contacts::CompareWithLastStep() {
  // False sorts before true, so this is the order in which _found was filled: collisions, then
  // overlaps.
  const auto rank = [](const Pair& pair) { return std::pair{pair.isOverlap, pair.key}; };
  _leaving.clear();
  auto found = _found.begin();
  for (const Pair& known : _pairs) {
    // This pair has had its exit if one was due. If it is found again, it stays unmatched and
    // counts as a new entry.
    if (known.phase == Phase::Over) continue;
    while (found != _found.end() && rank(*found) < rank(known)) ++found;
    if (found != _found.end() && rank(*found) == rank(known)) {
      // With known keys 5 and 8 and found keys 5 and 9, 5 stays, 8 leaves and 9 is left as an
      // entry.
      found->phase = Phase::Staying;
    } else {
      _leaving.push_back(known);
    }
  }
  std::swap(_pairs, _found);
}

void Contacts::Announce() {
  CompareWithLastStep();
  // Exits go out before any entry or stay of the same step.
  for (Pair& pair : _leaving) AnnounceExit(pair);
  _leaving.clear();
  for (Pair& pair : _pairs) AnnounceTouch(pair);
}

void Contacts::End(std::uint32_t serial) {
  for (Pair& pair : _pairs) {
    // The serial may be in either half of the key. A pair whose entry is yet to be announced
    // closes silently, as AnnounceExit sends only for Staying ones.
    if (pair.key >> 32 == serial || static_cast<std::uint32_t>(pair.key) == serial) AnnounceExit(pair);
  }
}

void Contacts::AnnounceTouch(Pair& pair) {
  if (pair.phase == Phase::Over) return;
  const bool isNew = std::exchange(pair.phase, Phase::Staying) == Phase::Entering;
  const std::span<ContactPoint> points = std::span(_points).subspan(pair.firstPoint, pair.pointCount);
  // If the first to hear of an entry switches its collider off, the other must still learn that it was touched.
  const auto stillHolds = [&] { return isNew || pair.phase != Phase::Over; };

  // Lets AnnounceExit recognise this pair and hold its exit back while the entry is still being
  // delivered.
  _entering = isNew ? &pair : nullptr;
  for (const auto& [own, other] : {std::pair{&pair.first, &pair.second}, std::pair{&pair.second, &pair.first}}) {
    if (pair.isOverlap) {
      Deliver(*own->collider, own->body, isNew ? &Component::OnTriggerEnter : &Component::OnTriggerStay,
              *other->collider, stillHolds);
    } else {
      const Collision collision{*own->collider, *other->collider, points};
      Deliver(*own->collider, own->body, isNew ? &Component::OnCollisionEnter : &Component::OnCollisionStay, collision,
              stillHolds);
      // Normals point towards the collider that is being told. They turn for the second one and
      // are back as they were after it.
      for (ContactPoint& point : points) point.normal = -point.normal;
    }
  }
  _entering = nullptr;

  // A handler ended the pair during its entry. Both sides have now heard of the touch, so the exit
  // held back is sent; it needs the phase to be Staying and _entering to be cleared.
  if (isNew && pair.phase == Phase::Over) {
    pair.phase = Phase::Staying;
    AnnounceExit(pair);
  }
}

void Contacts::AnnounceExit(Pair& pair) {
  // The phase changes before anything is sent, so a handler that ends the pair again causes no
  // second exit.
  if (std::exchange(pair.phase, Phase::Over) != Phase::Staying || &pair == _entering) return;
  const auto always = [] { return true; };
  for (const auto& [own, other] : {std::pair{&pair.first, &pair.second}, std::pair{&pair.second, &pair.first}}) {
    if (pair.isOverlap) {
      Deliver(*own->collider, own->body, &Component::OnTriggerExit, *other->collider, always);
    } else {
      // An exit has no points, since those stored belong to the touches found last.
      const Collision collision{*own->collider, *other->collider, {}};
      Deliver(*own->collider, own->body, &Component::OnCollisionExit, collision, always);
    }
  }
}

}  // namespace engine::physics
