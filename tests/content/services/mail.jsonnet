// A "contact us" mail without an account: its address is the setting "supportAddress".
local kit = import 'lib/kit.libsonnet';

kit.asset('OrvelCore.Utils.Mail.MailConfiguration', {
  _nameApp: 'app_name',
  _nameOfAppText: 'mail_app',
  _versionAppText: 'mail_version',
})
