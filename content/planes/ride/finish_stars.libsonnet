// The stars that pop up over the pilot when he has jumped out at the finish: the pilot holds them, hidden, as his
// children, and shows them one after another.
local kit = import 'lib/kit.libsonnet';
local particles = import 'lib/particles.libsonnet';
local art = kit.sheet(import 'planes/world/air/things.sheet');

local places = [[-1.6, 2.3, 0.8], [0, 2.9, 1.05], [1.6, 2.3, 0.8]];

{
  // `order` is above the pilot's own sprites, in his sorting group.
  stars(order=50):: kit.object('FinishStars', children=std.mapWithIndex(function(i, place) kit.object('FinishStar' + i, [
    { type: 'Kivo.Planes.FinishStars', star: 'Star', particle: 'Sparkles', _scaleTime: 0.35 },
  ], [
    kit.object('Star', children=art.object('prizeStar', scale=place[2], order=order + i, rotation=8 - 8 * i)),
    particles.stars('Sparkles', { sortingOrder: order + 5 }),
  ], position=[place[0], place[1]]), places)),
}
