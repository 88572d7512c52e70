// The runner that hangs under each wheel of a car on skis, and under the skis on the garage's shelf.
local kit = import 'lib/kit.libsonnet';
local art = kit.sheet(import 'runner.sheet');

{
  runner: kit.object('Runner', [art.renderer('runner', -1), { type: 'Roadvale.SkiRunner' }]),
}
