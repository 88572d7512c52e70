(import 'shell/menu/pictures.libsonnet').templates(import '../island.libsonnet')
