// One of everything that the engine does, with no game code: a button sets a sprung cart off over the hills.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local art = kit.sheet(import 'cart_art.sheet');
local ground = kit.sheet(import 'render/art.sheet');

local axles = { RearWheel: [-1.7, -1.1], FrontWheel: [1.7, -1.1] };
local wheels = std.objectFields(axles);

local cart = kit.object('Cart', position=[0, 2.2], components=[
  render.group(5),
  physics.body(15, { centerOfMass: [0, -1] }),
  physics.box([5, 1.4]),
  [physics.wheelJoint(wheel, axles[wheel], 4) for wheel in wheels],
  physics.constantForce([110, 0], { enabled: false }),
], children=[
  hero.object('plain', animator=anim.animator({ Idle: hero.sitting.whee + hero.silent })) + { position: [0.6, 0.1] },
  art.object('tub'),
  kit.object('Porthole', [render.group(), render.mask(art.sprite('porthole'))], position=[0, -0.08], children=[
    kit.object('Star', [kit.renderer('common/ui#star') + render.insideMask, anim.idle.drift(0.4, 2)], scale=0.7),
  ]),
  [art.object('wheel', axles[wheel], name=wheel, components=[physics.body(), physics.circle(0.9, fields={ friction: 4 })]) for wheel in wheels],
  particles.exhaust('Exhaust', { rateOverDistance: 2 }) + { position: [-2.6, -0.4] },
]);

local hills = [[-20, 0], [-6, 0], [4, 0], [8, 0]] + kit.times(12, function(i) [20 + 14 * i, kit.cycle([1.6, -0.6, 2.4, 0], i)]);

kit.scene([
  render.camera(6, components=render.follow('Cart', damping=[0.3, 0.6, 0]), children=kit.object('Sky', render.sky([40, 12.4]), position=[0, 0, 30])),
  kit.object('Road', tag='Road', components=[
    render.ground(hills, -12, fill=ground.sprite('soil'), strips=[
      render.strip(0.6, -0.45, ground.sprite('grass')),
      render.strip(0.6, 0, ground.sprite('road')),
    ]),
    physics.chain(),
  ]),
  cart,
  kit.object('Tune', sound.ambience('cars/city/tune')),
  ui.canvas('Hud', [
    ui.iconButton('Go', ui.corner('topRight'), 'play', 'green', kit.setEnabled('Cart:ConstantForce')),
    ui.text('Arabic', ui.at([330, -80], [600, 100], 'topLeft'), text='مركبة ويلوّنها', size=72, style={ readingOrder: true }),
    ui.text('Korean', ui.at([330, -190], [600, 100], 'topLeft'), text='도시 자동차', size=72),
  ]),
])
