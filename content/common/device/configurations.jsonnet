local kit = import 'lib/kit.libsonnet';

local dialog(message, button) = { TitleTerm: 'permission_title', MessageTerm: message, YesTextTerm: button };

[
  // The game plays without any permission, so none is critical.
  kit.asset('OrvelCore.Utils.AndroidPermissions.PermissionsConfiguration', address='PermissionsConfiguration', fields={
    _permissions: [{
      PermissionType: 'WRITE_EXTERNAL_STORAGE',
      TextsForAsk: dialog('permission_storage_ask', 'permission_continue'),
      TextsForDenied: dialog('permission_storage_denied', 'permission_settings'),
    }],
  }),
]
