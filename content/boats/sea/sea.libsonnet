// All of the ride's world but its ports and islands. The scene's camera is "Main Camera".
local layout = import 'layout.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local render = import 'lib/render.libsonnet';
local water = import 'lib/water.libsonnet';

local follows(x=true, y=true) = { type: 'Game.Reusable.LinkPos.LinkPosition', target: '/Main Camera', x: x, y: y };

{
  layout: layout,
  cameraComponents: [],
  cameraChildren: [],
  boat(spec):: { components: [], children: [], fields: {} },
  objects: [
    kit.object('Sky', [render.sky([64, 40]), follows(y=false)], position=[0, 20]),
    kit.object('Horizon', follows(y=false), position=[0, layout.horizon], children=[
      kit.object('Far sea', render.box([64, 3], material=render.gradient('#35b6e8', '#8fdcf7'), sortingLayer='Far'), position=[0, -1.5]),
    ]),
    water.sea(layout.left, layout.right, layout.waterLine - layout.bottom, orders=[layout.backWater, layout.frontWater])
    + { position: [0, layout.waterLine] },
    kit.object('Sand', tag='Sand', position=[0, layout.sand], components=[
      render.ground([[layout.left, 0], [layout.right, 0]], color='#ffe2a0', order=layout.frontSand),
      physics.chain(),
    ], children=kit.times(17, function(i) kit.object('IslandSpawn', { type: 'IslandSpawn' }, position=[80 + 50 * i, 0]))),
  ],
}
