// A caterpillar belt round a car's wheels: a tread line through points that go half round the rear wheel, under the
// middle ones and half round the front one, closed on top; a plate behind the wheels; and what keeps it right on the
// road and in the garage (docs/cars.md, "A tracked car").
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'belts.sheet');

local width = 0.34;  // of the tread, in units
local tile = 0.45;   // units of belt that one link covers
local order = { plate: 2, tread: 4 };  // behind and in front of the wheels, at 3
local arc = { Rear: [90, 135, 180, 225, 270], Front: [270, 315, 0, 45, 90] };

local pointName(axle, i) = std.strReplace(axle.name, 'Wheel', '') + i;

function(axles, tread='tread_steel', plate='#5d5585')
  local sorted = std.sort(axles, function(axle) axle.position[0]);
  local rear = sorted[0], front = sorted[std.length(sorted) - 1];
  local middles = sorted[1:std.length(sorted) - 1];
  // The tread covers the tyre, so that its outside is where the wheel meets the road.
  local radius(axle) = 1.25 * axle.scale - width / 2;
  local around(axle, angles) = [
    { name: pointName(axle, i), position: kit.add(axle.position, kit.polar(angles[i], radius(axle))) }
    for i in std.range(0, std.length(angles) - 1)
  ];
  local sides = { [rear.name]: around(rear, arc.Rear), [front.name]: around(front, arc.Front) }
                + { [axle.name]: around(axle, [270]) for axle in middles };
  local line = sides[rear.name] + std.flattenArrays([sides[axle.name] for axle in middles]) + sides[front.name];
  local top = kit.lerp(line[0].position, line[std.length(line) - 1].position, 0.5);
  local points = [{ name: 'Start', position: top }] + line + [{ name: 'End', position: top }];
  local material = { sprite: art.sprite(tread) };
  local treadLine(at) = {
    type: 'LineRenderer',
    points: [p.position for p in points],
    width: width,
    tileLength: tile,
    roundCaps: true,
    material: material,
    sortingOrder: order.tread,
  };
  local plateWidth = 1.25 * rear.scale * 1.3;
  // The plate hangs between the end axles and rides their springs with them, so that it never shows below the tread
  // when the body sinks onto its wheels in a dip.
  local plateEnds = { [rear.name]: 'PlateRear', [front.name]: 'PlateFront' };
  {
    // The belted axles, each with what its wheel carries.
    wheelParts(axle):: [{
      type: 'Roadvale.Track.FixPositions',
      isLocal: true,
      _fixedObjects: ['Belt/' + point.name for point in sides[axle.name]]
                     + (if std.objectHas(plateEnds, axle.name) then ['Belt/' + plateEnds[axle.name]] else []),
    }],
    // On the car's root.
    components(jointIndexes):: [{
      type: 'Roadvale.Track.MoveTrack',
      tracks: ['Belt/Tread'],
      trackMaterial: material,
      wheels: ['.:WheelJoint:%d' % i for i in jointIndexes],
      moveOffset: 2.2,
    }],
    // The belt itself, a child of the root at the car's origin.
    object:: kit.object('Belt', [{
      type: 'Roadvale.FixSizeTrack',
      hasMiddleWheel: std.length(middles) > 0,  // a middle wheel of its own is changed on its own
      lineRendererOfBgPoints: 'Plate',
      trackAttributeses: [{
        position: axle.wheelPosition,
        oneSidePoints: [point.name for point in sides[axle.name]],
        pointsParent: axle.name + 'Size',
        wheel: axle.name,
        isMiddleWheel: axle.name != rear.name && axle.name != front.name,
      } for axle in sorted],
    }, {
      type: 'Roadvale.Track.FixTrack',
      isLocal: true,
      point1: line[std.length(line) - 1].name,
      point2: line[0].name,
      startPoint: 'Start',
      endPoint: 'End',
    }], [
      kit.object(point.name, position=point.position) for point in points
    ] + [
      kit.object(axle.name + 'Size', position=axle.position) for axle in sorted
    ] + [
      kit.object('PlateRear', position=rear.position),
      kit.object('PlateFront', position=front.position),
    ] + [
      kit.object('Tread', [treadLine(0), { type: 'Roadvale.Track.TrackLine', points: [p.name for p in points] }]),
      kit.object('Plate', [{
        type: 'LineRenderer',
        points: [rear.position, front.position],
        width: 1,
        widthCurve: [[0, plateWidth], [1, 1.25 * front.scale * 1.3]],
        color: plate,
        sortingOrder: order.plate,
      }, { type: 'Roadvale.Track.TrackLine', points: ['PlateRear', 'PlateFront'] }]),
    ]),
    // Its picture for the selection scene, drawn once, which the list scrolls.
    picture:: kit.object('Belt', children=[
      kit.object('Tread', treadLine(0)),
      kit.object('Plate', {
        type: 'LineRenderer',
        points: [rear.position, front.position],
        width: plateWidth,
        color: plate,
        sortingOrder: order.plate,
      }),
    ]),
    pictureComponents:: [{ type: 'Roadvale.Track.MoveTrack', tracks: ['Belt/Tread'], trackMaterial: material }],
  }
