// Where the route turns to night: the zones that tint the sea and the sand as the boat passes, in the colours of the
// port's own night, and give back the day's to a boat that turns round.
local layout = import 'layout.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

local across(name, x, components) = kit.object(name, position=[x, 0, 9], components=[
  physics.boxAround([-1, layout.bottom, 2, 30 - layout.bottom], trigger=true),
] + components);

// Over the sand's own colours: the water's tint by day, and a port's without its own night.
local day = '#ffffff';
local seaside = '#a7a3e8';

{
  seaside:: seaside,

  // Sends the sand's colours for one time of day when the boat passes.
  sand(name, x, type, colors):: across(name, x, [
    {
      type: 'Game.Games.Boats.SandColorChanger',
      _colorType: type,
      _frontSandColor: colors[0],
      _backSandColor: colors[1],
      _changeDuration: 3,
    },
    { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('.', 'ChangeSandColor') },
  ]),
  daySand:: self.sand('DaySand', 12, 'Default', [day, day]),

  // The night of a port whose night tints its water `water`: the sea takes that tint, and the sand a paler one of it
  // in front and the whole of it behind, so that the floor sinks into the same night as the sky over it.
  zones(water=seaside):: [
    [
      across(zone[0], layout.nightFrom + zone[1], [
        { type: 'Kivo.Boats.Specials.ChangeSkyColor', _waterColor: water },
        { type: 'Game.Games.Boats.OnBoatDetected', _onBoatEnter: kit.bind('.', zone[2]) },
      ])
      for zone in [['DaySea', -6, 'ReturnDefaultColors'], ['NightSea', 6, 'ChangeWaterColor']]
    ],
    self.sand('NightSand', layout.nightFrom + 4, 'Dark', [kit.mix(day, water, 0.7), kit.mix(day, water, 1.1)]),
  ],
}
