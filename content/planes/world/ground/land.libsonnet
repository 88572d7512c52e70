// Makes an island from a colour scheme, the heights of its land from west to east, and what stands on it.
//
// A prop is a function of the land's height. Its `up` says where it stands: 1 on the skyline, 0 at the water.
// Later props are drawn over earlier ones.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local nature = kit.sheet(import 'planes/world/ground/nature.sheet');
local landmarks = kit.sheet(import 'planes/world/ground/landmarks.sheet');

local layer = 'Background';
local order = { hills: 1, behind: 2, land: 3, shore: 4, props: 5 };
local stand(x, up, height) = [x, height(x) * up - 0.12];

local isle(reach) = function(name, colors, heights, props)
  local levels = [0] + heights + [0], step = 2 * reach / (std.length(levels) - 1);
  local height(x) =
    local place = (x + reach) / step, i = std.floor(place);
    kit.lerp(levels[i], levels[i + 1], place - i);
  local skyline(width, rise) = std.mapWithIndex(function(i, level) [(i * step - reach) * width, rise(i, level)], levels);
  local hills = skyline(0.88, function(i, level) level * kit.cycle([1.2, 2.1, 1.4], i));
  local shore = [[-reach - 1, -0.1], [-reach + 1, 0.22], [-reach / 3, 0.12], [reach / 3, 0.2], [reach - 1, 0.2], [reach + 1, -0.1]];
  local surf = [[-reach - 1.2, -0.12], [-reach + 1, -0.22], [0, -0.26], [reach - 1, -0.22], [reach + 1.2, -0.12]];
  kit.object(name, position=[0, -5, 38], scale=[3.5, 3.5, 1], children=[
    kit.object('Hills', render.ground(hills, 0, colors.hills, order=order.hills, sortingLayer=layer)),
    kit.object('Land', render.ground(skyline(1, function(i, level) level), 0, colors.top, colors.bottom,
                                     strips=[render.strip(0.14, 0.02, color=colors.rim)], order=order.land, sortingLayer=layer)),
    kit.object('Shore', render.ground(shore, -0.2, colors.shore, order=order.shore, sortingLayer=layer)),
    kit.object('Surf', [render.ribbon(surf, [render.strip(0.16, color='#e8faff')], order=order.shore, sortingLayer=layer), anim.idle.bob(0.035, 3)]),
    [prop(height) for prop in kit.flat(props)],
  ]);

{
  local land = self,
  layer: layer,
  order: order.props,
  nature: nature,
  landmarks: landmarks,

  island: isle(20),
  subIsland: isle(12),

  plant(id, x, up=1, size=1): function(height)
    nature.object(id, stand(x, up, height), order.props, layer, scale=size, components=if id != 'rock' then anim.idle.sway(2)),
  // The same plant at several places, each a little different.
  row(id, xs, up=1): [land.plant(id, x, up, kit.random(3).range(x, 0.8, 1.1)) for x in xs],
  // `parts` gives components and `extras` children to the landmark's groups, by id.
  built(id, x, up=1, size=1, parts={}, extras={}): function(height)
    local overrides = { [part]: { components: parts[part], children: std.get(extras, part, []) } for part in std.objectFields(parts) };
    landmarks.rig(id, overrides, stand(x, up, height), order.props, layer) { scale: size },
  // Rises from behind the land.
  behind(id, x, size, children=[]): function(height) nature.object(id, [x, 0.2], order.behind, layer, scale=size, children=children),
}
