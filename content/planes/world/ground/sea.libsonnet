// The open water behind the runway: a sea in four colours, from the shore to the horizon, and stretches of it 100
// wide with what floats there. An island may give its own `sea` in its manifest; the airfield's is for the others.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local render = import 'lib/render.libsonnet';
local land = import 'land.libsonnet';

local camera = '/Main Camera';
local horizon = { y: -1.5, z: 68 };

{
  local sea = self,
  horizon: horizon,

  // Something at rest on the water, from a rig of `sheet`, rocking and bobbing. `parts` gives components to its groups.
  afloat(sheet, id, x, z, size, parts={}, sway=3)::
    sheet.rig(id, { [id]: { components: [anim.idle.sway(sway, 2.6), anim.idle.bob(0.1, 2.1)] } } + parts, [x, -8.5 + z * 0.085, z], 0, 'Middle_1') { scale: size },

  // Something that stands in the water, a rock or a pile, and does not rock.
  standing(sheet, id, x, z, size, parts={})::
    sheet.rig(id, parts, [x, -8.5 + z * 0.085, z], 0, 'Middle_1') { scale: size },

  // A stretch of open water, 100 wide. Its waves lie at many depths, which makes the flat sea read as a floor.
  stretch(name, seed, vessels)::
    local random = kit.random(seed);
    local wave(i) =
      local z = 4 + 2.2 * i;
      land.nature.object('glint', [random.range(i, -50, 50), -8.5 + z * 0.085, z], 2, 'Far', scale=1.1 + z / 26, components=anim.idle.drift(0.7, 5));
    kit.object(name, children=[
      land.nature.object('farHills', [random.range(50, -15, 15), horizon.y - 0.2, horizon.z + 1], 0, 'Far', flipX=seed > 1, scale=random.range(51, 6, 8)),
      kit.times(28, wave),
      vessels,
    ]),

  // The airfield's: a regatta, and a whale that spouts.
  airfield: {
    colors: ['#2a9fdd', '#2fa8e2', '#45bdee', '#8fdcf5'],
    stretches: [
      sea.stretch('Regatta', 1, [sea.afloat(land.landmarks, 'sailboat', -30, 24, 2.2), sea.afloat(land.landmarks, 'sailboat', -22, 29, 1.7), sea.afloat(land.landmarks, 'tug', 25, 20, 2)]),
      sea.stretch('Whales', 2, [sea.afloat(land.landmarks, 'whale', -20, 22, 2.3, { spout: { components: anim.idle.breathe(0.3, 1.3) } }), sea.afloat(land.landmarks, 'sailboat', 30, 26, 2)]),
    ],
  },

  // The sea itself, which follows the camera, and the stretches, which pass by one after another.
  waters(look):: [
    kit.object('Sea', position=[0, horizon.y - 35, horizon.z], components=[
      render.box([300, 70], material=render.fourGradient(look.colors[0], look.colors[1], look.colors[2], look.colors[3]), order=1, sortingLayer='Far'),
      { type: 'Kivo.Planes.Blocks.FollowCamera', CameraTransform: camera },
    ]),
    kit.object('OpenWater', {
      type: 'Kivo.Planes.Blocks.BlockManager',
      mCamera: camera,
      mContainer: '.',
      mBlockWidth: 100,
      _prefabs: ['Stretches/' + each.name for each in look.stretches],
    }, children=kit.object('Stretches', active=false, children=look.stretches)),
  ],
}
