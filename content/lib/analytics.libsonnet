// The analytics object, and the hooks that report to it. docs/cloud.md lists the events.
local kit = import 'lib/kit.libsonnet';
local abTests = import 'common/cloud/ab_tests.libsonnet';

{
  // An object for the first scene. A scene that is also started by itself may hold one more: the first one wins.
  container: kit.object('Analytics', { type: 'AnalyticsDontDestroyOnLoadContainer', _prefab: '@common/cloud/analytics' }),

  // Components.
  buttons(home=null, garage=null, go=null, settings=null):: {
    type: 'Common.Analytics.GameButtonsAnalytics',
    _homeButton: home,
    _garageButton: garage,
    _goTrackButton: go,
    _settingsButton: settings,
  },
  island(islandType):: { type: 'Common.Analytics.IslandPressAnalytics', _islandType: islandType },  // bind SetIslandType
  paintTools: { type: 'Common.Analytics.PaintToolPressAnalytics' },  // bind SendEvent, with the tool's name
  paintedVehicle: { type: 'Common.Analytics.PaintCarAnalytics' },  // beside the vehicle's collider
  parentGate: { type: 'Common.Analytics.ParentGateAnalytics' },
  rateGate: { type: 'Common.Analytics.RatePopupAnalytics' },

  // Runs `actions[VARIANT]` for the device's variant of the test, as soon as it has one.
  abTest(name, actions)::
    local id = std.find(name, [test.name for test in abTests])[0];
    {
      type: 'OrvelCore.AbTest.AbTestVariantInvoker',
      Configuration: 'AbTestConfiguration',
      IdAbTest: id,
      Variants: [{ AbTestVariantName: name + '_' + each, OnRightAbTestVariant: actions[each] } for each in abTests[id].variants],
      WaitInitAbTest: true,
      InitBySelf: true,
    },
}
