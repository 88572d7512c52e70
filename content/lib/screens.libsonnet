// Popups, and the controller that shows them. docs/screens.md has an example.

local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local ui = import 'lib/ui.libsonnet';

local given(value) = !std.primitiveEquals(std.type(value), 'null');
local art(id) = 'common/screens/art#' + id;

// Made from the name, so that no list of numbers has to be kept.
local id(name) = { _id: 1 + std.parseHex(std.substr(std.md5(name), 0, 7)), _name: name };

local backdrop(alpha=0.62) =
  ui.box('Fade', ui.fill(), [ui.picture(color=kit.alpha(kit.palette.ink, alpha), tappable=true), ui.group(0)]);

local closeButton(onClick=[], components=[]) =
  ui.iconButton('Close', ui.at([-34, -34], 140, 'topRight'), 'close', 'red', onClick, components=components);

local frame(name, size, title, children, components=[]) =
  ui.panel(name, ui.at([0, -30], size), borderScale=1.25, components=components, children=[
    ui.image('Bunting', ui.at([22, -20], [214, 160], 'topLeft', 'topLeft'), art('bunting')),
    ui.image('BushLeft', ui.at([70, 42], [240, 125], 'bottomLeft'), art('bush')),
    ui.image('BushRight', ui.at([-56, 34], [190, 99], 'bottomRight'), art('bush')) + { scale: [-1, 1] },
    if given(title) then ui.panel('Banner', ui.at([0, -14], [std.min(size[0] - 260, 860), 172], 'top'), art('banner'), children=[
      ui.text('Title', ui.fill([92, 56, 92, 26]), title, size=62, color=kit.palette.white),
    ]),
    children,
  ]);

local screen(name, children, type='OrvelCore.UI.BaseScreen', fields={}, components=[], fade=backdrop()) =
  ui.box(name, ui.fill(), [
    { type: type, _sortingLayer: 'UI', _showType: 'Scale', _fadeScreen: name + '/Fade', _content: name + '/Content' } + fields,
    components,
  ], [fade, children], active=false);

local popup(name, title, children, size=[1100, 760], type='OrvelCore.UI.BaseScreen', fields={}, components=[],
            closers=['Close'], closer={}, onClose=[], fade=backdrop()) =
  screen(name, frame('Content', size, title, [children, if std.member(closers, 'Close') then closeButton(onClose)]), type, fields, [
    if std.length(closers) > 0 then { type: 'OrvelCore.UI.CloseActiveScreen', _buttons: closers } + closer,
    components,
  ], fade);

local gate(name, type='OrvelCore.UI.ParentGateScreen', title='gate_title', hint='gate_hint', icon='padlock', fields={}, components=[]) =
  local answers = kit.times(4, function(i) 'Answer' + i), look = ui.sprite('button_blue');
  popup(name, title, [
    ui.text('Hint', ui.band(130, offset=130, margin=190), hint, size=44),
    ui.panel('Card', ui.at([0, 10], [620, 200]), 'card', children=[
      ui.image('Icon', ui.at([110, 6], 136, 'left'), icon, components=anim.player(2.4, anim.sway('.', 7))),
      ui.text('Question', ui.fill([190, 26, 40, 10]), size=130, color=kit.palette.violet),
    ]),
    ui.box('Answers', ui.band(200, 'bottom', 86), ui.row(26), [
      ui.box(answer, ui.at(size=200), [ui.picture(look, tappable=true), ui.button(kit.bind(name, 'CheckAnswer', answer + '/Number'))], [
        ui.text('Number', ui.fill([30, 38, 30, 28]), size=92, color=kit.palette.white),
      ])
      for answer in answers
    ]),
  ], [1100, 800], type, {
    // All answers look alike, so that the right one does not stand out.
    _view: '.',
    _buttonsColorMode: 'SpriteChange',
    _answerSprites: [look],
    _rightAnswerSprite: look,
  } + fields, [{
    type: 'OrvelCore.UI.ParentGateView',
    _questionText: 'Question',
    _answerTexts: [answer + '/Number' for answer in answers],
    _answerImages: answers,
  }, components], onClose=kit.bind(name, 'CloseParentGate'));

local page(term) = ui.scrollView('Page', ui.fill([90, 110, 90, 170]), ui.paragraph('Words', term=term), padding=[10, 10]);

