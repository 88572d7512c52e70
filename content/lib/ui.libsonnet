// Canvases and what goes on them. docs/ui.md has an example.
//
// A canvas is at least 1440 by 1080 units, so a child's target measures 130 or more. Every function that makes an
// object takes its name and then its `place`, which is what `at`, `fill` or `band` gives.
// Wherever a sprite is asked for, a bare name such as 'panel' is that of one in common/ui.svg.

local kit = import 'lib/kit.libsonnet';
local sounds = import 'lib/sound.libsonnet';

local given(value) = !std.primitiveEquals(std.type(value), 'null');
local pair(value) = if std.isArray(value) then value else [value, value];
local sprite(name) = if !given(name) || std.length(std.splitLimit(name, '#', 1)) > 1 then name else 'common/ui#' + name;

local anchors = {
  topLeft: [0, 1],
  top: [0.5, 1],
  topRight: [1, 1],
  left: [0, 0.5],
  center: [0.5, 0.5],
  right: [1, 0.5],
  bottomLeft: [0, 0],
  bottom: [0.5, 0],
  bottomRight: [1, 0],
};
local point(anchor) = if std.isString(anchor) then anchors[anchor] else anchor;

local place(min, max, pivot, position, size) =
  { type: 'RectTransform', anchorMin: min, anchorMax: max, pivot: pivot, anchoredPosition: position, sizeDelta: size };
local at(position=[0, 0], size=100, anchor='center', pivot='center') =
  place(point(anchor), point(anchor), point(pivot), position, pair(size));
local fill(margin=0) =
  local m = if std.isArray(margin) && std.length(margin) > 2 then margin else pair(margin) + pair(margin);
  place([0, 0], [1, 1], [0.5, 0.5], [(m[0] - m[2]) / 2, (m[1] - m[3]) / 2], [-m[0] - m[2], -m[1] - m[3]]);
local band(height=0, edge='top', offset=0, margin=0) =
  local y = point(edge)[1];
  place([0, y], [1, y], [0.5, y], [0, if y > 0.5 then -offset else offset], [-2 * margin, height]);

local box(name, place=fill(), components=[], children=[], active=true) =
  kit.object(name, [place, components], children, active=active);

local picture(name=null, color=null, fit='Simple', tappable=false) =
  { type: 'UiImage', sprite: sprite(name), color: color, fit: fit, tappable: tappable };
local touchArea = picture(color=[1, 1, 1, 0], tappable=true);

local image(name, place, sprite, color=null, components=[], children=[], active=true) =
  box(name, place, [picture(sprite, color) + { preserveAspect: true }, components], children, active);
local panel(name, place, sprite='panel', color=null, components=[], children=[], active=true, borderScale=1, tappable=true) =
  box(name, place, [picture(sprite, color, 'Sliced', tappable) + { borderScale: borderScale }, components], children, active);

local text(name, place, term=null, text='', size=48, color=kit.palette.ink, align='MiddleCenter', style={}, components=[], type='Text') =
  box(name, place, [
    {
      type: type,
      text: text,
      color: color,
      tappable: !std.primitiveEquals(type, 'Text'),
      style: { size: size, alignment: align, bestFit: true, minSize: size / 2 } + style,
    },
    if given(term) then { type: 'LocalizedText', term: term },
    components,
  ]);

local control(type, sound, fields) = [
  if given(sound) then sounds.source(sound),
  { type: type, [if given(sound) then 'onPress']: kit.bind('.:AudioSource', 'Play') } + fields,
];
local button(onClick=[], sound='tap', fields={}) = control('Button', sound, { onClick: onClick } + fields);
// The cars game's buttons darken their picture and icon while a finger is on them (Roadvale.ButtonColor).
local tinted = {
  button: { onPress+: kit.bind('.', 'heightlightedColor'), onRelease: kit.bind('.', 'RestoreColor') },
  colors: { type: 'Roadvale.ButtonColor', coloredItems: [{ image: '.' }, { image: 'Icon' }] },
};

local line(axis, spacing, padding, align, stretch) =
  { type: 'LineLayout', axis: axis, spacing: spacing, padding: pair(padding), alignment: align, stretch: stretch };
local fit(width=false, height=false) = { type: 'SizeFitter', width: width, height: height };

