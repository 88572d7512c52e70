// The open water behind the runway: a sea in four colours, from the shore to the horizon, and stretches of it 100
// wide with what floats there, before what lies far off. An island may give its own `sea` in its manifest, and in it
// its own far view (`far`); the airfield's is for what it does not give.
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

  // A stretch of open water, 100 wide, with what floats there. Its far view and its glints are the sea's.
  stretch(name, seed, vessels):: { name: name, seed: seed, vessels: vessels },

  // What lies far off at the horizon and the light on the waves: `hills` are skylines of `sheet`, which the stretches
  // show in turn, the even ones mirrored; `parts` gives components to the groups inside any of them; `glint` is a glint.
  far(sheet, hills, glint, parts={}):: { sheet: sheet, hills: hills, glint: glint, parts: parts },
  local inside(sheet, id, root) = id == root || (sheet.part(id).parent != null && inside(sheet, sheet.part(id).parent, root)),

  // The waves lie at many depths, which makes the flat sea read as a floor.
  local lay(stretch, far) =
    local random = kit.random(stretch.seed), size = random.range(51, 6, 8);
    local wave(i) =
      local z = 4 + 2.2 * i;
      far.sheet.object(far.glint, [random.range(i, -50, 50), -8.5 + z * 0.085, z], 2, 'Far', scale=1.1 + z / 26, components=anim.idle.drift(0.7, 5));
    local hills = kit.cycle(far.hills, stretch.seed);
    kit.object(stretch.name, children=[
      far.sheet.rig(hills, { [id]: far.parts[id] for id in std.objectFields(far.parts) if inside(far.sheet, id, hills) }, [random.range(50, -15, 15), horizon.y - 0.2, horizon.z + 1], 0, 'Far') {
        scale: [if stretch.seed % 2 == 0 then -size else size, size, 1],
      },
      kit.times(28, wave),
      stretch.vessels,
    ]),

  // The airfield's: a regatta, and a whale that spouts.
  airfield: {
    far: sea.far(land.nature, ['farHills'], 'glint'),
    colors: ['#2a9fdd', '#2fa8e2', '#45bdee', '#8fdcf5'],
    stretches: [
      sea.stretch('Regatta', 1, [sea.afloat(land.landmarks, 'sailboat', -30, 24, 2.2), sea.afloat(land.landmarks, 'sailboat', -22, 29, 1.7), sea.afloat(land.landmarks, 'tug', 25, 20, 2)]),
      sea.stretch('Whales', 2, [sea.afloat(land.landmarks, 'whale', -20, 22, 2.3, { spout: { components: anim.idle.breathe(0.3, 1.3) } }), sea.afloat(land.landmarks, 'sailboat', 30, 26, 2)]),
    ],
  },

  // The sea itself, which follows the camera, and the stretches, which pass by one after another.
  waters(look)::
    local far = std.get(look, 'far', sea.airfield.far);
    [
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
      }, children=kit.object('Stretches', active=false, children=[lay(each, far) for each in look.stretches])),
    ],
}
