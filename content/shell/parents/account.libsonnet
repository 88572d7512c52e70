// The account tab of the settings, and the parents' account screens that it opens.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';
local art = kit.sheet(import 'shell/parents/art.sheet');

local menu = 'Kivo.Common.Screens.SettingsMenu.';
local red = '#e2423f';
local warningColor = kit.alpha(red, 1);

// The ring that a validator turns red: clear until then.
local outline(margin=-5) = ui.panel('Outline', ui.fill(margin), 'rounded_outline', kit.alpha(red, 0), tappable=false);

local letter(place) = ui.image('Letter', place, art.sprite('letter'), components=anim.player(3.4, [anim.bob('.', 10), anim.sway('.', 2)]));

// A field that turns red when it is wrong, and back when the parent types in it.
local field(name, place, hint, contentType, children=[]) =
  ui.inputField(name, place, hint, contentType, fields={ characterLimit: 64 }, components={
    type: menu + 'InputFieldValidator',
    _outline: 'Outline',
    _invalidOutlineColor: warningColor,
    _inputField: '.',
    _invalidTextColor: warningColor,
  }, children=[outline(), children]);

local passwordField(screen, place) =
  local path = screen + '/Content/Password';
  field('Password', place, 'account_password_hint', 'Password', children=[
    ui.panel('Show', ui.at([-14, 0], [150, 72], 'right', 'right'), 'pill_violet', components=[
      ui.button(kit.bind(path, 'OnClick')),
    ], children=ui.text('Label', ui.fill([16, 12, 16, 8]), size=32, color=kit.palette.white)),
  ]) + { components+: [{
    type: menu + 'PasswordDisplayToggle',
    _password: '.',
    _displayPasswordObject: path + '/Show',
    _displayedText: path + '/Show/Label',
    _showTerm: 'account_show',
    _hideTerm: 'account_hide',
  }] };

local warning(place) = ui.text('Warning', place, size=36, color=warningColor);

local submit(screen, place, term, color='green', icon=null) =
  ui.textButton('Submit', place, term, color, kit.bind(screen, 'ValidateSign'), icon, children=outline(-8), components=[
    { type: menu + 'ButtonValidator', _outline: 'Outline', _invalidOutlineColor: warningColor },
    { type: menu + 'ButtonInteractableTrigger', _buttons: ['.'] },
  ]);

local dispatcher(screen, password=true) = {
  type: 'OrvelCore.Server.OrvelSignDispatcher',
  _email: screen + '/Content/Email',
  [if password then '_password']: screen + '/Content/Password',
};

local form(screen, type) = {
  _type: type,
  _signDispatcher: screen,
  _connectionError: screens.id('ConnectionAlert'),
  _email: screen + '/Content/Email',
  _submitButton: screen + '/Content/Submit',
  _warningText: screen + '/Content/Warning',
  _emptyFieldWarning: 'account_warning_empty',
  _invalidEmailWarning: 'account_warning_email',
  _shortPassword: 'account_warning_short',
};

local signIn = screens.popup('SignIn', 'account_sign_in', size=[1100, 820], type=menu + 'SignInScreen', fields=form('SignIn', 'SignIn') + {
  _password: 'SignIn/Content/Password',
  _invalidInputWarning: 'account_warning_wrong',
  _emailNotExist: 'account_warning_no_account',
  _restorePasswordScreen: screens.id('RestorePassword'),
}, components=dispatcher('SignIn'), children=[
  field('Email', ui.at([0, -215], [760, 104], 'top'), 'account_email_hint', 'Email'),
  passwordField('SignIn', ui.at([0, -335], [760, 104], 'top')),
  warning(ui.at([0, -430], [860, 70], 'top')),
  ui.box('Forgot', ui.at([0, 235], [700, 70], 'bottom'), [ui.touchArea, ui.button(kit.bind('SignIn', 'RestorePassword'))], [
    ui.text('Label', ui.fill(), 'account_forgot', size=36, color=kit.palette.violet),
  ]),
  submit('SignIn', ui.at([0, 105], [500, 130], 'bottom'), 'account_sign_in', icon='account'),
]);

