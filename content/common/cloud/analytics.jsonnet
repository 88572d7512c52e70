// The analytics object, which lasts the whole run.
local kit = import 'lib/kit.libsonnet';

kit.template(kit.object('Analytics', [
  { type: 'OrvelCore.Analytics.AnalyticCompositor' },
  { type: 'OrvelCore.Analytics.AppTrack' },
  { type: 'Common.Analytics.EventParamsKivo' },
  { type: 'Kivo.Common.Analytics.UserRegisterEvent' },
]))
