// What the download queue shows when it cannot go on.
local screens = import 'lib/screens.libsonnet';

local notice(name, term, picture, errorType, type='OrvelCore.UI.BaseScreen') =
  screens.notice(name, term + '_title', term + '_text', picture, type, closer={
    type: 'Kivo.Common.Screens.CloseErrorScreen',
    _errorScreenType: errorType,
  });

screens.documents('common/downloads', [
  notice('DownloadOffline', 'download_offline', 'common/screens/art#lost_cloud', 'ConnectionError',
         'Kivo.Common.Screens.ConnectionAlertScreenKivo'),
  notice('DownloadNoSpace', 'download_no_space', 'common/downloads/art#full_chest', 'NoSpaceError',
         'OrvelCore.Common.Screens.NoDeviceSpaceScreen'),
  notice('DownloadFailed', 'download_failed', 'common/downloads/art#stuck_parcel', 'UnknownError'),
])
