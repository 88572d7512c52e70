// What every document is built from. docs/content.md has a worked example.
//
// A list of objects, components or actions may hold nulls and further lists: `if` needs no `else`, and a function may
// return several things. Nearly all of the standard library is itself slow Jsonnet (`==` and `%` too), so the code
// here keeps to its few built-in functions.

local is(type, value) = std.primitiveEquals(std.type(value), type);
local given(value) = !std.primitiveEquals(std.type(value), 'null');
local has(object, field) = std.objectHasEx(object, field, true);
local get(object, field, default) = if std.objectHasEx(object, field, true) then object[field] else default;
local flat(value) =
  if is('array', value) then std.join([], std.makeArray(std.length(value), function(i) flat(value[i])))
  else if given(value) then [value]
  else [];
local fraction(x) = x - std.floor(x);
local radians(degrees) = degrees * 0.017453292519943295;

local object(name, components=[], children=[], position=null, rotation=null, scale=null, tag=null, layer=null, active=true) =
  local flatComponents = flat(components), flatChildren = flat(children);
  {
    name: name,
    components: flatComponents,
    children: flatChildren,
    [if given(position) then 'position']: position,
    [if given(rotation) then 'rotation']: rotation,
    [if given(scale) then 'scale']: scale,
    [if given(tag) then 'tag']: tag,
    [if given(layer) then 'layer']: layer,
    [if !active then 'active']: false,
  };

local document(kind, address, labels) = {
  kind: kind,
  [if given(address) then 'address']: address,
  [if given(labels) then 'labels']: labels,
};

local renderer(sprite, order=null, sortingLayer=null, color=null, flipX=false) = {
  type: 'SpriteRenderer',
  sprite: sprite,
  [if given(order) then 'sortingOrder']: order,
  [if given(sortingLayer) then 'sortingLayer']: sortingLayer,
  [if given(color) then 'color']: color,
  [if flipX then 'flipX']: true,
};

local action(target, name, argument=null) = { target: target, action: name, [if given(argument) then 'argument']: argument };

