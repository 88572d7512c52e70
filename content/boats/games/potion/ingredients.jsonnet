// The potion's ingredients, as cargo that the professor's shelves offer.
(import 'potion.libsonnet').templates
