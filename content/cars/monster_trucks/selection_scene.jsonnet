(import 'lib/car.libsonnet').selectionScene('Car_MonsterTrucks', 'monster_trucks', import 'cars.libsonnet', 'City_MonsterTrucks')