local sheet(layout) =
  local parts = layout.parts;
  local part(id) = if has(parts, id) then parts[id] else error layout.address + ' has no group #' + id;
  local spriteOf(id) =
    local sprite = part(id).sprite;
    if given(sprite) then sprite else error layout.address + '#' + id + ' is a marker: it has no picture';
  local within(id, root) = given(id) && (std.primitiveEquals(id, root) || within(part(id).parent, root));

  // What a rig's overrides may say that is not simply a field of the object.
  local rigFields = { components: 0, children: 0, renderer: 0, order: 0, sortingLayer: 0, omit: 0 };
  local rigPart(id, overrides, position, outerOrder, outerLayer) =
    local group = part(id), own = get(overrides, id, {});
    local order = get(own, 'order', outerOrder), sortingLayer = get(own, 'sortingLayer', outerLayer);
    local look = get(own, 'renderer', {});
    local picture = if given(group.sprite) && given(look) then [renderer(group.sprite, order, sortingLayer) + look] else [];
    local inner = [
      rigPart(child, overrides, parts[child].position, order, sortingLayer)
      for child in group.children
      if !get(get(overrides, child, {}), 'omit', false)
    ];
    local plain = { name: id, position: position, components: picture, children: inner, [if group.hidden then 'active']: false };
    if !has(overrides, id) then plain
    else plain + { [field]: own[field] for field in std.objectFieldsEx(own, false) if !has(rigFields, field) } + {
      components: picture + flat(get(own, 'components', [])),
      children: inner + flat(get(own, 'children', [])),
    };

  {
    address: layout.address,
    roots: layout.roots,  // the ids of the outermost groups
    has(id):: has(parts, id),
    part(id):: part(id),  // all that the sheet knows of a group
    sprite(id):: spriteOf(id),  // the address
    size(id):: part(id).size,
    bounds(id):: part(id).bounds,  // [left, bottom, width, height] from the pivot
    centre(id):: local box = part(id).bounds; [box[0] + box[2] / 2, box[1] + box[3] / 2],  // from the pivot
    // What a group and all the groups inside it draw, as `bounds` gives it, with every part in its drawn place.
    extent(id)::
      local corners(each) =
        local group = part(each), box = group.bounds, place = group.place;
        (if given(group.sprite) then [[place[0] + box[0], place[1] + box[1], place[0] + box[0] + box[2], place[1] + box[1] + box[3]]] else [])
        + std.flatMap(corners, group.children);
      local all = corners(id), origin = part(id).place;
      local low(i) = std.foldl(function(a, b) if b < a then b else a, [each[i] for each in all], all[0][i]);
      local high(i) = std.foldl(function(a, b) if b > a then b else a, [each[i] for each in all], all[0][i]);
      [low(0) - origin[0], low(1) - origin[1], high(2) - low(0), high(3) - low(1)],
    // What a group and the shown groups inside it draw, one polygon a picture, from the group's pivot: the outline of
    // those that record one, the box of the others. Where the box of the whole would be one rectangle, this leaves the
    // gaps between the pictures open, as a roll cage shows what stands behind it. The groups in `omit` are left out.
    shape(id, omit=[])::
      local origin = part(id).place;
      local of(each) =
        local group = part(each), box = group.bounds, place = group.place;
        local corners = [[box[0], box[1]], [box[0] + box[2], box[1]], [box[0] + box[2], box[1] + box[3]], [box[0], box[1] + box[3]]];
        local points = if std.length(std.get(group, 'outline', [])) > 2 then group.outline else corners;
        if group.hidden || std.member(omit, each) then []
        else (if given(group.sprite) then [[[place[0] - origin[0] + p[0], place[1] - origin[1] + p[1]] for p in points]] else [])
             + std.flatMap(of, group.children);
      of(id),
    outline(id)::
      local points = part(id).outline;
      if std.length(points) > 0 then points else error layout.address + '#' + id + ' needs data-outline="true"',
    // Where a group's pivot is, from the drawing's origin or from another group's pivot.
    place(id, from=null)::
      local place = part(id).place, origin = if given(from) then part(from).place else [0, 0];
      [place[0] - origin[0], place[1] - origin[1]],

    renderer(id, order=null, sortingLayer=null, color=null, flipX=false)::
      renderer(spriteOf(id), order, sortingLayer, color, flipX),

    // One sprite as an object, without the groups inside it.
    object(id, position=null, order=null, sortingLayer=null, color=null, flipX=false, rotation=null, scale=null, name=id, components=[], children=[])::
      object(name, [renderer(spriteOf(id), order, sortingLayer, color, flipX), components], children, position, rotation, scale),

    // A group and all the groups inside it, as objects named by their ids. They share one sorting order and so draw in
    // the order of the tree, which is the sheet's: two rigs never interleave. `overrides` holds, by id:
    //   components, children   added after the part's own; so a child is drawn just above the part
    //   renderer               fields for its SpriteRenderer, or null for none
    //   order, sortingLayer    for the part and all inside it
    //   omit: true             leaves it out
    //   any other field of an object: name, tag, layer, active, position, rotation, scale
    rig(id, overrides={}, position=[0, 0], order=null, sortingLayer=null)::
      local strays = [name for name in std.objectFieldsEx(overrides, false) if !within(name, id)];
      if std.length(strays) > 0 then error layout.address + '#' + strays[0] + ' is not inside #' + id
      else rigPart(id, overrides, position, order, sortingLayer),
  };

