// The cars game's older way between its scenes: a start screen, a map whose pieces lead to places, a loading screen,
// a garage, a race and a track, each with its manager, in the build list after the app's own three.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

local manager = kit.object('ScenesManager', { type: 'Roadvale.ScenesManager' });
local camera = kit.object('Camera', kit.component('Camera', { orthographicSize: 5 }), position=[0, 0, -10]);
local piece(name, x, scene, location) = kit.object(name, [
  physics.box([2, 2]),
  { type: 'Roadvale._UI.MapPieceButton', nameLoadScene: scene, locationName: location, locationNameAnalytics: 'map_' + location },
], position=[x, 0]);

// A button of the race's own: tapped, it calls its action on the race UI.
local raceButton(name, x, action) = kit.object(name, [
  physics.box([2, 2]),
  { type: 'Kivo.Cars.Controllers.OnObjectTap', _onTap: kit.bind('/RaceUI', action) },
], position=[x, 0]);

local scene(address, index, objects=[]) = kit.scene([camera, manager] + objects, address=address, buildIndex=index);

[
  scene('Start', 3, [piece('ToMap', 0, 'Map', 'map')]),
  kit.scene([kit.object('Curtain', kit.component('Canvas'))], address='LoadingScreen', buildIndex=4),
  scene('Map', 5, [piece('Garage', -3, 'Garage_Standart', 'garage'), piece('Track', 3, 'City_Map', 'track')]),
  scene('Garage_Standart', 6, [piece('ToTrack', 0, 'City_Map', 'track')]),
  scene('Race', 7, [
    kit.object('RaceUI', { type: 'Roadvale._UI.UIRace' }),
    raceButton('Again', -3, 'ReloadRaceScene'),
    raceButton('ToGarage', 3, 'LoadGarageScene'),
  ]),
  scene('City_Map', 8),
]
