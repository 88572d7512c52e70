// An island's wheels, from its sheet of them: a template for each, which the car loads when the wheel is put on, and
// the same wheel on its platform in the garage. The car draws a wheel of radius 1.25 at its own size.
local kit = import 'lib/kit.libsonnet';
local physics = import 'lib/physics.libsonnet';
local sound = import 'lib/sound.libsonnet';

local radius = 1.25;

// `folder` is the set's address folder, the manifest's `templates` and 'Wheels'. `grow` gives, by key, how much
// larger than the car's own wheel each is put on (0.1 is 10%); the others grow by `usual`. `runners` gives, by key, the
// runner that a pair of skis hangs under its wheel; a car that it is put on takes the runner with it. With `drawn`,
// each wheel of the sheet is drawn at its own size, radius 125 times 1 + its growth, and is put on unscaled: so it fits
// a car on a caterpillar belt too, which keeps its wheels' scale and moves the belt out by that growth instead.
function(folder, art, grow={}, usual=0.1, runners={}, drawn=false) {
  keys:: art.roots,
  wheel(key):: local growth = std.get(grow, key, usual); kit.object(key, children=if std.objectHas(runners, key) then [runners[key]] else [], components=[
    art.renderer(key, 5),
    physics.circle(if drawn then radius * (1 + growth) else radius, trigger=true),
    sound.sound('wrench'),
    {
      type: 'Roadvale._DragableObjects.DragableWheel',
      wheelsPath: folder,
      wheelKey: key,
      percentOfScale: if drawn then 0 else growth,
      visualPercentOfScale: growth,
      isSkiing: std.objectHas(runners, key),
      tapClip: sound.clip('ratchet'),
    },
  ]),
  templates:: [kit.template(self.wheel(key), folder + '/' + key + '.prefab') for key in self.keys],
}
