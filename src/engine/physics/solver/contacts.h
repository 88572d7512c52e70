#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/collider.h"

class b2Contact;
class b2World;

namespace engine::physics {

class ColliderProxy;
class ColliderTree;

// The pairs of colliders that touch. Comparing them with the last step's gives the enter, stay and exit events, once
// for each pair however many pieces touch and however often those are rebuilt.
class Contacts final {
 public:
  // Both after the solver has stepped and the colliders are in sync.
  void FindCollisions(b2World& world);
  void FindOverlaps(std::span<ColliderProxy* const> colliders, const ColliderTree& solids,
                    const ColliderTree& triggers);
  // Exits go first. The callbacks may do anything to the scene.
  void Announce();

  // Announces the exits of a collider that is going away.
  void End(std::uint32_t serial);

 private:
  enum class Phase : std::uint8_t { Entering, Staying, Over };

  struct Side {
    Collider* collider;
    Ref<Body> body;
  };

  struct Pair {
    std::uint64_t key;  // the two serials, the lower first
    bool isOverlap;
    Side first;
    Side second;
    Phase phase = Phase::Entering;
    std::uint32_t firstPoint = 0;  // in `_points`
    std::uint32_t pointCount = 0;
  };

  struct Touch {
    std::uint64_t key;
    b2Contact* contact;
  };

  static Pair MakePair(const ColliderProxy& a, const ColliderProxy& b, bool isOverlap);
  void CompareWithLastStep();
  void AnnounceTouch(Pair& pair);
  void AnnounceExit(Pair& pair);

  std::vector<Pair> _pairs;         // sorted by kind and key
  std::vector<Pair> _found;         // the coming step's
  std::vector<Pair> _leaving;       // the last step's that touch no more
  const Pair* _entering = nullptr;  // its exit waits until everybody has heard of its entry
  std::vector<Touch> _touches;
  std::vector<ContactPoint> _points;
};

}  // namespace engine::physics
