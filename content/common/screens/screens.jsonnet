// The screens that the controller itself needs, and the popup of an island that is not there yet.
local anim = import 'lib/animation.libsonnet';
local kit = import 'lib/kit.libsonnet';
local screens = import 'lib/screens.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';

local art = kit.sheet(import 'common/screens/art.sheet');

local snores = kit.times(3, function(i) 'Snore' + i);
local exit = screens.popup('Exit', 'exit_title', [
  ui.box('Bedroom', ui.at([0, 50], [700, 340]), anim.player(3.2, [
    anim.breathe('Car', 0.035),
    [anim.pulse(snores[i], 0.25, phase=-i / 5) for i in [0, 1, 2]],
  ]), [
    ui.image('Moon', ui.at([-300, 50], 150), 'common/sky#moon', '#ffdf6b'),
    ui.image('Car', ui.at([0, -170], [420, 330], pivot='bottom'), art.sprite('sleeping_car')),
    [ui.image(snores[i], ui.at([160 + 58 * i, 40 + 42 * i], 36 + 14 * i), art.sprite('snore')) for i in [0, 1, 2]],
  ]),
  ui.textButton('Leave', ui.at([-205, 140], [380, 140], 'bottom'), 'exit_leave', 'orange', kit.bind('Exit', 'QuitApp'), 'exit'),
  ui.textButton('Stay', ui.at([205, 140], [380, 140], 'bottom'), 'exit_stay', 'green', icon='play'),
], type='OrvelCore.UI.ExitScreen', closers=['Close', 'Stay'], components=sound.source(sound.voice('yawn')), fields={
  _showEvent: kit.bind('.:AudioSource', 'Play'),
});

local dots = kit.times(3, function(i) 'Dot' + i);
local processing = screens.screen('Processing', type='OrvelCore.UI.ProcessingScreen', children=[
  ui.box('Content', ui.at(size=[500, 200]), ui.row(50), [ui.image(dot, ui.at(size=90), 'circle') for dot in dots]),
], fields={ _dots: dots, _upScaleColorAlpha: 1 });

// A child opens this one, so it has no words.
local soon = screens.popup('SoonIsland', null, [
  ui.image('Sun', ui.at([290, 190], 150), 'common/sky#sun', components=anim.player(4, anim.pulse('.'))),
  ui.image('Cloud', ui.at([-320, 90], 170), 'common/sky#cloud_small', '#d4ecfb', anim.player(5, anim.bob('.', 10))),
  ui.image('Island', ui.at([0, 40], [720, 520]), art.sprite('building_site'), components=anim.player(3.5, anim.sway('.', 1.2))),
  ui.iconButton('Ok', ui.at([0, 50], 170, 'bottom'), 'tick', 'green'),
], [1000, 760], 'OrvelCore.Common.MainMenu.SoonIslandScreen', closers=['Close', 'Ok']);

screens.documents('common/screens', [
  screens.notice('ConnectionAlert', 'offline_title', 'offline_text', art.sprite('lost_cloud'), 'OrvelCore.UI.ConnectionAlertScreen'),
  exit,
  processing,
  soon,
])
