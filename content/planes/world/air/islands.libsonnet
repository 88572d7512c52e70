// What each airfield's own sky holds besides what every sky has: given the things' maker and answers of
// things.libsonnet. Each names the only island whose aircraft meet it.
function(thing, bounce, twirl, wobble)
  local idle = (import 'lib/animation.libsonnet').idle;
  local mine(island, things) = [each { island:: island } for each in things];
  mine('PlanesChristmas', [
    thing('FlyingReindeer', 'flyingReindeer', 1.2, 'Laugh', ['bell', 'common/voice/whee'], bounce, {
      reindeerLegs: [idle.sway(10, 0.7)],
      reindeerHeadUp: [idle.sway(6, 1.6)],
    }, rest=[idle.bob(0.25, 1.4), idle.sway(4, 2.6)]),
    thing('Bauble', 'bauble', 1.1, 'Happy', ['knock_glass', 'chime'], twirl, { baubleShine: [idle.pulse(0.15, 1.2)] },
          rest=[idle.sway(8, 2.8), idle.bob(0.15, 3)]),
    thing('SnowCloud', 'snowCloud', 1.3, 'Laugh', ['wind', 'sparkle'], wobble, { snowFlakes: [idle.bob(0.12, 0.9), idle.pulse(0.06, 1.3)] },
          rest=[idle.bob(0.15, 3.4), idle.breathe(0.04, 2.2)]),
  ]) + mine('PlanesHalloween', [
    thing('Bat', 'bat', 1, 'Laugh', ['flap', 'squeak'], wobble, { batWings: [idle.breathe(0.25, 0.35)] },
          rest=[idle.bob(0.25, 1.1), idle.drift(0.3, 2.2)]),
    thing('SkyGhost', 'skyGhost', 1.2, 'Laugh', ['whoosh_long', 'common/voice/giggle'], twirl, { ghostArms: [idle.sway(8, 1.4)] },
          rest=[idle.bob(0.3, 2.2), idle.sway(6, 3)]),
    thing('PumpkinBalloon', 'pumpkinBalloon', 1.2, 'Happy', ['boing', 'pop_cork'], bounce, rest=[idle.bob(0.2, 2.6), idle.sway(5, 3.4)]),
  ]) + mine('PlaneFuture', [
    thing('HoverCar', 'hoverCar', 1.2, 'Laugh', ['horn_bulb', 'whoosh_up'], bounce, { hoverJets: [idle.pulse(0.15, 0.4)] },
          rest=[idle.bob(0.2, 1.8), idle.sway(4, 2.4)]),
    thing('SkyDrone', 'skyDrone', 1, 'Happy', ['beeps', 'shutter'], twirl, { droneProps: [idle.pulse(0.3, 0.12)] },
          rest=[idle.bob(0.15, 1.2), idle.drift(0.3, 3)]),
    thing('JetRobot', 'jetRobot', 1.2, 'Laugh', ['power_up', 'beeps'], wobble, { robotFlames: [idle.pulse(0.25, 0.2)], robotArms: [idle.sway(6, 1.6)] },
          rest=[idle.bob(0.25, 1.6), idle.sway(5, 2.8)]),
  ]) + mine('PlaneSuperhero', [
    thing('MaskedCloud', 'maskedCloud', 1.3, 'Laugh', ['fanfare', 'common/voice/whee'], wobble, { cloudCape: [idle.sway(10, 0.8)] },
          rest=[idle.bob(0.15, 3), idle.breathe(0.04, 2.4)]),
    thing('ShieldStar', 'shieldStar', 1.1, 'Happy', ['knock_metal', 'star'], twirl, { shieldShine: [idle.pulse(0.2, 1.1)] },
          rest=[idle.sway(10, 2.6), idle.bob(0.15, 2.2)]),
    thing('KittenBalloons', 'kittenBalloons', 1.2, 'Happy', ['common/animals/cat', 'pop_balloon'], bounce, { kittenBunch: [idle.sway(6, 2.2)] },
          rest=[idle.bob(0.22, 2.6), idle.sway(4, 3.2)]),
  ]) + mine('PlaneWonderPlane', [
    thing('FlyingFish', 'flyingFish', 1.2, 'Laugh', ['splash', 'bubble'], bounce, { fishFins: [idle.sway(12, 0.6)] },
          rest=[idle.bob(0.3, 1.4), idle.sway(8, 2)]),
    thing('Teacup', 'teacup', 1.2, 'Happy', ['knock_glass', 'slurp'], wobble, { teaSteam: [idle.bob(0.1, 1.2), idle.pulse(0.1, 1.6)] },
          rest=[idle.sway(6, 2.6), idle.bob(0.18, 3)]),
    thing('Dandelion', 'dandelion', 1.2, 'Laugh', ['wind', 'sparkle'], twirl, { dandelionPuff: [idle.spin(-12)] },
          rest=[idle.sway(8, 3.2), idle.bob(0.2, 2.4)]),
  ])
