local car = import 'lib/car.libsonnet';

[car.template(design, 'Monstertrucks') for design in import 'cars.libsonnet']
