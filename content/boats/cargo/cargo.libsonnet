// What a boat and the ride's scene need so that the child can handle things. docs/boats.md says how they are used.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';

local parts = kit.sheet(import 'parts.sheet');

local islandButton(name, icon, color) = ui.box(name, ui.corner('topRight'), active=false, components=[
  ui.picture('button_' + color, tappable=true),
  ui.button(),
], children=ui.image('Icon', ui.fill([32, 36, 32, 28]), icon, components=anim.idle.pulse(0.07)));

{
  // A child of the boat: a crate, whose middle is at `position`. It wants 2.3 units between it and the hero's seat.
  hold(position, order=-5):: kit.object('Hold', layer='CargoZone', position=position, components=[
    physics.box([1.3, 2.6], [0, 0.9], trigger=true),
    {
      type: 'Game.Games.Boats.DropToBoat',
      _dropTransform: 'Load',
      OnDropIn: kit.bind('.', 'PlayRandomSound') + kit.bind('.:Animator', 'SetTrigger', 'Land') + kit.bind('Stars', 'Play'),
    },
    sound.sound(clips=['star', 'star_2', 'star_3']),
    anim.animator({
      Idle: anim.state(),
      Land: anim.once(0.5, anim.squash('Crate')) + anim.on('Land', fade=0) + anim.next('Idle'),
    }),
  ], children=[
    kit.object('Load', tag='Boat', position=[0, 0.72, -2]),
    parts.object('crate', name='Crate', order=order, scale=0.9),
    particles.stars('Stars', { sortingOrder: 20 }) { position: [0, 0.7], scale: 0.7 },
  ]),

  // An object of the ride's scene.
  touchSystem: kit.object('TouchSystem', {
    type: 'Game.Reusable.Touchable.TouchSystem',
    touchMask: ['Default', 'Boat', 'Cargo', 'Stowed', 'Toys', 'Fingers'],
  }),

  // For the ride's canvas; IslandsGeneration shows them.
  islandButtons: [
    islandButton('OpenIsland', 'boats/cargo/parts#icon_island', 'green'),
    islandButton('CloseIsland', 'boats/cargo/parts#icon_sail', 'blue'),
  ],

  // Addresses.
  hero(costume):: 'boats/cargo/hero_' + costume,
  islandList(folder):: 'boats/' + folder + '/islands/list',
}
