local anim = import 'lib/animation.libsonnet';
local diorama = import 'lib/diorama.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';
local stage = import 'lib/stage.libsonnet';

local art = kit.sheet(import 'scenery.sheet');
local things = (import '../menu/island.libsonnet').things;

local grassbank(things) = function(x, y) kit.object('Grassbank', art.renderer('grassbank'), things, [x, y]);

// A cauldron that bubbles over for a few seconds at a tap, its brew heaving and its spoon stirring; taps while it
// bubbles are not heard.
local cauldron(x, y) = kit.object('BubblingPot', position=[x, y], components=[
  physics.box([2.2, 2.4], [0, 1.1], trigger=true),
  { type: 'ParticleOnClick', _particleSystem: 'Brew', OnTouch: kit.bind('.:Animator', 'SetTrigger', 'Stir') + kit.bind('.:AudioSource', 'Play') },
  anim.animator({
    Idle: anim.loop(2.6, [anim.breathe('cauldron_brew', 0.05), anim.sway('cauldron_spoon', 3)]) + anim.to('Bubble', 'Stir'),
    Bubble: anim.once(3, [anim.repeat(6, anim.scale('cauldron_brew', x=anim.wave(0.06, 1), y=anim.wave(0.35, 1))), anim.turn('cauldron_spoon', anim.wave(18)), anim.during(0, 0.15, anim.squash('cauldron', 0.12))])
            + anim.next('Idle'),
  }, parameters={ Stir: 'trigger' }),
  sound.source('bubbles', volume=0.8),
], children=[
  art.rig('cauldron'),
  particles.bubbles('Brew', { playOnEnable: false, rateOverTime: 14, startColor: [[0, '#c4f59a'], [1, '#d6b8ff']], startSpeed: [1.4, 2.6], sortingOrder: 12 }) { position: [0, 1.5] },
]);

// Dusk over the pumpkin bay: a violet sky going gold at the horizon, and dark blue water.
stage.harbour {
  sky: ['#ffcf8a', '#8a7ad8'],
  water: ['#8fb8ee', '#5a8ee0', '#4478d0', '#3462bc'],
  far: { spacing: 9, things: [diorama.thing(art, 'hill_house'), diorama.thing(art, 'far_trees')] },
  landmarks: {
    spacing: 10,
    things: [
      grassbank([things.cottage(-1.6, 0.3, 1), things.pumpkins(1.9, 0.2, 0.8)]),
      grassbank([things.lantern(-2.2, 0.3, 0.9), things.ghost(0.4, 1.6, 0.9), things.bat(2.2, 4, 0.7)]),
      grassbank([things.pumpkins(-1.8, 0.3, -0.9), things.lantern(1.4, 0.3, 0.8)]),
    ],
  },
  near: { spacing: 9.1, things: [diorama.thing(art, 'bobbing_pumpkin', { bobbing_pumpkin: diorama.afloat(9) })] },
  leftCorner: art.object('jetty', [2.3, 0.05]),
  rightCorner: [things.ghost(-1.2, 0.6, 0.9), things.pumpkins(-2.6, -0.2, -0.7), cauldron(-4.4, 0.45)],
}
