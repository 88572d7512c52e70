local car = import 'lib/car.libsonnet';

[car.template(design, 'City') for design in import 'cars.libsonnet']
