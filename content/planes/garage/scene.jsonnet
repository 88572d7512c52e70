local garage = import 'lib/garage.libsonnet';
local kit = import 'lib/kit.libsonnet';

garage.scene('PaintingGarageIndoorPlanes', { type: 'Kivo.Planes.PlanePaintingInitializator' }, vehicleTag='Player', size=5.8, floor=-2.3,
             room=import 'hangar.libsonnet', objects=[
  // After a while with no finger on the glass, the pilot waves hello.
  kit.object('PlayerActivity', { type: 'Kivo.Common.PlayerActivity.PlayerActivity' }),
])
