// The hero on the menu's beach, and the marker that it walks back to.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

local moves = hero.standing;
local pastimes = ['lookAround', 'whistle', 'wave', 'point'];
// The walk begins a little before the hero is moved, so it first looks where it is going.
local setsOff = anim.to('Ready', 'IsWalking == true') + anim.to('Ready', 'IsRunning == true');
local resting = anim.tag('Idle') + setsOff + anim.to('Jump', ['Happy', 'RandomID == 0']) + anim.to('Laughing', 'Happy') + anim.to('No', 'Angry');
local stops(flag) = anim.to('Idle', flag + ' == false');

local animator = anim.animator({
  Idle: moves.idle + resting + anim.event(0.5, 'PlayRandomAnimation') + {
    transitions+: std.flattenArrays(kit.times(std.length(pastimes), function(i)
      anim.to(pastimes[i], 'RandomID == ' + i, at=2).transitions)),
  },
  Ready: moves.surprised + hero.silent + { clip+: { length: 0.8 } }
         + anim.to('Run', 'IsRunning == true', at=0.65) + anim.to('Walk', 'IsWalking == true', at=0.65)
         + anim.to('Idle', ['IsWalking == false', 'IsRunning == false']),
  Walk: moves.walk + anim.speed(1.5) + stops('IsWalking'),
  Run: moves.run + stops('IsRunning'),
  Jump: moves.jump + anim.next('Idle'),
  Laughing: moves.laugh + anim.next('Idle'),
  No: moves.refuse + anim.next('Idle'),
} + { [name]: moves[name] + hero.silent + resting + anim.next('Idle') for name in pastimes });

function(y) [
  kit.object('HeroPlace', position=[0, y]),
  hero.object('plain', animator, position=[0, y, -1], sortingLayer='ForegroundObjects', order=1, components=[
    physics.box([2.2, 3.2], [0, 1.6], trigger=true),
    { type: 'Kivo.MainMenu.MenuHero', _heroPosition: 'HeroPlace', _heroPositionXOffset: 2.5, _heroScale: 0.95, _walkSpeed: 4, _runSpeed: 9, _runDistance: 6 },
    { type: 'Kivo.MainMenu.HeroFollowSwipe', _hero: '.', _heroTransform: '.', _speedMultiplier: 1, _xOffset: 2.5 },
    { type: 'HeroTap', onClick: kit.bind('.', 'PlayHappyAnimation') },
  ], children=kit.object('Shadow', kit.renderer('common/ui#shadow', -1))),
]