{
  id:: id,
  label:: 'screens',  // of every set that the default set takes in

  // The documents of a file of screens: a template for each, at `folder`/its name, and the set that adds them all to
  // every controller. A screen's name is that of its root.
  documents(folder, screens, labels=[self.label])::
    local roots = kit.flat(screens);
    [kit.template(root, folder + '/' + root.name) for root in roots] + [kit.asset('OrvelCore.UI.ScreenSet', {
      _screenDatas: [{ _internalID: id(root.name), _screenPrefab: '@' + folder + '/' + root.name } for root in roots],
    }, folder + '/set', labels)],

  // The object that a scene needs for any screen to open. The rate gate is the screen named 'RateGate'.
  controller(isOnMainScene=false, fields={}, components=[]):: kit.object('ScreenController', [{
    type: 'OrvelCore.UI.ScreenController',
    _parentalGateScreenID: id('ParentGate'),
    _rateParentalGateScreenID: id('RateGate'),
    _connectionAlertScreenID: id('ConnectionAlert'),
    _exitScreenID: id('Exit'),
    _processingScreenID: id('Processing'),
    _screensLayerPrefab: '@common/screens/layer',
    _initilizeSelf: true,
    _isOnMainScene: isOnMainScene,
  } + fields, components]),

  // A button's component that opens a screen, and the click that goes with it.
  opener(name):: { type: 'OrvelCore.UI.ShowScreenSignalProxy', _screenID: id(name) },
  open:: kit.bind('.', 'OpenScreen'),

  // A framed panel under a banner with the term `title`. `closers` names the buttons that close it, of which 'Close'
  // is the cross that it adds; `closer` overrides the fields, or the type, of their CloseActiveScreen.
  popup:: popup,
  // A popup with a picture, a paragraph and one button, 'Ok', that closes it.
  notice(name, title, text, picture, type='OrvelCore.UI.BaseScreen', fields={}, components=[], closer={}, button='screen_ok')::
    popup(name, title, [
      ui.image('Picture', ui.at([0, -265], [420, 270], 'top'), picture, components=anim.player(3, anim.bob('.', 8))),
      ui.text('Message', ui.band(170, 'bottom', 225, 110), text, size=44),
      ui.textButton('Ok', ui.at([0, 130], [380, 130], 'bottom'), button),
    ], [1100, 820], type, fields, components, ['Close', 'Ok'], closer),
  gate:: gate,  // a sum with four answers, for ParentGateScreen and its subclasses
  page:: page,  // a long text that scrolls, to fill a popup

  // The parts, for a screen of another shape. `children` must hold a box named 'Content'.
  screen:: screen,
  frame:: frame,
  backdrop:: backdrop,
  closeButton:: closeButton,

  // Asks for consent over a scene until it is given.
  privacyAlert::
    local act(action) = kit.bind('PrivacyPolicyAlert', action);
    local view(name, term) =
      frame(name, [1200, 780], term + '_title', [page(term + '_text'), closeButton(act('HideContent'))]) + { active: false };
    ui.canvas('PrivacyPolicyAlert', order=200, components={
      type: 'PrivacyPolicyAlert',
      content: 'Consent',
      fade: 'Fade',
      termOfUseView: 'TermsView',
      privacyPolicyView: 'PrivacyView',
      parentGateScreen: id('ParentGate'),
    }, children=[
      backdrop(),
      frame('Consent', [1200, 780], 'privacy_alert_title', [
        ui.text('Message', ui.band(190, offset=165, margin=150), 'privacy_alert_text', size=46),
        ui.textButton('Terms', ui.at([-260, -60], [500, 130]), 'terms_of_use_title', 'blue', act('OpenTermOfUse'), 'document', size=42),
        ui.textButton('Privacy', ui.at([260, -60], [500, 130]), 'privacy_policy_title', 'blue', act('OpenPrivacyOfPolicy'), 'shield', size=42),
        ui.textButton('Accept', ui.at([0, 135], [460, 140], 'bottom'), 'privacy_alert_accept', 'green', act('SavePrefs'), 'tick', size=56),
      ]) + { scale: 0 },
      view('TermsView', 'terms_of_use'),
      view('PrivacyView', 'privacy_policy'),
    ]),
}
