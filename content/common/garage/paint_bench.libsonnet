// The paint department's tools and swatches, in canvas units, and the foam of its sponge.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';
local art = kit.sheet(import 'tools.sheet');
local marks = kit.sheet(import 'marks.sheet');

local palette = kit.palette;
local shadow = kit.alpha(palette.ink, 0.28);
local own(id) = '@common/garage/particles/' + id;

// `id` names the drawing, and the mark unless one is given. What else is left out is the mode's default.
local tools = [
  { name: 'Pencil', id: 'pencil', mode: 'Pencil', mark: null, tap: 'knock_wood' },
  { name: 'Paintbrush', id: 'brush', mode: 'Brush', tap: 'plop' },
  { name: 'SprayCan', id: 'spray', mode: 'Spray', tap: 'spray_shake' },
  { name: 'RainbowBrush', id: 'rainbow', mode: 'Rainbow', mark: 'brush', tap: 'chime', loop: 'rainbow', particles: own('rainbow') },
  { name: 'StarWand', id: 'wand', mode: 'Scatter', tap: 'twinkle', loop: 'glitter', particles: own('wand') },
  { name: 'HeartShaker', id: 'shaker', mode: 'ScatterPro', tap: 'rustle', loop: 'crayon' },
  { name: 'CheckRoller', id: 'roller', mode: 'Rail', tap: 'knock_rubber', loop: 'roller' },
  { name: 'GlitterTube', id: 'glitter', mode: 'Sand', tap: 'sparkle', loop: 'glitter', particles: own('glitter') },
  { name: 'FlowerWheel', id: 'meadow', mode: 'Pattern', tap: 'ratchet', loop: 'marker', particles: own('meadow') },
  { name: 'PawStamp', id: 'stamp', mode: 'Paster', tap: 'stamp' },
];
local colors = [
  ['Red', palette.red], ['Orange', palette.orange], ['Yellow', palette.yellow], ['Green', palette.green],
  ['Blue', palette.blue], ['Navy', '#3f63d8'], ['Violet', palette.violet], ['Pink', palette.pink], ['White', palette.white],
  ['Ink', palette.ink],
];
local firstTool = 'Paintbrush', firstColor = 'Pink';

local get(tool, field, default=null) = if field in tool then tool[field] else default;
local layer(id, name=id, color=null, children=[], scale=null) =
  if art.has(id) then art.object(id, name=name, order=10, sortingLayer='UI', color=color, children=children, scale=scale);

// Chosen as the finger comes down: a small child's finger seldom lifts where it landed.
local choice(name, size, action, tap, components, picture, backing=[]) = ui.box(name, ui.at(size=size), [
  ui.touchArea,
  if tap != null then sound.source(tap),
  {
    type: 'Button',
    onPress: action + kit.bind('.', 'SetTrigger', 'Tap') + (if tap != null then kit.bind('.:AudioSource', 'Play') else []),
  },
  anim.use('common/garage/choice_animator'),
  components,
], [backing, kit.object('Picture', anim.idle.sway(1.5, 3), picture)]);

local toolPicture(id) = layer(id + '_halo', 'Halo', shadow, [layer(id + part) for part in ['_paint', '_marks', '_body']], 100);
local report(name) = kit.bind('Tools', 'SendEvent', name);
local toolSize = [130, 200];
// A soft tile behind each tool shows the whole of its target, which a thin pencil alone would not: 12% of the
// screen's height across at any shape.
local tile = kit.object('Tile', kit.renderer(art.sprite('card'), 2, 'UI', kit.alpha(palette.white, 0.3)), scale=[126 / 2.32, 192 / 2.32]);

local toolButton(tool) =
  local mark = get(tool, 'mark', tool.id);
  choice(tool.name, toolSize, kit.bind('.', 'UseBrush') + report(tool.name), tool.tap, {
    type: 'Kivo.Common.Painting.Brush',
    _drawMode: tool.mode,
    _brush: if mark != null then marks.sprite(mark),
    _particlesPrefab: get(tool, 'particles'),
    _audioClip: sound.clip(get(tool, 'loop')),
    _selection: 'Halo',
    _initialPosNotBrushTool: [0, 0],
    _onRotationPosNotBrushTool: [0, 18],
    _deactive: shadow,
  }, toolPicture(tool.id), tile);

local sponge = choice('Sponge', toolSize, kit.bind('.', 'UseSponge') + report('Sponge'), 'bubbles', {
  type: 'Kivo.Common.Painting.Sponge',
  _selection: 'Halo',
  _tool: 'sponge_body',
  _deactive: shadow,
  _audioClip: sound.clip('sponge'),
  _foamSponge: 'Foam/Rubbing',
  _foamOne: 'Foam/Lather',
  _foamTwo: 'Foam/Bubbles',
}, toolPicture('sponge'), tile);

// Ten pots, each as wide as 13% of the screen's height, fill the bench's 1440 units at 4:3 with a little room between.
local swatch(color) = choice(color[0], [140, 150], kit.bind('.', 'OnClick'), null, [
  sound.sound('paint_dip'),
  {
    type: 'Kivo.Common.Painting.ColorPickElement',
    _isFirstSelectedColor: color[0] == firstColor,
    selection: 'Halo',
    colorPick: 'pot_paint',
    paintElements: 'Tools',
  },
], layer('pot_halo', 'Halo', kit.alpha(palette.ink, 0), [layer('pot'), layer('pot_paint', color=color[1]), layer('pot_shine')], 120));

local tinted = {
  type: 'Kivo.Common.Painting.PaintElements',
  objetcs: [
    { coloringObject: tool.id + '_paint', pattern: if art.has(tool.id + '_marks') then tool.id + '_marks' }
    for tool in tools
    if art.has(tool.id + '_paint')
  ],
};

local row(name, y, height, items, components=[]) = ui.box(name, ui.at([0, y], [1440, height], 'bottom'), [
  ui.row(),
  { type: 'Kivo.Common.Painting.GarageListSpacing', tall: 0, middle: 14, wide: 50 },
  components,
], items);

local suds = { sortingLayer: 'Effects', sprites: [art.sprite('foam')], startRotation: [-40, 40], spin: [-25, 25], playOnEnable: false };
local swell = [[0, 0.1], [0.1, 1], [0.82, 1.1], [1, 0]];

{
  firstTool: firstTool,
  rows: [
    row('Tools', 254, toolSize[1], std.map(toolButton, tools) + [sponge], [tinted, analytics.paintTools]),
    row('Swatches', 78, 150, std.map(swatch, colors)),
  ],

  // The lather comes all at once and outlasts the sponge's delay, so it hides the change even if the finger lifts.
  foam: kit.object('Foam', children=[
    particles.system('Rubbing', particles.stream(26) + suds + {
      radius: 0.45, startLifetime: [0.8, 1.3], startSpeed: [0, 0.5], velocityY: -0.15, startSize: [0.55, 1.1], sizeOverLife: swell,
    }, [particles.bubbles('Rising', particles.stream(9) + { sortingLayer: 'Effects', playOnEnable: false })]),
    particles.system('Lather', particles.burst(130) + suds + {
      startLifetime: [1.85, 2.4], startSpeed: [0, 0.12], velocityY: -0.06, startSize: [0.9, 1.6], sizeOverLife: swell,
    }),
    particles.bubbles('Bubbles', particles.stream(22) + {
      sortingLayer: 'Effects', sortingOrder: 21, playOnEnable: false, bursts: [{ count: 16 }], startSize: [0.3, 0.9],
    }),
  ]),
}
