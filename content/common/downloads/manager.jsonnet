// The download queue and the cache's keeper, which live through every scene.
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';

kit.template(kit.object('Downloads', [
  kit.component('Kivo.Common.AssetDownload', {
    _connectionErrorScreenID: screens.id('DownloadOffline'),
    _diskSpaceAlertScreenID: screens.id('DownloadNoSpace'),
    _unknownErrorScreenID: screens.id('DownloadFailed'),
  }),
  kit.component('AssetMaster'),
  kit.component('AssetManager'),
]))
