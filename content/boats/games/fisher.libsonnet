// The hero ashore with a rod, who fishes for the boat on a fishing island. The rod is the island's: it follows the
// marker `RodGrip` in the near paw.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';

local moves = hero.standing;
local back = anim.next('Idle', fade=0.2);
local calm = anim.to('Swing', 'Swing') + anim.to('Try', 'Try');

// Each moment of a catch: reeling in a fish, the fish flying to the boat, joy; lifting junk, and sorrow at it.
local states = {
  Idle: moves.idle + calm,
  Swing: moves.brace + anim.to('Caught', 'Caught') + anim.to('Idle', [], at=2.5, fade=0.3),
  Caught: moves.surprised + anim.to('Cheer', ['Fun', 'Random == 0']) + anim.to('Clap', 'Fun') + back,
  Cheer: moves.cheer + anim.event(0.1, 'Play', part='Hearts') + calm + back,
  Clap: moves.clap + anim.event(0.1, 'Play', part='Hearts') + calm + back,
  Try: moves.brace + anim.to('Sad', 'Sad') + anim.to('Idle', [], at=2.5, fade=0.3),
  Sad: moves.sad + calm + anim.to('Idle', [], at=1.8, fade=0.3),
};

{
  controllerAddress: 'boats/games/fisher',
  controller: anim.controller(states, parameters={ Random: 'int', Fun: 'trigger', Caught: 'trigger', Sad: 'trigger' }),
  address(costume):: 'boats/games/fisher_' + costume,
  // The hero in the costume of `home`, an island's manifest, for the route of an island whose game it plays.
  template(home):: kit.template($.object(home.costume.sheet), $.address(home.costume.name)),

  object(costume):: hero.object(
    costume,
    anim.use($.controllerAddress),
    order=-26,
    name='Fisher',
    parts={ HandNear: { children: kit.object('RodGrip', position=[0.06, 0.02]) } },
    components={ type: 'Kivo.Boats.MiniGames.Fishing.FishingRodPosition', rodPosition: 'Rig/Hips/Body/ArmNear/HandNear/RodGrip' },
    children=particles.hearts('Hearts') { position: [0, 3] },
  ),
}
