// The decorations of the elephant's tree, one template each.
(import 'elephant.libsonnet').templates
