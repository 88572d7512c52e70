local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';

local camera = kit.object('Camera', [{ type: 'Camera', background: kit.palette.sky }], position=[0, 0, -10]);
local names = ['ParentGate', 'ConnectionAlert', 'SoonIsland', 'Processing'];
local dots = kit.times(8, function(i) 'Dot' + i);

[
  kit.scene([camera, screens.controller(true, { _initilizeSelf: false, _rateParentalGateScreenID: screens.id('PatientGate') }), ui.canvas('Hud', [
    ui.iconButton('Parents', ui.corner('topRight'), 'parents', 'violet', screens.open, components=screens.opener('Guarded')),
    ui.box('Busy', ui.fill(), [ui.group(), { type: 'ProcessingScreen', canvasGroup: '.', dots: dots }], [
      ui.image(dots[i], ui.at(kit.polar(45 * i, 100), 40), 'dot')
      for i in std.range(0, 7)
    ], active=false),
  ])], 'fixtures/screens/menu'),
  kit.scene([camera, screens.controller(isOnMainScene=true), ui.canvas('Hud', [
    ui.iconButton(names[i] + 'Button', ui.at([200 * i - 300, 0], 180), 'info', 'violet', screens.open, components=screens.opener(names[i]))
    for i in std.range(0, 3)
  ])], 'fixtures/screens/gallery'),
  kit.scene([camera, screens.privacyAlert], 'fixtures/screens/consent'),
  kit.scene([camera, ui.canvas('Canvas', [
    ui.paragraph('Scaled', ui.at([0, 200], 600), 'offline_text', components={
      type: 'ScaleTextFont',
      languagesForScale: [{ languageCode: 'ko', fontScale: 54 }, { languageCode: 'he,ar', fontScale: 44, lineSpacing: 1.2 }],
    }),
    ui.text('Links', ui.at([0, -200], [400, 300]), text='See [this] and then read [the long terms] too]', type='TextInteractable', components={
      type: 'LinksContainer',
      _events: [kit.setActive('First'), kit.setActive('Second')],
    }),
    [ui.box(name, active=false) for name in ['First', 'Second']],
  ])], 'fixtures/screens/texts'),
] + screens.documents('fixtures/screens', labels=null, screens=[
  screens.popup('Guarded', 'gate_title', [], fields={ _isThroughParentGate: true }),
  screens.popup('Online', 'gate_title', [], fields={ _needConnectionCheckout: true, _showType: 'Move' }),
  screens.gate('ParentGate'),
  screens.gate('PatientGate', fields={ _mayUpdateOnFail: true }),
])
