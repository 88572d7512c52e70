// Sounds and music in scenes and templates. docs/sound.md lists the shared sounds and has an example.
//
// Wherever a clip is asked for, a bare name such as 'pop' is that of a shared sound; anything else is an address.

local address(clip) =
  if std.primitiveEquals(std.type(clip), 'null') then null
  else if std.length(std.splitLimit(clip, '/', 1)) > 1 then clip
  else 'common/sounds/' + clip;
local addresses(clips) = [address(clip) for clip in clips];

// With a range, it is heard from where it stands and is silent that far from the listener.
local source(clip=null, volume=1, loop=false, play=false, pitch=1, range=0) = {
  type: 'AudioSource',
  clip: address(clip),
  volume: volume,
  loop: loop,
  playOnEnable: play,
  pitch: pitch,
  [if range > 0 then 'spatialBlend']: 1,
  [if range > 0 then 'maxDistance']: range,
};

{
  clip: address,
  clips: addresses,
  voice(name): 'common/voice/' + name,
  animal(name): 'common/animals/' + name,
  // takes('common/voice/giggle', 3) is giggle, giggle_2 and giggle_3.
  takes(clip, count): std.makeArray(count, function(i) address(clip) + (if i > 0 then '_' + (i + 1) else '')),

  // Components
  source: source,
  ambience(clip, volume=1, range=0): source(clip, volume, loop=true, play=true, range=range),
  listener: { type: 'AudioListener' },
  lowPass(cutoff=22000): { type: 'AudioLowPassFilter', cutoff: cutoff },
  sound(clip=null, clips=[], volume=1, range=70, source=null): {
    type: 'Kivo.Common.Sound',
    clip: address(clip),
    clips: addresses(clips),
    _volume: volume,
    _maxDistance: range,
    _audioSource: source,
  },

  // Objects
  // It also sounds the showing of any screen.
  soundsPlayer: {
    name: 'SoundsPlayer',
    components: [source(), { type: 'Kivo.Common.SoundsPlayer' }, $.sound('popup'), { type: 'PopupSound' }],
  },
  musicPlayer(tunes): {
    name: 'MusicPlayer',
    components: [source(), { type: 'Kivo.Common.Audio.MusicPlayer', musicSongs: tunes }],
  },
  // `containers` is { ISLAND TYPE: ADDRESS }, each address that of a template whose root is a musicContainer.
  islandMusicPlayer(containers): {
    name: 'MusicPlayer',
    components: [source(), {
      type: 'Kivo.Common.Audio.MusicPlayerByIslandType',
      _musicData: [
        { _islandType: island, _musicContainer: containers[island] }
        for island in std.objectFieldsEx(containers, false)
      ],
    }],
  },
  musicContainer(tunes): {
    name: 'Music',
    components: [{ type: 'Kivo.Common.Audio.LocationMusicData', _musicClips: tunes }],
  },
}
