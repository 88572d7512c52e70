(import 'lib/car.libsonnet').selectionScene('Car_City', 'city', import 'cars.libsonnet', 'City')
