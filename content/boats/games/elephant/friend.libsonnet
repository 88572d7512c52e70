// The hero ashore at the elephant's tree, the palms and the penguins': it stands by, watches what the child does,
// cheers when the island's friend is delighted ("Cheer") and sighs with it ("Sigh").
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';

local moves = hero.standing;

local states = {
  Idle: moves.idle + anim.to('Watch', 'Watching == true', fade=0.3),
  Watch: moves.watch + anim.to('Idle', 'Watching == false', fade=0.3),
  Cheer: moves.cheer + anim.on('Cheer', fade=0.1) + anim.next('Clap', fade=0.1),
  Clap: moves.clap + anim.next('Idle', fade=0.2),
  Sigh: moves.sad + anim.on('Sigh', fade=0.2) + anim.next('Idle', fade=0.3),
  Laugh: moves.laugh + anim.on('Laugh', fade=0.1) + anim.next('Idle', fade=0.2),
};

{
  controllerAddress: 'boats/games/elephant/friend',
  controller: anim.controller(states, parameters={ Watching: false, Cheer: 'trigger', Sigh: 'trigger', Laugh: 'trigger' }),
  address(costume):: 'boats/games/elephant/friend_' + costume,
  // The hero in the costume of `home`, an island's manifest, for the route of an island whose game it plays.
  template(home):: kit.template($.object(home.costume.sheet), $.address(home.costume.name)),
  object(costume):: hero.object(costume, anim.use($.controllerAddress), order=-30, name='Friend', scale=[0.7, 0.7, 1]),

  // The stand-in itself, at `at` of the island, dressed for one of `homes`.
  standIn(at, homes, type='MiniGameHero', fields={}):: {
    name: 'Friend',
    position: at,
    components: [{
      type: type,
      _heroDatum: [{ heroPrefab: '@' + $.address(island.costume.name), garageType: island.type } for island in homes],
    } + fields],
    children: [],
  },
}
