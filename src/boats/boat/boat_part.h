#pragma once

namespace Game::Games::Boats {

// A component anywhere on the boat, active or not, that wakes and sleeps with the ride: a sound, a wake, bubbles.
class IBoatPart {
 public:
  virtual void OnBoatReset() {}   // it stands in the boathouse, and the sea exists
  virtual void OnBoatRun() {}     // it runs out
  virtual void OnBoatFinish() {}  // it has reached the finish

 protected:
  ~IBoatPart() = default;
};

// On a motor boat, which cannot be sailed until this has started.
class IBoatEngine {
 public:
  virtual bool HasStarted() const = 0;

 protected:
  ~IBoatEngine() = default;
};

}  // namespace Game::Games::Boats
