local boat = (import 'lib/boat.libsonnet').boat;
local sheet = (import 'lib/kit.libsonnet').sheet;

// Each changes between the garage and the sea: what it shows only ashore, and the fins it puts out afloat.
[
  boat('Robo', sheet(import 'boats/transformers/boats/robo.sheet'), horn='beeps', motor='engine_electric', robot=['RobotArms'], fins=['Fin']),
  boat('Jet', sheet(import 'boats/transformers/boats/jet.sheet'), horn='zap', motor='engine_jet', kind='fast', robot=['Wings'], fins=['Fin']),
  boat('Rex', sheet(import 'boats/transformers/boats/rex.sheet'), horn='common/animals/lion', motor='engine_truck', kind='heavy', robot=['Tail', 'Arms'], fins=['Fin']),
  boat('Sailbot', sheet(import 'boats/transformers/boats/sailbot.sheet'), horn='power_up', robot=['RobotHead'], fins=['Fin']),
]
