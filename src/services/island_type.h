#pragma once

// The islands of all three games. Scene names and addresses are made from these spellings.
enum class IslandType {
  None,
  BoatTransformers,
  BoatSuperhero,
  BoatPirate,
  BoatIndustrial,
  BoatStandart,
  Car_City,
  Car_Christmas1,
  Car_Christmas2,
  Car_Construction1,
  Car_Construction2,
  Car_Crazy,
  Car_Future,
  Car_Halloween1,
  Car_Halloween2,
  Car_MonsterTrucks,
  Car_NY,
  Car_Sydney,
  Car_Zoo,
  PlaneStandart,
  PlaneHelicopter,
  PlaneFuture,
  PlaneSuperhero,
  PlaneWonderPlane,
  BoatHalloween,
  BoatChristmas,
  PlanesHalloween,
  PlanesChristmas,
};

// How the services learn which island is being played: the vehicle record, a component, is one of these.
class IIslandRecord {
 public:
  virtual IslandType Island() const = 0;

 protected:
  ~IIslandRecord() = default;
};
