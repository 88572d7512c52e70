// The harbour city's wheels, each by how much larger than a car's own it is put on.
// The garage knows their address folder as "SyndeyWheels", spelled so, unlike the cars' folder.
local kit = import 'lib/kit.libsonnet';

(import 'cars/garage/wheels.libsonnet')('SyndeyWheels', kit.sheet(import 'wheels.sheet'), {
  Shell: 0, Sunny: 0.08, Wave: 0.05, Beachball: 0.18, Starfish: 0.12, Lifebuoy: 0.15,
})
