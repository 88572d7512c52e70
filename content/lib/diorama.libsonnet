// For setting out an island of the menu, and the scenery of its selection scene. Later things are drawn in front.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local touch = import 'lib/touch.libsonnet';

local nature = kit.sheet(import 'shell/menu/nature.sheet');
local sea = kit.sheet(import 'shell/menu/sea.sheet');

// `life` gives the components of parts, by id. A negative scale mirrors the thing.
// It knows its drawing's `extent`, for lib/touch.libsonnet to make a finger's target of.
local put(sheet, id, x=0, y=0, scale=1, life={}, children=[], order=null) =
  kit.extend(sheet.rig(id, { [part]: { components: life[part] } for part in std.objectFields(life) }, [x, y], order), [], children)
  + { scale: [scale, std.abs(scale)], extent:: sheet.extent(id) };
local thing(sheet, id, life={}) = function(x, y, scale=1) put(sheet, id, x, y, scale, life);
local swaying(id, degrees) = thing(nature, id, { [id]: anim.idle.sway(degrees) });

{
  put:: put,
  thing:: thing,  // gives a function of (x, y, scale), as the plants below are
  nature:: nature,
  sea:: sea,

  tree:: swaying('tree', 2),
  pine:: swaying('pine', 1.5),
  fern:: swaying('fern', 3),
  flower:: swaying('flower', 8),
  tulip:: swaying('tulip', 8),
  tuft:: swaying('tuft', 6),
  palm(x, y, scale=1):: put(nature, 'palm', x, y, scale, { palm: anim.idle.sway(1.5, 4.4), fronds: anim.idle.sway(5, 3.1) }),
  bush(x, y, scale=1):: put(nature, 'bush', x, y, scale, { bush: anim.idle.breathe() }),
  rock(x, y, scale=1):: put(nature, 'rock', x, y, scale),
  gull(x, y, scale=1, order=null)::
    put(sea, 'gull', x, y, scale, { gull: anim.idle.bob(0.12, 2.2), gull_wing: anim.player(0.9, anim.scale('.', y=[1, -0.6, 1])) }, order=order),
  // The components of something that floats.
  afloat(degrees=3):: [anim.idle.sway(degrees, 3.3), anim.idle.bob(0.05, 2.4)],

  // Water that runs by: a repeating sprite of the sea, `width` long. `speed` is in units a second, to the left.
  flowing(id, width, y, speed, color, scale=1, x=0)::
    local tile = sea.size(id);
    kit.object(id, position=[x, y], scale=scale, components=[
      sea.renderer(id, color=color) + { fit: 'Tiled', size: [width / scale, tile[1]] },
      {
        type: 'Kivo.Common.MainMenu.WaveMover',
        _renderers: ['.'],
        _speed: speed / scale / tile[0] / 60,
        _textureOffset: [kit.random(3).value(y), 0],
      },
    ]),
  // `reach` is the radius over which it takes a finger, for a sky that shows it smaller than the menu does.
  sun(x, y, reach=1.5)::
    local sky = kit.sheet(import 'common/sky.sheet');
    // A tap makes it beam, shake its head and blink.
    kit.object('Sun', position=[x, y, -0.5], scale=0.8, components=[
      physics.circle(reach, trigger=true),
      touch.answering([
        [0.8, anim.scale('.', [[0, 1], [0.2, 1.25], [0.45, 0.92], [0.7, 1.06], [1, 1]]), 'chime'],
        [0.8, anim.wiggle('.', 16), 'ding'],
        [0.7, anim.squash('.', 0.2), 'magic'],
      ]),
    ], children=[
      sky.object('sun_glow'),
      sky.object('sun_rays', components=anim.idle.spin(-40)),
      sky.object('sun', components=anim.idle.pulse(0.025, 3), children=sky.object('sun_face')),
    ]),
  cloud(i, x=0, y=0, scale=1)::
    kit.object('Cloud', kit.renderer('common/sky#cloud_' + kit.cycle(['puffy', 'small', 'long', 'tall', 'small'], i)), [], [x, y], scale=scale),
}
