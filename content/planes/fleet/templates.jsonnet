// What every aircraft shares: its animator.
[(import 'lib/plane.libsonnet').controller]