// Draw number `n` of a seed is always the same, and unrelated to its neighbours.
local random(seed) =
  local value(n) = fraction(std.sin(n * 12.9898 + seed * 78.233 + 1) * 43758.5453);
  {
    value(n):: value(n),  // from 0 up to 1
    range(n, low, high):: low + (high - low) * value(n),
    int(n, low, high):: low + std.floor((high - low + 1) * value(n)),  // both ends included
    chance(n, probability):: value(n) < probability,
    pick(n, list):: list[std.floor(std.length(list) * value(n))],
  };

local rgba(color) =
  local digit(i) = local code = std.codepoint(color[i]); if code <= 57 then code - 48 else (code | 32) - 87;
  local channel(i) = if 2 * i + 2 < std.length(color) then (16 * digit(2 * i + 1) + digit(2 * i + 2)) / 255 else 1;
  if is('string', color) then std.makeArray(4, channel) else color;
local lerp(a, b, t) =
  if is('array', a) then std.makeArray(std.length(a), function(i) a[i] + (b[i] - a[i]) * t) else a + (b - a) * t;

{
  // Documents.
  scene(objects, address=null, overlay=false, buildIndex=null, labels=null):: document('scene', address, labels) + {
    objects: flat(objects),
    [if overlay then 'overlay']: true,
    [if given(buildIndex) then 'buildIndex']: buildIndex,
  },
  template(root, address=null, labels=null):: document('template', address, labels) + { root: root },
  asset(type, fields={}, address=null, labels=null):: document('asset', address, labels) + { type: type } + fields,

  // Objects.
  object:: object,
  component(type, fields={}):: { type: type } + fields,
  renderer:: renderer,
  // An object made elsewhere, with more in it.
  extend(base, components=[], children=[])::
    base + { components: get(base, 'components', []) + flat(components), children: get(base, 'children', []) + flat(children) },
  sheet:: sheet,  // of `import 'props.sheet'`, the layout of props.svg

  // Each of these is a whole ActionEvent; `+` joins them.
  bind(target, name, argument=null):: [action(target, name, argument)],
  setActive(target, active=true):: [action(target, 'SetActive', active)],
  setEnabled(target, enabled=true):: [action(target, 'SetEnabled', enabled)],

  // Colours.
  palette: {
    red: '#ee4548',
    orange: '#ff9f2e',
    yellow: '#ffd23f',
    green: '#4fbf6b',
    blue: '#35b6e8',
    violet: '#8a5cd6',
    pink: '#ff8fc0',
    cream: '#fff6dc',
    white: '#ffffff',
    ink: '#3a2e5c',  // the darkest there is
    sky: '#4db8f5',
    horizon: '#d4f3ff',
  },
  alpha(color, alpha):: local c = rgba(color); [c[0], c[1], c[2], alpha],
  mix(a, b, t):: lerp(rgba(a), rgba(b), t),

  // Vectors, as [x, y]. Angles are degrees, anticlockwise.
  add(a, b):: [a[0] + b[0], a[1] + b[1]],
  sub(a, b):: [a[0] - b[0], a[1] - b[1]],
  mul(a, factor):: [a[0] * factor, a[1] * factor],
  length(a):: std.sqrt(a[0] * a[0] + a[1] * a[1]),
  polar(degrees, radius=1):: [radius * std.cos(radians(degrees)), radius * std.sin(radians(degrees))],
  rotate(a, degrees)::
    local c = std.cos(radians(degrees)), s = std.sin(radians(degrees));
    [a[0] * c - a[1] * s, a[0] * s + a[1] * c],
  angle(a)::
    if a[0] > 0 then std.atan(a[1] / a[0]) / radians(1)
    else if a[0] < 0 then std.atan(a[1] / a[0]) / radians(1) + (if a[1] < 0 then -180 else 180)
    else 90 * std.sign(a[1]),
  lerp:: lerp,  // of numbers or of vectors

  // Lists.
  flat:: flat,
  times(count, make):: std.makeArray(count, make),  // [make(0), make(1), ...]
  cycle(list, i):: list[i - std.length(list) * std.floor(i / std.length(list))],
  random:: random,
}
