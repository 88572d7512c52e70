// The hero ashore in a crane's cabin, who works the levers while the crane moves ("Crane") and nods at each move of
// the hook ("Move").
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';

local moves = hero.sitting;

local states = {
  Idle: moves.idle + anim.to('Work', 'Crane == true', fade=0.2) + anim.to('Nod', 'Move'),
  Work: moves.watch + anim.to('Idle', 'Crane == false', fade=0.3),
  Nod: moves.nod + anim.to('Work', 'Crane == true', fade=0.2) + anim.next('Idle'),
};

{
  controllerAddress: 'boats/games/craneman',
  controller: anim.controller(states, parameters={ Crane: false, Move: 'trigger' }),
  address(costume):: 'boats/games/craneman_' + costume,
  // The hero in the costume of `home`, an island's manifest, for the route of an island whose game it plays.
  template(home):: kit.template($.object(home.costume.sheet), $.address(home.costume.name)),
  object(costume):: hero.object(costume, anim.use($.controllerAddress), order=-30, name='Craneman', scale=[0.62, 0.62, 1]),
}
