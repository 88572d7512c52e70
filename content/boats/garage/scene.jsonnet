local garage = import 'lib/garage.libsonnet';

garage.scene('GarageBoats', { type: 'Boats.Controllers.BoatPaintingInitializator' }, vehicleTag='Boat', floor=-1.45)
