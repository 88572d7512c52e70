// The parents area and its gate, the consent with its two texts, and the gates in front of the store.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';
local art = kit.sheet(import 'shell/parents/art.sheet');

local parents =
  local act(action) = kit.bind('ForParents', action);
  local link(name, x, y, term, color, action, icon) =
    ui.textButton(name, ui.at([x, y], [510, 124], 'bottom'), term, color, act(action), icon, size=44);
  screens.popup('ForParents', 'parents_title', size=[1300, 930], type='OrvelCore.Common.Screens.ForParentsScreenKivo', fields={
    _isThroughParentGate: true,
    _connectionAlertScreen: screens.id('ConnectionAlert'),
    _appVersionText: 'Version',
  }, children=[
    ui.image('Toys', ui.at([-380, -310], [330, 300], 'top'), art.sprite('toy_box'), components=anim.player(3, anim.breathe('.', 0.02))),
    ui.text('About', ui.at([170, -250], [740, 230], 'top'), 'parents_about', size=38),
    ui.textButton('OpenSettings', ui.at([170, -435], [510, 130], 'top'), 'parents_settings', 'green',
                  act('OnTapSettingButton') + screens.open, 'gear', size=52, components=screens.opener('Settings')),
    link('Rate', -270, 350, 'parents_rate', 'orange', 'Rate', 'star'),
    link('Contact', 270, 350, 'parents_contact', 'blue', 'ContactUs', 'mail'),
    link('Terms', -270, 222, 'terms_of_use_title', 'violet', 'OpenTermOfUse', 'document'),
    link('Privacy', 270, 222, 'privacy_policy_title', 'violet', 'OpenPrivacyPolicy', 'shield'),
    ui.text('OfflineTexts', ui.band(56, 'bottom', 98, 150), 'parents_offline_texts', size=32, type='TextInteractable', components=[
      screens.opener('TermsText'),
      screens.opener('PrivacyText'),
      { type: 'LinksContainer', _events: [kit.bind('.:ShowScreenSignalProxy:' + i, 'OpenScreen') for i in [0, 1]] },
    ]),
    ui.text('Version', ui.band(44, 'bottom', 54, 400), text='Kivo {0}', size=28, color=kit.alpha(kit.palette.ink, 0.55)),
  ]);

local consent =
  local act(action) = kit.bind('PrivacyAlert', action);
  screens.popup('PrivacyAlert', 'privacy_alert_title', size=[1240, 860], type='OrvelCore.UI.PrivacyPolicyAlertScreen', fields={
    _allowProcessBackButton: false,
    _termsScreen: screens.id('TermsText'),
    _privacyScreen: screens.id('PrivacyText'),
    _parentGateScreen: screens.id('ParentGate'),
  }, closers=['AcceptPrivacy'], children=[
    ui.image('Toys', ui.at([-350, -300], [330, 300], 'top'), art.sprite('toy_box'), components=anim.player(3, anim.breathe('.', 0.02))),
    ui.text('Message', ui.at([170, -300], [680, 280], 'top'), 'privacy_alert_text', size=46),
    ui.textButton('Terms', ui.at([-265, -100], [510, 124]), 'terms_of_use_title', 'blue', act('OpenTermOfUse'), 'document', size=42),
    ui.textButton('Privacy', ui.at([265, -100], [510, 124]), 'privacy_policy_title', 'blue', act('OpenPrivacyOfPolicy'), 'shield', size=42),
    ui.textButton('AcceptPrivacy', ui.at([0, 150], [480, 150], 'bottom'), 'privacy_alert_accept', 'green', act('AcceptPrivacy'), 'tick', size=58),
  ]);

local text(name, term, type) = screens.popup(name, term + '_title', screens.page(term + '_text'), [1300, 930], type);
local rateGate(name, type) = screens.gate(name, type, 'rate_title', 'rate_hint', 'star', components=analytics.rateGate);

screens.documents('shell/parents', [
  screens.gate('ParentGate', components=analytics.parentGate),
  parents,
  import 'shell/parents/settings.libsonnet',
  (import 'shell/parents/account.libsonnet').screens,
  consent,
  text('TermsText', 'terms_of_use', 'OrvelCore.UI.TermsScreen'),
  text('PrivacyText', 'privacy_policy', 'OrvelCore.UI.PrivacyPolicyScreen'),
  rateGate('RateGate', 'OrvelCore.UI.RateParentGateScreen'),
  rateGate('StarRateGate', 'OrvelCore.Common.Rate.FromStarRateScreenKivo'),
]) + [kit.asset('OrvelCore.UI.Rate.RateConfiguration', address='RateConfiguration')]
