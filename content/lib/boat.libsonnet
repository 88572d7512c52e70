// A boat, from its drawing. docs/boats.md lists what the sheet holds.
local cargo = import 'boats/cargo/cargo.libsonnet';
local layout = import 'boats/ride/layout.libsonnet';
local sea = import 'boats/sea/sea.libsonnet';
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local selection = import 'lib/selection.libsonnet';
local sound = import 'lib/sound.libsonnet';

local fittings = kit.sheet(import 'boats/fleet/fittings.sheet');
local type(name) = 'Game.Games.Boats.' + name;

local behindHero = -30;  // orders within the boat; the hero is at -20, the load at -6 and the hull at 0
local seatScale = 1.15;
local waterLine = layout.waterLine - layout.afloat;

// What floats, the same for every boat so that each sits on the water as drawn. It displaces less than an overloaded
// hold weighs.
local hull = [[-3.2, 0.5], [-2.9, -0.5], [-2.4, -0.78], [2.2, -0.78], [2.9, -0.45], [3.4, 0.5]];

// How a boat of each kind takes to the water, by the drag of its body on the sea: the sailing touch pushes every boat
// alike and none past the same top speed, so a heavy one gathers way slowly and soon stops when let be, a light or a
// fast one is quick off the mark and glides on far, and the less a boat drags its turn, the longer it rocks.
local handling = {
  heavy: { linearDrag: 1.1, angularDrag: 6 },  // a tug, a freighter, an iron pot
  motor: { linearDrag: 0.95, angularDrag: 4 },
  sail: { linearDrag: 0.8, angularDrag: 3 },
  fast: { linearDrag: 0.45, angularDrag: 4.5 },  // a speedboat: quickest off the mark, and it rides flat
  light: { linearDrag: 0.6, angularDrag: 1.5 },  // a raft, a toy, anything that bobs and rocks
};

local idleLife = {
  Flag: [anim.idle.sway(7, 1.1), anim.idle.breathe(0.14, 0.7)],
  Fronds: anim.idle.sway(5, 2.6),
  Eye: anim.idle.blink(),
};

// One stroke of whatever drives it, of which a boat has some.
local stroke(way) = anim.optional([
  anim.repeat(3, anim.scale('Screw', y=[1, -1, 1])),
  anim.turn('Paddle', anim.linear([0, -180 * way])),
  anim.sway('Tail', 12),
  anim.sway('Oar', 22),
  anim.sway('Oar2', 22),
]);
local toot = anim.layer('Toot', {
  Idle: anim.state(),
  Toot: anim.once(0.55, anim.squash('boat', 0.07)) + anim.on('Toot', fade=0) + anim.next('Idle'),
}, additive=true);
local animator = anim.animator({
  Idle: anim.loop(7, stroke(1)) + anim.to('Moving', 'Moving == true', fade=0),
  Moving: anim.loop(1.1, stroke(1)) + anim.to('Fast', 'Fast == true', fade=0) + anim.to('Reverse', 'Reverse == true', fade=0)
          + anim.to('Idle', 'Moving == false', fade=0),
  Fast: anim.loop(0.6, stroke(1)) + anim.to('Moving', 'Fast == false', fade=0),
  Reverse: anim.loop(0.7, stroke(-1)) + anim.to('Moving', 'Reverse == false', fade=0),
}, layers=[toot]);

// A string of lights that sags from one point to another behind the hero, drawn thick in the boathouse, where the boat
// is seen close, and fine on the sea.
local garlandOf(points) = kit.object('Garland', [
  render.line(points, width=0.05, color='#3fa85c', order=behindHero - 1),
  { type: 'CurvedLineWidthManager', _targetWidth: 0.09 },
]);

local picture(art, more={}, garland=null) = art.rig('boat', {
  [id]: { components: idleLife[id] }
  for id in std.objectFields(idleLife)
  if art.has(id)
} + {
  [id]: { omit: true }
  for id in ['Hero', 'Hold', 'Rope', 'Bird', 'Smoke', 'Propeller']
  if art.has(id)
} + {
  back: {
    order: behindHero,
    children: [
      fittings.object('helm', kit.sub(kit.add(art.place('Hero'), hero.wheel), art.place('back')), behindHero),
      if art.has('Propeller') then fittings.object('propeller', art.place('Propeller', 'back'), behindHero, name='Screw'),
      if garland != null then garlandOf([kit.sub(point, art.place('back')) for point in garland]),
    ],
  },
} + more);

// Around the hull, the hero and the sail: all that a child would call the boat.
local reach(art) =
  local points = art.outline('body');
  local top = std.foldl(function(best, point) if point[1] > best[1] then point else best, points, [0, 3.2]);
  [[-3.7, 2.4], [-3.6, -1.3], [3.6, -1.3], [3.7, 2.4], [top[0] + 1, top[1]], [top[0] - 1, top[1]]];

