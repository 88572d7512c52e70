(import 'welcome.libsonnet').balloons
