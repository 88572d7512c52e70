// Rows of voices that the roads' things call out with when a finger taps them (Roadvale.SoundRandom): the first of
// the first two rows, or any of a later one.
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';

kit.asset('Roadvale.SoundSO', address='cars/track/voices', fields={
  soundData: [
    { _clips: sound.clips(['pop']) },
    { _clips: sound.clips(['common/animals/cat']) },
    // The pets at the city's windows.
    { _clips: sound.clips(['common/animals/cat', 'common/animals/dog', 'common/animals/duck', 'common/animals/parrot']) },
  ],
})
