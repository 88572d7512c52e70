// Where the sea's things lie, in the world and in the order of drawing.
{
  left: -60,
  right: 1060,
  horizon: 0.8,
  waterLine: -1.5,
  sand: -7.8,
  bottom: -17,

  // Where morning turns to day, and day to night.
  dayFrom: 260,
  nightFrom: 640,
  currentFrom: 430,
  // The seaside's friends and snacks; every other port draws its own (life.libsonnet).
  friendsAt: [150, 560],
  snacksAt: [300, 780],

  // Orders on the "Default" layer. Islands, ports, the boat and cargo go between `scenery` and `frontWater`.
  backWater: -60,
  reef: -55,
  backSand: -50,
  scenery: -45,
  frontWater: 15,
  frontSand: 17,

  // Depths and orders of the sea's life.
  triggerDepth: 9,  // the depth of every trigger, behind all that a finger may tap
  behindBoat: -14,  // an order behind the boat
  beforeBoat: 4,  // an order in front of the boat, behind the front water
  underWater: 10,  // an order under the water
}
