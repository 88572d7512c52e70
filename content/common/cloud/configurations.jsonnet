local kit = import 'lib/kit.libsonnet';

[
  // The store's address, its key and the client certificate are settings of the device: docs/cloud.md.
  kit.asset('OrvelCore.Server.OrvelServerConfiguration', address='OrvelServerConfiguration', fields={
    _selectedVersionStore: '1.0.0',
    _storeVersions: ['1.0.0'],
  }),
  // The "contact us" mail of the parents area, with the account's id first, for support to find the parent.
  kit.asset('OrvelCore.Server.Mail.MailConfigurationServer', address='MailConfigurationServer', fields={
    _userId: 'mail_user_id',
    _nameApp: 'app_name',
    _nameOfAppText: 'mail_app',
    _versionAppText: 'mail_version',
  }),
  kit.asset('OrvelCore.AbTest.AbTestConfiguration', address='AbTestConfiguration', fields={
    _abTests: [
      { AbTestName: test.name, UseAbtest: true, IsMutable: true, AbTestVariants: [test.name + '_' + each for each in test.variants] }
      for test in import 'common/cloud/ab_tests.libsonnet'
    ],
  }),
]
