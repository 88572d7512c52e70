// The islands of the heroes' bay, between the wizard's cliffs and the cliffs at the finish.
local cargo = import 'boats/cargo/cargo.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local route = import 'lib/route_island.libsonnet';
local sound = import 'lib/sound.libsonnet';
local trampoline = import 'boats/games/trampoline.libsonnet';

local behind = { sortingOrder: route.orders.goods };
local swaying(clip, degrees) = { sound: clip, idle: anim.loop(3.6, anim.sway('.', degrees)), tapped: anim.once(0.9, anim.wiggle('.', 3 * degrees)) };

// It stands alone: the places beside it stay empty.
local wizard = kit.extend(route.island(
  'IslandWizard',
  kit.sheet(import 'wizard.sheet'),
  voice=sound.animal('cat'),
  goods={
    Bench: route.shelf(['lollipop', 'cupcake']),
    Shelf: route.shelf(['key', 'bottle']),
    Ledge: route.slot('crown'),
  },
  toys={
    Tower: { sound: 'magic', tapped: anim.once(0.8, anim.squash('.', 0.05)), burst: particles.stars('Spell') { position: [-4, 9] } },
    Pot: { sound: 'bubbles', idle: anim.loop(1.8, anim.pulse('.', 0.04)), tapped: anim.once(0.7, anim.squash('.', 0.15)), burst: particles.bubbles('Brew', particles.burst(10)) { position: [0, 1.4] } },
    Book: { sound: 'flap', idle: anim.loop(2.8, anim.bob('.', 0.12)), tapped: anim.once(0.9, [anim.hop('.', 0.6), anim.wiggle('.', 10)]), burst: particles.twinkle('Glow') },
  },
  foot=['#b894f0', '#9572bd'],
), { type: 'BigIsland', isBigIsland: true });

// The heroes train on a big trampoline: the hero bounces, a tap above adds a bounce, a finger pulls him down and lets go.
local training = route.island(
  'IslandTraining',
  kit.sheet(import 'training.sheet'),
  voice=sound.animal('dog'),
  goods={
    Low: route.shelf(['ball', 'apple']),
    Top: route.shelf(['crown', 'coin']),
    Mid: route.shelf(['drum', 'strawberry']),
  },
  toys={ Bell: swaying('bell_big', 8) },
  children=trampoline.game(at=[-1, 2.55], halfWidth=2.2, homes=[import '../island.libsonnet']),
  onOpened=trampoline.onOpened,
  onClose=trampoline.onClose,
);

local balloon = route.island(
  'IslandBalloon',
  kit.sheet(import 'balloon.sheet'),
  voice=sound.animal('sheep'),
  goods={
    Basket: route.shelf(['cupcake', 'lollipop']),
    Crate: route.shelf(['spyglass', 'starfish']),
  },
  toys={
    Balloon: { sound: 'whoosh_up', idle: anim.loop(3, anim.bob('.', 0.12)), tapped: anim.once(1, [anim.move('.', y=[[0, 0], [0.4, 0.6], [1, 0]]), anim.wiggle('.', 4)]) },
    Kite: { sound: 'flap', idle: anim.loop(2.4, anim.sway('.', 8)), tapped: anim.once(0.9, anim.wiggle('.', 24)), burst: particles.stars('Twirl') { position: [0, 1.4] } },
  },
);

route.route(cargo.islandList('superhero'), (import '../island.libsonnet').port, [wizard, balloon, training])
