// The hero ashore who bounces on a trampoline island: a body of its own, a joint by which a finger pulls it, and an
// animator told what the trampoline does ("IsJumping", "IsFalling", "IsDragging", "Landing", "JumpPower").
local anim = import 'lib/animation.libsonnet';
local hero = import 'lib/hero.libsonnet';
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';

local moves = hero.standing;
local calm = ['IsJumping == false', 'IsFalling == false', 'IsDragging == false'];
local away = anim.to('Dragging', 'IsDragging == true');

local states = {
  Idle: moves.idle + anim.to('Jumping', 'IsJumping == true') + anim.to('Falling', 'IsFalling == true') + away,
  Jumping: moves.whee + hero.silent + anim.to('Falling', 'IsFalling == true', fade=0.2) + away + anim.to('Idle', calm, fade=0.3),
  Falling: moves.flail + hero.silent + anim.to('Land', 'Landing', fade=0.05) + anim.to('Jumping', 'IsJumping == true', fade=0.1) + away + anim.to('Idle', calm, fade=0.3),
  Land: moves.land + anim.to('Jumping', 'IsJumping == true', fade=0.1) + away + anim.next('Idle'),
  Dragging: moves.surprised + anim.next('Held') + anim.to('Idle', 'IsDragging == false', fade=0.2),
  Held: moves.scared + anim.to('Idle', 'IsDragging == false', fade=0.2),
};

{
  controllerAddress: 'boats/games/jumper',
  controller: anim.controller(states, parameters={ JumpPower: 'int', DragPower: 'int', Landing: 'trigger' }),
  address(costume):: 'boats/games/jumper_' + costume,
  // The hero in the costume of `home`, an island's manifest, for the route of an island whose game it plays.
  template(home):: kit.template($.object(home.costume.sheet), $.address(home.costume.name)),
  mass: 10,  // the trampoline's impulses of 70 to 260 suit it

  object(costume):: hero.object(
    costume,
    anim.use($.controllerAddress),
    order=-26,
    name='Jumper',
    components=[
      // Heavier than the sky's own gravity, so that the highest bounce still keeps the hero on the screen.
      physics.body($.mass, { gravityScale: 7, freezeRotation: true, angularDrag: 0 }),
      physics.boxAround([-0.8, 0, 1.6, 2.9], trigger=true),
      physics.targetJoint(frequency=6, maxForce=12000),
    ],
  ),
}