local root(name, art, motor, kind, horn, robot, fins, garland) =
  local effects = sea.boat({ motor: motor, length: 7, stern: [-3.2, waterLine], bow: [3.1, waterLine] });
  local smokes = art.has('Smoke');
  kit.object(name, tag='Boat', layer='Boat', components=[
    render.group(-5),
    physics.body(1.5, handling[kind]),
    physics.polygon(hull, fields={ friction: 0.1 }),
    physics.targetJoint(10),
    animator,
    {
      type: 'BoatView',
      _bodySprite: 'body',
      _boatMast: 'Reach',
      paintingScenePosition: [0, 0],
      boatScenePosition: [0, layout.afloat, 0],
    },
    {
      type: type('BoatDrag'),
      hasMotor: motor != null,
      yPosition: layout.afloat,
      _centerOfMass: 'Ballast',
      heroPosition: 'Seat',
      ropePosition: 'Cleat',
      birdPlace: 'Perch',
      _onClick: kit.bind('Horn', 'Play') + kit.bind('.:Animator', 'SetTrigger', 'Toot') + kit.bind('Fountain', 'Play'),
    } + effects.fields,
    { type: type('BoatRotation') },
    { type: type('DragForceController') },
    { type: type('DragFrequencyRegulator') },
    {
      type: 'BoatsAnimation',
      boatsAnimator: '.',
      parametrMoving: 'Moving',
      parametrFastMoving: 'Fast',
      parametrReverse: 'Reverse',
      particle: if smokes then ['Smoke'],
      _disableEmissionOnFinish: true,
      canOffParticleUnderWater: true,
      velocityForHeroFrightening: 9,
    },
    { type: 'BoatClick' },
    analytics.paintedVehicle,
    effects.components,
    if robot != [] then { type: 'Headquarters', _headquarters: robot },
    if fins != [] then { type: 'TransformerBoatCollidersController', _colliders: fins },
  ], children=[
    // A fin is more of the boat for a finger to take on the sea, and off in the garage, where it would keep the
    // sponge and the brush from the body.
    picture(art, { body: { components: physics.polygon(art.outline('body'), trigger=true) } } + {
      [fin]: { layer: 'Stowed', components: physics.polygon(art.outline(fin), trigger=true, fields={ enabled: false }) }
      for fin in fins
    }, garland),
    kit.object('Seat', position=art.place('Hero'), scale=seatScale),
    cargo.hold(art.place('Hold')),
    // On the layer that neither the water nor the sand touches.
    kit.object('Reach', physics.polygon(reach(art), trigger=true), position=[0, 0, 0.1], layer='Stowed'),
    kit.object('Ballast', position=[0, 0.5]),
    kit.object('Cleat', position=art.place('Rope')),
    kit.object('Perch', position=art.place('Bird')),
    kit.object('Horn', sound.source(horn)),
    particles.splash('Fountain', { direction: 60, startSpeed: [6, 11] }) { position: art.place('Rope') },
    if smokes then particles.smoke('Smoke', { rateOverDistance: 0.6, sortingOrder: behindHero - 1 }) { position: art.place('Smoke') },
    effects.children,
  ]);

{
  // `motor` is the clip of its engine; without one it goes under sail. `kind` is how it handles: 'heavy', 'motor',
  // 'sail', 'fast' or 'light', by default 'motor' with an engine and 'sail' without. `horn` answers a tap. A boat that
  // lies low in the water, a raft, rises by `rise` units of its drawing where it waits to be chosen, so that the waves
  // in front of it do not hide it. A boat that changes names the groups of its sheet that it shows only in the garage,
  // `robot`, and those that it puts out on the sea, `fins`, by whose outlines a finger may take it there. `garland`, if
  // given, is the points in units from the boat's origin of a string of lights behind the hero; its bulbs are drawn.
  boat(name, art, horn, motor=null, kind=null, rise=0, robot=[], fins=[], garland=null):: {
    local handles = if kind != null then kind else if motor != null then 'motor' else 'sail',
    assert std.objectHas(handling, handles) : name + ' handles as no kind of boat: ' + handles,
    template(folder):: kit.template(root(name, art, motor, handles, horn, robot, fins, garland), folder + '/' + name + '.prefab'),
    choice:: selection.vehicle(name, picture(art, garland=garland), [-3.9, -0.75 - rise, 7.8, 5.6], horn),
  },

  // `island` is its manifest, island.libsonnet.
  selectionScene(island):: selection.scene(
    island,
    { type: 'BoatData', _heroAsset: cargo.hero(island.costume.name), _trackSceneName: 'Boats' },
    [each.choice for each in island.vehicles],
  ),
}
