// What the menu holds for parents: their button, the rate star, and the consent of the first start.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';

local star = ui.box('RateStar', ui.at([-270, -100], 140, 'topRight'), [
  { type: 'OrvelCore.UI.Rate.RateStar', _starParts: ['Shine', 'RateButton'], _animator: '.' },
  anim.player(3, [anim.spin('Shine', 0.5), anim.during(0, 0.3, anim.wiggle('RateButton'))]) + { enabled: false },
], [
  ui.image('Shine', ui.fill(-30), 'rays', '#fff6c4', active=false),
  ui.box('RateButton', ui.fill(), [
    ui.picture('star', tappable=true),
    ui.button(kit.bind('.', 'ShowRate')),
    screens.opener('StarRateGate'),
    { type: 'ShowRateScreen', _showRateScreen: '.' },
  ], active=false),
]);

[
  ui.canvas('Parents', components=analytics.buttons(settings='ParentsButton'), children=[
    ui.iconButton('ParentsButton', ui.corner('topRight', 140), 'parents', 'violet', screens.open, components=[
      screens.opener('ForParents'),
      analytics.abTest('parents_icon', { family: [], gear: kit.setActive('Icon', false) + kit.setActive('GearIcon') }),
    ], children=ui.image('GearIcon', ui.at([0, 2], 87), 'icon_gear', active=false)),
    star,
  ]),
  kit.object('Consent', { type: 'OrvelCore.UI.PrivacyPolicyAlertProxy', _privacyPolicyAlertScreen: screens.id('PrivacyAlert') }),
]
