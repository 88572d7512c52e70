(import 'lib/car.libsonnet').selectionScene('Car_Zoo', 'zoo', import 'cars.libsonnet', 'City_Zoo')