{
  sprite:: sprite,
  // Lets the back key do what the button it sits on does: the way out of a ride, a garage or a selection scene.
  backKey:: { type: 'OrvelCore.UI.BackKeyButton' },

  // Places. A size is a number or [width, height]; an anchor or pivot is a name above or [x, y] in fractions.
  at:: at,  // a box of that size, with its pivot at `position` from an anchor in the parent
  fill:: fill,  // the parent less a margin: one number, [x, y] or [left, bottom, right, top]
  band:: band,  // as wide as the parent, `offset` from its 'top', 'center' or 'bottom'
  // A square in a corner of the screen, as the home and go buttons have it.
  corner(anchor, size=180, margin=30)::
    local p = point(anchor), inset = margin + size / 2;
    at([(1 - 2 * p[0]) * inset, (1 - 2 * p[1]) * inset], size, anchor),

  // Components.
  picture:: picture,
  touchArea:: touchArea,  // invisible, but takes fingers
  button:: button,  // its object, or one under it, needs something tappable
  group(alpha=1, blocksTouches=true):: { type: 'CanvasGroup', alpha: alpha, blocksTouches: blocksTouches },
  mask(useGraphic=false, showGraphic=true):: { type: 'UiMask', useGraphic: useGraphic, showGraphic: showGraphic },
  row(spacing=0, padding=0, align='MiddleCenter', stretch=false):: line('Horizontal', spacing, padding, align, stretch),
  column(spacing=0, padding=0, align='UpperCenter', stretch=false):: line('Vertical', spacing, padding, align, stretch),
  fit:: fit,  // sizes the box to its text, row or column

  // Objects.
  // 'Overlay' is over everything; 'Camera' sorts among the sprites, so rigs and particles can be put on it.
  canvas(name='Canvas', children=[], components=[], space='Overlay', order=0, sortingLayer='UI', fields={})::
    box(name, at(size=[1440, 1080]), [{ type: 'Canvas', space: space, sortingLayer: sortingLayer, sortingOrder: order } + fields, components], children),
  // `size` in canvas units, a hundred to the world unit.
  worldCanvas(name, size, position=[0, 0], children=[], components=[], order=0, sortingLayer='Default')::
    box(name, at(position, size), [{ type: 'Canvas', space: 'World', sortingLayer: sortingLayer, sortingOrder: order }, components], children) + { scale: 0.01 },
  box:: box,
  image:: image,  // keeps the sprite's shape
  panel:: panel,  // sliced
  // Shows a term, or else a fixed text. It shrinks, down to half its size, rather than overflow.
  text:: text,
  // As high as its text needs: for columns and scroll views.
  paragraph(name, place=band(), term=null, content='', size=40, color=kit.palette.ink, align='UpperLeft', components=[])::
    text(name, place, term, content, size, color, align, { bestFit: false }, [fit(height=true), components]),

  // A round button; `icon` and `color` complete the sprite names 'icon_' and 'button_'.
  iconButton(name, place, icon, color='orange', onClick=[], sound='tap', components=[], children=[], active=true, tint=false)::
    box(name, place, [
      picture('button_' + color, tappable=true),
      button(onClick, sound, if tint then tinted.button else {}),
      if tint then tinted.colors,
      components,
    ], [
      image('Icon', { type: 'RectTransform', anchorMin: [0.19, 0.205], anchorMax: [0.81, 0.825], sizeDelta: [0, 0] }, 'icon_' + icon),
      children,
    ], active),
  // A pill with words on it, for parents; 120 high suits it.
  textButton(name, place, term=null, color='green', onClick=[], icon=null, label='', size=48, sound='tap', components=[], children=[], active=true)::
    panel(name, place, 'pill_' + color, null, [button(onClick, sound), components], [
      if given(icon) then image('Icon', at([74, 5], 68, 'left'), 'icon_' + icon),
      text('Label', fill([if given(icon) then 116 else 40, 24, 40, 14]), term, label, size, kit.palette.white),
      children,
    ], active),
  checkbox(name, place, isOn=false, onValueChanged=[], components=[])::
    box(name, place, [
      picture('checkbox', tappable=true),
      control('Toggle', 'tap', { isOn: isOn, onLook: 'Tick', onValueChanged: onValueChanged }),
      components,
    ], [image('Tick', fill(), 'checkbox_tick')]),
  // `contentType` is 'Standard', 'Email' or 'Password'; 96 high suits it.
  inputField(name, place, placeholderTerm=null, contentType='Standard', margin=[34, 12], fields={}, components=[], children=[])::
    panel(name, place, 'field', null, [
      { type: 'InputField', contentType: contentType, label: 'Text', placeholder: 'Placeholder', focusLook: 'Focus', pressedScale: 1 } + fields,
      components,
    ], [
      panel('Focus', fill(), 'field_focused', active=false),
      text('Placeholder', fill(margin), placeholderTerm, size=42, color=kit.alpha(kit.palette.ink, 0.4), align='MiddleLeft'),
      text('Text', fill(margin), size=42, align='MiddleLeft'),
      children,
    ]),
  // Its 'Content' is a column (or a row) of the items, as long as they need.
  scrollView(name, place, items, vertical=true, spacing=0, padding=0, fields={}, components=[])::
    box(name, place, [
      touchArea,
      { type: 'UiMask' },
      { type: 'ScrollView', content: 'Content', vertical: vertical, horizontal: !vertical } + fields,
      components,
    ], [
      if vertical then box('Content', band(), [line('Vertical', spacing, padding, 'UpperCenter', true), fit(height=true)], items)
      else box('Content', { type: 'RectTransform', anchorMin: [0, 0], anchorMax: [0, 1], pivot: [0, 0.5], sizeDelta: [0, 0] }, [
        line('Horizontal', spacing, padding, 'MiddleLeft', false),
        fit(width=true),
      ], items),
    ]),
}
