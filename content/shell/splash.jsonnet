// The first scene: the logo hops in while everything that lasts the whole run is set up.
local analytics = import 'lib/analytics.libsonnet';
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local render = import 'lib/render.libsonnet';
local sounds = import 'lib/sound.libsonnet';
local logo = kit.sheet(import 'common/logo.sheet');
local sky = kit.sheet(import 'common/sky.sheet');

local letters = ['letter_k', 'letter_i', 'letter_v', 'letter_o'];

local cloud(id, position, scale) =
  sky.object(id, position, scale=scale, sortingLayer='Far', components=anim.idle.drift(0.4, 6));

local hill(name, points, color, order) =
  kit.object(name, render.ground(points, bottom=-8, color=color, order=order, sortingLayer='Background'));

kit.scene(address='Splash', buildIndex=0, objects=[
  kit.object('Managers', { type: 'ManagersController', _managerPrefabs: ['@common/cloud/store', '@common/downloads/manager'] }),
  analytics.container,
  kit.object('StartApp', [
    { type: 'StartAppDontDestroyOnLoadContainer' },
    { type: 'OrvelCore.Utils.UserPrefs.StartApp' },
    { type: 'Kivo.Common.LocaleManager' },
    { type: 'ScreenSleepBlocker' },
  ]),
  kit.object('RateUs', [
    { type: 'OrvelCore.Common.Rate.RateDontDestroyOnLoadContainer' },
    { type: 'OrvelCore.Common.Rate.RateUsKivo' },
  ]),
  kit.object('UserPreferences', { type: 'Kivo.Common.UserPreferences' }),

  render.camera(5, components=sounds.listener),
  kit.object('Sky', render.sky([40, 10.2])),
  cloud('cloud_puffy', [-6.4, 3.3], 0.8),
  cloud('cloud_long', [6, 3.7], 0.7),
  cloud('cloud_small', [9.6, 1.2], 1),
  cloud('cloud_small', [-10, 0.6], 0.9),
  hill('FarHills', [[-20, -2], [-12, -1.2], [-7, -2.4], [-2, -1.9], [3, -2.6], [8, -1.3], [13, -2.3], [20, -1.5]], '#a9def0', 0),
  hill('Meadow', [[-20, -3], [-9, -2.9], [-3, -3.7], [4, -3.1], [10, -3.7], [20, -3]], '#9be08f', 1),
  hill('Grass', [[-20, -4.6], [-8, -4.5], [0, -3.9], [8, -4.6], [20, -4.3]], '#6fcf7a', 2),

  kit.object('Logo', position=[0, 1.9], children=[
    logo.rig('logo'),
    particles.stars('Stars', { playOnEnable: true, startDelay: 0.35, radius: 2.5 }),
  ], components=[
    sounds.source('shell/splash_jingle', play=true),
    { type: 'SwitchScene' },
    anim.animator({
      Idle: anim.once(1.5, [
        anim.during(0, 0.25, anim.pop('logo')),
        [anim.during(0.15 + 0.08 * i, 0.5 + 0.08 * i, anim.hop(letters[i], 0.5)) for i in std.range(0, 3)],
      ]) + anim.event(0.8, 'LoadScene', 'MainMenu'),
    }),
  ]),
  hero.object('plain', animator=anim.animator({ Idle: hero.standing.wave + hero.silent })) + { position: [0.3, -4.2] },
])
