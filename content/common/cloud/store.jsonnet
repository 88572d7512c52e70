// The device's account with the cloud store, which lasts the whole run. The sender is the one with the client
// certificate and the cookie; with no address set it stays silent.
local kit = import 'lib/kit.libsonnet';

kit.template(kit.object('CloudStore', [
  { type: 'OrvelCore.Server.OrvelSecuredServerCall' },
  { type: 'OrvelCore.Server.OrvelServerUserData' },
  { type: 'OrvelCore.Server.OrvelServerAuthorization' },
  { type: 'OrvelCore.Server.OrvelServerAddressable' },
]))
