// The analytics object, which lasts the whole run.
local kit = import 'lib/kit.libsonnet';

kit.template(kit.object('Analytics', [
  { type: 'OrvelCore.Analytics.AnalyticCompositor' },
  { type: 'OrvelCore.Analytics.AppTrack' },
  { type: 'OrvelCore.Analytics.Tabix', _requestData: '.' },
  { type: 'Common.Analytics.EventParamsKivo' },
  { type: 'OrvelCore.Utils.OrvelServer.RequestData' },
  { type: 'OrvelCore.AbTest.AbTestsRecipient', _isSelfInitializing: true },
  { type: 'Kivo.Common.Analytics.UserRegisterEvent' },
]))
