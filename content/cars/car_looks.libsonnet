// What a car looks like, from its sheet: the parts of its template, and its picture for the selection scene.
// docs/cars.md lists the groups of a sheet and the fields of a design.
local caterpillar = import 'cars/caterpillar/belt.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';

local wheelRadius = 1.25, heroScale = 1.4;
local order = { cabin: -10, body: 0, trim: 1, wheel: 3 };  // the driver sits at -5
local positions = { RearWheel: 'Rear', MiddleRearWheel: 'MiddleRear', MiddleFrontWheel: 'MiddleFront', FrontWheel: 'Front' };

function(design)
  local art = design.art, scale = std.get(design, 'wheelScale', 1);
  local axles = [id for id in art.part('car').children if id in positions];
  local blinking = if art.has('eye') then { eye: { components: anim.idle.blink() } } else {};
  local life = blinking + { [id]: { components: design.life[id] } for id in std.objectFields(std.get(design, 'life', {})) };
  local layer(id) =
    local inside(part) = part == id || part != 'car' && inside(art.part(part).parent);
    art.rig(id, { [part]: life[part] for part in std.objectFields(life) if inside(part) }, order=order[id]);
  local shell = [layer('cabin'), layer('body'), layer('trim')];
  local tyre = kit.renderer(design.wheel, order.wheel);
  local ground = art.place('RearWheel')[1] - wheelRadius * scale;
  local box = art.bounds('trim');
  local plainAxles = [{
    name: id,
    position: art.place(id),
    radius: wheelRadius,  // before `scale`
    scale: scale,
    wheelPosition: positions[id],
    components: [tyre],
    children: if std.objectHas(design, 'runner') then [design.runner] else [],
  } for id in axles];
  local belted = std.objectHas(design, 'belt');
  local belt = if belted then caterpillar(plainAxles, std.get(design.belt, 'tread', 'tread_steel'), std.get(design.belt, 'plate', '#5d5585'));

  {
    name: design.name,
    sounds: { engine: design.engine, horn: design.horn, special: std.get(design, 'special') },
    mass: std.get(design, 'mass', 15),
    driveUnit: std.get(design, 'driveUnit', 'RearWheeDrive'),
    components: std.get(design, 'components', []),
    extras: std.get(design, 'children', []),
    heroScale: heroScale,
    isBigCar: std.get(design, 'isBigCar', false),  // the garage steps back for it on a narrow screen
    // On skis: each wheel rolls unseen inside a runner, the design's `runner`, that lies along the car.
    isSkiingCar: std.objectHas(design, 'runner'),
    speedParts: std.get(design, 'speedParts', []),
    rattleParts: std.get(design, 'rattleParts', []),
    swimParts: std.get(design, 'swimParts', []),  // a water car's: they paddle while it moves
    outline: art.outline('body'),
    exhaust: art.place('Exhaust'),
    ground: ground,  // the height of the road under it
    hasTrack: belted,  // it runs on a caterpillar belt
    axles: if belted then [axle { components+: belt.wheelParts(axle), belted: true } for axle in plainAxles] else plainAxles,
    children: shell + [kit.object('Hero', position=art.place('Hero'), scale=heroScale), kit.object('Upgrades')]
              + (if belted then [belt.object] else []),
    beltComponents: if belted then belt.components(std.range(0, std.length(axles) - 1)) else [],

    // Its wheels roll as the selection list is scrolled.
    picture: kit.object(design.name, [if belted then belt.pictureComponents, { type: 'Roadvale.CarMovementSimulator' }], children=[
      shell,
      [kit.object(id, tyre, position=art.place(id), scale=scale, children=if std.objectHas(design, 'runner') then [design.runner] else []) for id in axles],
      if belted then belt.picture,
    ]),
    bounds: [box[0], ground, box[2], box[1] + box[3] - ground],
    // Where the picture takes a finger: its shell's pictures and a round for each wheel.
    shape: std.flatMap(art.shape, ['cabin', 'body', 'trim']) + [
      local at = art.place(id), r = wheelRadius * scale;
      [kit.add(at, kit.polar(30 * k, r)) for k in std.range(0, 11)]
      for id in axles
    ],
  }
