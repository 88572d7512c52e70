local anim = import 'lib/animation.libsonnet';

// The tests add the component that has these actions.
local event(time, action, argument=null) = anim.event(time, action, argument, optional=true);

local puppet = anim.animator({
  Idle: anim.state() + anim.tag('Calm') + anim.to('Lean', 'IsLeaning == true', fade=0),
  Nod: anim.once(1, [anim.move('Head', y=[0, 1]), anim.scale('Head', 2), anim.turn('Head', 30), anim.show('Hat')])
       + anim.on('Nod', fade=0) + anim.next('Idle', fade=0),
  Duck: anim.loop(1, anim.move('Head', y=-2)) + anim.on(['Nod', 'Style == 2'], fade=0.5),
  Lean: anim.blend('Bend', [[0, anim.move('Head', x=-1)], [0.5, []], [1, anim.move('Head', x=3)]]),
  Drum: anim.loop(0.5) + event(0, 'Say', 'tick') + event(1, 'Say', 'tock') + anim.speed(parameter='Tempo'),
  Blush: anim.once(1, [anim.fade('Head', [1, 0]), anim.sprites('Head', ['common/particles#star', 'common/particles#heart'])]),
  Leave: anim.once(1, anim.show('.', [true, false])),
  Vanish: anim.once(1) + event(0.5, 'Vanish') + event(0.5, 'Say', 'too late'),
}, parameters={ Bend: 0.5, Tempo: 1 }, layers=[
  anim.layer('Lift', { Lifted: anim.loop(1, anim.move('Head', y=4)) }, weight=0),
  anim.layer('Bounce', { Bounced: anim.loop(1, anim.move('Head', y=1)) }, weight=0, additive=true),
]);

{
  kind: 'scene',
  objects: [
    {
      name: 'Puppet',
      components: [puppet],
      children: [{
        name: 'Head',
        position: [0, 5],
        rotation: -10,
        scale: 0.5,
        components: [{ type: 'SpriteRenderer', sprite: 'common/particles#dot' }],
        children: [{ name: 'Hat', active: false }],
      }],
    },
    { name: 'Tree', position: [3, 1], components: [anim.idle.sway(10, 2, phase=0), anim.idle.bob(0.5, 2, phase=0), anim.idle.breathe()] },
  ],
}
