local kit = import 'lib/kit.libsonnet';

[
  kit.asset('OrvelCore.AbTest.AbTestConfiguration', address='AbTestConfiguration', fields={
    _abTests: [
      { AbTestName: test.name, UseAbtest: true, IsMutable: true, AbTestVariants: [test.name + '_' + each for each in test.variants] }
      for test in import 'common/cloud/ab_tests.libsonnet'
    ],
  }),
]
