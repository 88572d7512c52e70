local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

[
  boat('CapeCruiser', sheet(import 'boats/superhero/boats/cape_cruiser.sheet'), horn='whoosh_up', motor='engine_speedboat', kind='fast'),
  boat('Signal', sheet(import 'boats/superhero/boats/signal.sheet'), horn='siren', motor='engine_race'),
  boat('Rocket', sheet(import 'boats/superhero/boats/rocket.sheet'), horn='firework_launch', motor='engine_rocket', kind='fast'),
  boat('StarSail', sheet(import 'boats/superhero/boats/star_sail.sheet'), horn='ta_da', kind='light'),
]