local signUp = screens.popup('SignUp', 'account_sign_up', size=[1100, 880], type=menu + 'SignUpScreen', fields=form('SignUp', 'SignUp') + {
  _password: 'SignUp/Content/Password',
  _mailSentNotifyPopup: screens.id('MailSentNotify'),
  _duplicateEmailWarning: 'account_warning_taken',
  _invalidPasswordWarning: 'account_warning_characters',
  _privacyAcceptWarning: 'account_warning_privacy',
  _privacyPolicyToggle: 'SignUp/Content/Privacy/Accept',
  _privacyText: 'SignUp/Content/Privacy/Words',
  _privacyTerm: 'account_privacy_accept',
}, components=dispatcher('SignUp'), children=[
  field('Email', ui.at([0, -215], [760, 104], 'top'), 'account_email_hint', 'Email'),
  passwordField('SignUp', ui.at([0, -335], [760, 104], 'top')),
  ui.box('Privacy', ui.at([0, -450], [760, 96], 'top'), children=[
    ui.checkbox('Accept', ui.at([48, 0], 88, 'left'), components={ type: menu + 'ToggleValidator', _outline: 'Outline', _invalidOutlineColor: warningColor, _toggle: '.' })
    + { children+: [outline(-6)] },
    ui.text('Words', ui.fill([116, 0, 0, 0]), size=34, align='MiddleLeft', type='TextInteractable', components={
      type: 'LinksContainer',
      _events: [kit.bind('SignUp', 'OpenPrivacy'), kit.bind('SignUp', 'OpenTermOfUse')],
    }),
  ]),
  warning(ui.at([0, -545], [860, 70], 'top')),
  submit('SignUp', ui.at([0, 105], [560, 130], 'bottom'), 'account_sign_up_submit', 'blue', 'tick'),
]);

local restore = screens.popup('RestorePassword', 'account_restore_title', size=[1100, 820], type=menu + 'RestorePasswordScreen',
                              fields=form('RestorePassword', 'ForgotPassword') + {
  _validateEmailOnly: true,
  _mailSentScreen: screens.id('MailSent'),
  _emailNotExistTerm: 'account_warning_no_account',
  _descriptionTerm: 'account_restore_text',
  _userId: 'RestorePassword/Content/UserId',
  _warningTextColor: warningColor,
  _descriptionTextColor: kit.palette.ink,
}, components=dispatcher('RestorePassword', false), children=[
  ui.text('Warning', ui.at([0, -235], [860, 150], 'top'), size=38),
  field('Email', ui.at([0, -385], [760, 104], 'top'), 'account_email_hint', 'Email'),
  ui.text('UserId', ui.at([0, 245], [760, 50], 'bottom'), 'account_user_id', size=30, color=kit.alpha(kit.palette.ink, 0.55)),
  submit('RestorePassword', ui.at([0, 105], [560, 130], 'bottom'), 'account_restore_send', 'blue', 'mail'),
]);

local logout = screens.popup('Logout', 'account_sign_out', type=menu + 'LogoutScreen', fields={
  _type: 'SignOut',
  _signDispatcher: 'Logout',
  _connectionError: screens.id('ConnectionAlert'),
}, components={ type: 'OrvelCore.Server.OrvelSignDispatcher' }, children=[
  letter(ui.at([-300, -290], [250, 250], 'top')),
  ui.text('Question', ui.at([130, -290], [560, 260], 'top'), 'account_sign_out_text', size=42),
  ui.textButton('SignOut', ui.at([0, 105], [480, 130], 'bottom'), 'account_sign_out', 'red', kit.bind('Logout', 'SignOut'), 'exit',
                components={ type: menu + 'ButtonInteractableTrigger', _buttons: ['.'] }),
]);

