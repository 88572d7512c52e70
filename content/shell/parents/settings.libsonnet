// The settings popup and its three tabs. It is opened from the parents area, and so lies behind the gate.
local anim = import 'lib/animation.libsonnet';
local downloads = import 'lib/downloads.libsonnet';
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local ui = import 'lib/ui.libsonnet';
local art = kit.sheet(import 'shell/parents/art.sheet');
local islands = import 'shell/islands.libsonnet';

local menu = 'Kivo.Common.Screens.SettingsMenu.';
local kinds = ['Main', 'Account', 'Downloads'];

local mainPage = ui.box('MainPage', ui.fill(), active=false, components={
  type: menu + 'MainTabContent',
  _rateButton: 'Rate',
  _contactButton: 'Contact',
  _shownY: 96,
  _hiddenY: 80,
}, children=[
  ui.image('Toys', ui.at([-320, -200], [420, 380], 'top'), art.sprite('toy_box'), components=anim.player(3, anim.breathe('.', 0.02))),
  ui.text('Thanks', ui.at([230, -200], [600, 320], 'top'), 'settings_thanks', size=46),
  ui.textButton('Rate', ui.at([-265, 80], [500, 130], 'bottom'), 'parents_rate', 'orange', kit.bind('Settings', 'Rate'), 'star'),
  ui.textButton('Contact', ui.at([265, 80], [500, 130], 'bottom'), 'parents_contact', 'blue', kit.bind('Settings', 'ContactUs'), 'mail'),
]);

local accountPage = (import 'shell/parents/account.libsonnet').page;

local badge(island) = art.sprite('badge_' + [kind for kind in ['Car', 'Boat', 'Plane'] if std.startsWith(island, kind)][0]);
local pack(island) = ui.panel(island + 'Row', ui.at(size=[1060, 170]), 'card', tappable=false, children=[
  ui.image('Badge', ui.at([105, 5], 126, 'left'), badge(island)),
  ui.text('Name', ui.fill([200, 30, 330, 20]), 'island_' + island, size=50),
  downloads.item('Download', ui.at([-245, 3], 130, 'right'), island),
  // The item shows the pack as gone at once.
  downloads.deleteButton('Delete', ui.at([-100, 3], 130, 'right'), [island], kit.bind('Download', 'UpdateItemState')),
]);
local downloadsPage = ui.box('DownloadsPage', ui.band(), [ui.column(8, [10, 16]), ui.fit(height=true)], active=false,
                             children=[pack(island.type) for island in islands]);

local tab(i) =
  local kind = kinds[i];
  ui.panel(kind + 'Tab', ui.at(size=[320, 116]), 'pill_white', components=[
    ui.button(kit.bind('Settings', 'SwitchTabBIndex', i)),
    {
      type: menu + 'SettingsMenuContent',
      _type: kind,
      _canScroll: kind == 'Downloads',
      _head: 'Heading',
      _content: kind + 'Page',
      _rect: 'Pages',
      _activeTextColor: kit.palette.violet,
      _inactiveTextColor: '#aaa3c2',
    },
  ], children=ui.text('Heading', ui.fill([36, 24, 36, 14]), 'settings_tab_' + std.asciiLower(kind), color='#aaa3c2'));

// Beside the popup, on a wide screen.
local aside(id, x, size) =
  ui.image(id, ui.at([x, -40], size), art.sprite(id), components=anim.player(4, [anim.bob('.', 14), anim.sway('.', 3, phase=0.25)]), active=false);

// It hides the parents area, whose title would show when this one's slides away.
local sky = ui.box('Fade', ui.fill(-4), [ui.picture('common/sky#gradient', tappable=true), ui.group(0)]);

screens.popup('Settings', 'parents_settings', size=[1300, 930], fade=sky, type='OrvelCore.UI.ForParentsScreen', fields={
  _connectionAlertScreen: screens.id('ConnectionAlert'),
}, components=[{
  type: menu + 'SettingsMenuTabs',
  stepOrder: 1,  // after the pages and boxes that it moves
  _rect: 'Pages',
  _titleBar: 'Banner',
  _titleBarOffsetY: 220,
  _closeButton: 'Content/Close',
  _closeButtonOffsetY: 30,
  _tabs: [kind + 'Tab' for kind in kinds],
}, {
  type: menu + 'TabBackgroundChanger',
  _backgrounds: [{ Background: 'letter', TabType: 'Account' }, { Background: 'parcel', TabType: 'Downloads' }],
  _defaultBackground: 'balloons',
}], children=[
  aside('balloons', -780, [240, 620]),
  aside('letter', 780, [230, 340]),
  aside('parcel', 780, [230, 400]),
  ui.box('Tabs', ui.band(116, offset=128), ui.row(10), kit.times(3, tab)),
  ui.box('Pages', ui.fill([90, 92, 90, 252]), [ui.touchArea, ui.mask(), { type: 'ScrollView', horizontal: false }], [
    mainPage,
    accountPage,
    downloadsPage,
  ]),
])
