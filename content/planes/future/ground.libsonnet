// The airfield of tomorrow's islands under the flight, which only its own aircraft pass: a city of glass domes with
// an isle of solar fields and a launch tower, and a spaceport with its robots' pier. Every flight holds them, so they are drawn from the shared landmarks,
// which ship with every flight.
local anim = import 'lib/animation.libsonnet';
local land = import 'planes/world/ground/land.libsonnet';
local idle = anim.idle, built = land.built, row = land.row;
local silver = { top: '#dfe6fb', bottom: '#b9c6ee', rim: '#f4f7ff', hills: '#c6cff2', shore: '#eef2ff' };
local dome(x, size=1) = built('glassDome', x, 0.9, size, { domeLight: idle.pulse(0.2, 0.9) });
local needle(x, size=1) = built('needleTower', x, 1, size, { needleRing: idle.bob(0.08, 1.4), needleLight: idle.pulse(0.15, 1.2) });
local robot(x, up, size=1) = built('friendlyRobot', x, up, size, { robotWave: idle.sway(18, 1.1) });
local rocket(x, size=1) = built('launchTower', x, 0.9, size, { towerRocket: idle.bob(0.03, 0.4) });

[{
  hangar: '@planes/hangars/future',
  island: land.island('DomeCity', silver, [0.9, 1.3, 1.5, 1.4, 1.6, 1.3, 1.2, 1], [
    needle(-13, 1.1), dome(-8, 1.1), dome(-3.5, 1.4), needle(1, 1.35), dome(5.5, 1.2), needle(9.5, 0.9), dome(13.5, 0.9),
    robot(-10.5, 0.4), robot(3.2, 0.4, 0.8), robot(11.6, 0.35),
    built('solarField', -15.8, 0.5, 0.8), built('solarField', 16, 0.5, 0.8),
  ]),
  subIsland: land.subIsland('SolarIsle', silver, [0.6, 0.9, 1.1, 0.7], [
    built('solarField', -6.5, 0.6), built('solarField', -3.6, 0.7, 0.9), rocket(0.6, 1.1), robot(3.8, 0.6), built('solarField', 6.6, 0.5, 0.8),
  ]),
}, {
  hangar: '@planes/hangars/future',
  island: land.island('Spaceport', silver, [0.8, 1.2, 1.1, 1.3, 1.2, 1.4, 1.1, 0.9], [
    rocket(-12, 1.2), rocket(-8.5, 0.9), built('solarField', -5, 0.6), built('solarField', -2.4, 0.7, 0.9),
    needle(1.5, 1.2), dome(6, 1), rocket(11, 1.3), dome(15, 0.8),
    robot(-14.5, 0.4), robot(3.8, 0.45, 0.9), robot(8.4, 0.4, 0.8),
  ]),
  subIsland: land.subIsland('RobotPier', silver, [0.6, 0.9, 0.9, 0.6], [
    needle(-6, 0.8), robot(-3.4, 0.6), robot(-1.8, 0.55, 0.8), dome(1.6, 0.8), robot(5.2, 0.5),
  ]),
}]
