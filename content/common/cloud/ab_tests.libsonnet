// The A/B tests. The service offers a test as the group NAME_android, and each variant as NAME_VARIANT_android.
// The first variant is what a device without one shows.
[
  { name: 'parents_icon', variants: ['family', 'gear'] },  // on the menu's button for parents
]
