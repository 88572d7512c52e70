(import 'catch.libsonnet').templates