local mailNotice(name, type, fields, term=null) = screens.popup(name, 'account_mail_sent_title', type=menu + type, closers=['Close', 'Ok'], fields=fields, children=[
  letter(ui.at([-300, -290], [250, 250], 'top')),
  ui.text('Words', ui.at([130, -290], [560, 280], 'top'), term, size=40),
  ui.textButton('Ok', ui.at([0, 105], [400, 130], 'bottom'), 'screen_ok', 'green', icon='tick'),
]);

local mailSent = mailNotice('MailSent', 'MailSentScreen', { _emailTerm: 'account_mail_sent_text', _text: 'MailSent/Content/Words' });
local mailSentNotify = mailNotice('MailSentNotify', 'MailSentNotifyPopup', { _descriptionText: 'MailSentNotify/Content/Words' },
                                'account_mail_notify_text');

local confirm = screens.popup('ConfirmLinkSend', 'account_confirm_title', type=menu + 'ConfirmLinkSendPopup', fields={
  _email: 'ConfirmLinkSend/Content/Words',
  _emailDescription: 'account_confirm_text',
  _connectionAlertScreen: screens.id('ConnectionAlert'),
  _mailSentNotifyPopup: screens.id('MailSentNotify'),
  _signDispatcher: 'ConfirmLinkSend',
}, components={ type: 'OrvelCore.Server.OrvelSignDispatcher' }, children=[
  letter(ui.at([-300, -290], [250, 250], 'top')),
  ui.text('Words', ui.at([130, -290], [560, 280], 'top'), size=40),
  ui.textButton('Send', ui.at([0, 105], [480, 130], 'bottom'), 'account_confirm_send', 'blue', kit.bind('ConfirmLinkSend', 'OpenConfirmLink'), 'mail',
                components={ type: menu + 'ButtonInteractableTrigger', _buttons: ['.'] }),
]);

// The page of the settings' tab.
local page = ui.box('AccountPage', ui.fill(), active=false, components={
  type: menu + 'AccountContent',
  _unregisteredUserContent: 'AccountPage/Unregistered',
  _registeredUserContent: 'AccountPage/Registered',
  _email: 'AccountPage/Registered/Email',
  _userIdText: 'AccountPage/Registered/UserId',
  _userIdTerm: 'account_user_id',
}, children=[
  ui.box('Unregistered', ui.fill(), children=[
    ui.image('Icon', ui.at([0, -95], 150, 'top'), 'icon_account', color=kit.palette.violet),
    ui.text('Invite', ui.at([0, -280], [900, 200], 'top'), 'account_invite', size=44),
    ui.textButton('SignIn', ui.at([-265, 80], [500, 130], 'bottom'), 'account_sign_in', 'green', screens.open, 'account',
                  components=screens.opener('SignIn')),
    ui.textButton('SignUp', ui.at([265, 80], [500, 130], 'bottom'), 'account_sign_up', 'blue', screens.open, 'plus',
                  components=screens.opener('SignUp')),
  ]),
  ui.box('Registered', ui.fill(), active=false, children=[
    ui.image('Icon', ui.at([0, -95], 150, 'top'), 'icon_account', color=kit.palette.violet),
    ui.text('SignedIn', ui.at([0, -210], [800, 64], 'top'), 'account_signed_in_as', size=40),
    ui.inputField('Email', ui.at([0, -300], [720, 104], 'top'), fields={ interactable: false }),
    ui.text('UserId', ui.at([0, -385], [720, 52], 'top'), size=32, color=kit.alpha(kit.palette.ink, 0.6)),
    ui.textButton('SignOut', ui.at([-265, 80], [500, 130], 'bottom'), 'account_sign_out', 'red', screens.open, 'exit',
                  components=screens.opener('Logout')),
    ui.textButton('Confirm', ui.at([265, 80], [500, 130], 'bottom'), 'account_confirm', 'blue', screens.open, 'mail',
                  components=screens.opener('ConfirmLinkSend')),
  ]),
]);

{
  page: page,
  screens: [signIn, signUp, restore, logout, mailSent, mailSentNotify, confirm],
}
