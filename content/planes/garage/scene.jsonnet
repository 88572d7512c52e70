local garage = import 'lib/garage.libsonnet';

garage.scene('PaintingGarageIndoorPlanes', { type: 'Kivo.Planes.PlanePaintingInitializator' }, vehicleTag='Player', size=5.8, floor=-2.3,
             room=import 'hangar.libsonnet')
