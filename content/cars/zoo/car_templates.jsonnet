local car = import 'lib/car.libsonnet';

[car.template(design, 'Zoo') for design in import 'cars.libsonnet']
