(import 'wheel_set.libsonnet').templates
