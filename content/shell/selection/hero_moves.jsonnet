// The moves of the hero in every selection scene.
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';

local moves = hero.standing;
local pastimes = ['jump', 'laugh', 'lookAround', 'whistle', 'point', 'twirl'];  // a tap plays one of the first two
// Every state is open to a tap: one on the head or the body answers at once, also in the middle of a greeting or a yawn.
local back = anim.next('Idle') + anim.tag('Idle');

anim.document(anim.controller(start='Hello', states={
  Hello: anim.state(moves.idle.clip) + anim.tag('Idle') + anim.to('Wave', [], at=0.2),  // until the cover has lifted
  Wave: moves.wave + back,
  Idle: moves.idle + anim.tag('Idle'),
  Boring: moves.yawn + anim.on('Boring') + back,
  Swipe: moves.surprised + anim.on('Swipe') + back,
  HeadTap: moves.giggle + anim.on('HeadTap') + back,
} + {
  [pastimes[i]]: moves[pastimes[i]] + anim.on(['Random', 'RandomAnimID == ' + i]) + back
  for i in std.range(0, std.length(pastimes) - 1)
}))
