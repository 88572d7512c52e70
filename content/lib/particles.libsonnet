// Ready particle effects. Each function gives an object; docs/particles.md lists the settings that override its own:
//
//   particles.sparkle('Shine', { radius: 2, sortingOrder: 30 }) { position: [0, 1] }
//
// A burst waits for Play, and a stream runs while its object is active. Both scale with their object.
local palette = (import 'lib/kit.libsonnet').palette;

local pictures(ids) = ['common/particles#' + id for id in ids];
local anyAngle = { startRotation: [0, 360] };
local fadeOut(from) = [[from, '#ffffff'], [1, '#ffffff00']];
local fadeInAndOut = [[0, '#ffffff00'], [0.1, '#ffffff'], [0.8, '#ffffff'], [1, '#ffffff00']];
local popAndShrink = [[0, 0.2], [0.15, 1], [0.65, 0.9], [1, 0]];
local twinkle = [[0, 0], [0.25, 1], [0.5, 0.55], [0.7, 0.85], [1, 0]];

{
  local particles = self,

  // ---- Building blocks -----------------------------------------------------------------------------------------------

  system(name, settings, children=[]):: {
    name: name,
    components: [{ type: 'ParticleSystem', sortingOrder: 20 } + settings],
    children: children,
  },
  // Settings that turn any effect into a single burst, or into a steady stream.
  burst(count):: { looping: false, playOnEnable: false, prewarm: false, duration: 0.05, rateOverTime: 0, bursts: [{ count: count }] },
  stream(rate):: { looping: true, playOnEnable: true, duration: 1, rateOverTime: rate, bursts: [] },
  // Settings for a template that plays when it is made and then removes itself.
  disposable:: { playOnEnable: true, stopAction: 'Destroy' },
  // Settings for a system that only emits for another's `subEmitters`.
  driven:: { playOnEnable: false, playWithParent: false },
  // A `startColor` that picks one of these colours, and nothing between them.
  oneOf(colors):: [[(i + side) / std.length(colors), colors[i]] for i in std.range(0, std.length(colors) - 1) for side in [0, 1]],
  pictures:: pictures,

  // No blue: it would be lost against the sky.
  local party = particles.oneOf([palette[color] for color in ['red', 'orange', 'yellow', 'green', 'cream', 'violet', 'pink']]),
  local effect(defaults) = function(name, settings={}) particles.system(name, defaults + settings),
  // What a child system shares with the effect it belongs to.
  local alike(settings) = { [field]: settings[field] for field in ['sortingLayer', 'sortingOrder', 'maskInteraction', 'space'] if field in settings },
  local timing(settings) = { [field]: settings[field] for field in ['playOnEnable', 'looping', 'duration', 'startDelay'] if field in settings },
  local along(settings) = alike(settings) + timing(settings),

  // ---- Bursts ----------------------------------------------------------------------------------------------------------

  // Something appears, vanishes or lands.
  puff:: effect(particles.burst(12) + anyAngle + {
    sprites: pictures(['puff', 'smoke']), shape: 'Ring', radius: 0.2, startLifetime: [0.45, 0.8], startSpeed: [1.5, 5],
    drag: 4.5, velocityY: 0.5, startSize: [0.6, 1.15], spin: [-70, 70], sizeOverLife: [[0, 0.4], [0.25, 1], [0.6, 0.8], [1, 0]],
  }),
  // A tap is answered.
  twinkle:: effect(particles.burst(12) + {
    sprites: pictures(['sparkle']), shape: 'Ring', radius: 0.25, startLifetime: [0.45, 0.85], startSpeed: [2, 5.5], drag: 4,
    startSize: [0.35, 0.75], startColor: [[0, '#ffffff'], [1, '#ffe680']], sizeOverLife: twinkle,
  }),
  // A reward.
  stars(name, settings={}):: particles.system(name, particles.burst(10) + anyAngle + {
    sprites: pictures(['star']), shape: 'Ring', radius: 0.2, spread: 250, startLifetime: [0.8, 1.2], startSpeed: [4, 8], drag: 2.2,
    gravity: 0.55, startSize: [0.45, 0.85], spin: [-220, 220], sizeOverLife: popAndShrink,
  } + settings, [particles.twinkle('Twinkle', along(settings))]),
  hearts:: effect(particles.burst(7) + {
    sprites: pictures(['heart']), radius: 0.35, spread: 130, startLifetime: [1, 1.5], startSpeed: [2.5, 5.5], drag: 2.5, velocityY: 0.8,
    wobble: 0.08, startSize: [0.4, 0.7], startRotation: [-20, 20], startColor: particles.oneOf(['#ff8fc0', '#ff6688']), sizeOverLife: popAndShrink,
  }),
  confetti:: effect(particles.burst(90) + anyAngle + {
    sprites: pictures(['paper', 'paper', 'pennant', 'streamer', 'plainStar']), radius: 0.2, spread: 85, startLifetime: [2.2, 3.4],
    startSpeed: [6, 22], drag: 2.6, gravity: 0.5, wobble: 0.14, wobbleRate: 0.9, flutter: 1.4, startSize: [0.24, 0.42], spin: [-200, 200],
    startColor: party, sizeOverLife: [[0.85, 1], [1, 0]],
  }),
  splash(name, settings={}):: particles.system(name, particles.burst(22) + {
    sprites: pictures(['drop']), shape: 'Line', radius: 0.4, spread: 70, startLifetime: [0.6, 1], startSpeed: [3.5, 8], gravity: 1.4,
    startSize: [0.25, 0.55], alignToMotion: true, startColor: [[0, '#ffffff'], [1, '#8fdcff']], sizeOverLife: popAndShrink,
  } + settings, [particles.puff('Foam', particles.burst(8) + {
    sprites: pictures(['puff']), shape: 'Line', radius: 0.55, spread: 160, startSpeed: [0.5, 2.5], velocityY: 0, startSize: [0.4, 0.8],
    startColor: if 'startColor' in settings then settings.startColor else '#eefaff',
  } + along(settings))]),
  // Bits of whatever broke or was bitten: give them its `startColor`.
  crumbs:: effect(particles.burst(12) + anyAngle + {
    sprites: pictures(['crumb']), radius: 0.2, spread: 150, startLifetime: [0.55, 0.95], startSpeed: [2.5, 6], gravity: 1.4,
    startSize: [0.14, 0.32], spin: [-300, 300], startColor: '#c98a4b', sizeOverLife: [[0.7, 1], [1, 0]],
  }),
  leaves:: effect(particles.burst(10) + anyAngle + {
    sprites: pictures(['leaf']), radius: 0.9, startLifetime: [1.6, 2.6], startSpeed: [0.8, 3], drag: 2.2, gravity: 0.28, wobble: 0.25,
    wobbleRate: 0.7, flutter: 0.6, startSize: [0.35, 0.55], spin: [-90, 90], startColor: [[0, '#4fbf6b'], [1, '#b5e05a']], colorOverLife: fadeOut(0.75),
  }),
  // One widening ring.
  ripple:: effect(particles.burst(1) + {
    sprites: pictures(['ring']), startLifetime: 0.45, startSpeed: 0, startSize: 2.4, sizeOverLife: [[0, 0.15], [0.4, 0.75], [1, 1]], colorOverLife: fadeOut(0.3),
  }),

  // ---- Streams ---------------------------------------------------------------------------------------------------------

  smoke:: effect(particles.stream(5) + anyAngle + {
    sprites: pictures(['smoke', 'puff']), radius: 0.06, spread: 18, startLifetime: [1.6, 2.2], startSpeed: [1.1, 1.5], drag: 0.3,
    forceX: [0.1, 0.35], startSize: [0.75, 1.05], spin: [-40, 40], sizeOverLife: [[0, 0.2], [0.3, 0.65], [1, 1.15]], colorOverLife: fadeOut(0.4),
  }),
  // Blows toward -x, and more the faster its object moves.
  exhaust:: effect(particles.stream(5) + anyAngle + {
    sprites: pictures(['puff']), rateOverDistance: 1, direction: 172, spread: 25, startLifetime: [0.55, 0.9], startSpeed: [1.2, 2], drag: 1.5,
    forceY: 1.4, startSize: [0.45, 0.7], spin: [-90, 90], sizeOverLife: [[0, 0.3], [0.45, 1], [1, 0.6]], colorOverLife: fadeOut(0.45),
  }),
  sparkle:: effect(particles.stream(9) + {
    sprites: pictures(['sparkle']), radius: 1, startLifetime: [0.7, 1.2], startSpeed: [0, 0.25], velocityY: 0.2, startSize: [0.3, 0.7],
    startColor: [[0, '#ffffff'], [1, '#ffe680']], sizeOverLife: twinkle,
  }),
  // They burst when they die, and when game code triggers sub-emitter 0.
  bubbles(name, settings={}):: particles.system(name, particles.stream(5) + {
    sprites: pictures(['bubble']), radius: 0.3, spread: 35, startLifetime: [1.6, 2.8], startSpeed: [0.8, 1.5], wobble: 0.1, wobbleRate: 0.8,
    startSize: [0.22, 0.65], sizeOverLife: [[0, 0.2], [0.15, 0.85], [1, 1.1]], subEmitters: [{ system: 'Pop' }],
  } + settings, [particles.system('Pop', particles.burst(7) + particles.driven + alike(settings) + {
    sprites: pictures(['dot']), shape: 'Ring', radius: 0.18, startLifetime: 0.25, startSpeed: [1, 1.8], drag: 4, startSize: [0.06, 0.11], sizeOverLife: [[0, 1], [1, 0]],
  })]),
  fire:: effect(particles.stream(24) + {
    sprites: pictures(['flame']), shape: 'Line', radius: 0.3, spread: 14, startLifetime: [0.45, 0.75], startSpeed: [0.8, 1.5], forceY: 1.5,
    wobble: 0.03, wobbleRate: 2, startSize: [0.6, 0.95], startRotation: [-12, 12], sizeOverLife: [[0, 0.5], [0.25, 1], [1, 0]],
    colorOverLife: [[0, '#fff2a0'], [0.3, palette.yellow], [0.6, palette.orange], [1, palette.red]],
  }),
  // Falls from a line twenty units wide.
  snow:: effect(particles.stream(10) + anyAngle + {
    sprites: pictures(['snowflake', 'dot', 'snowflake']), shape: 'Line', radius: 10, direction: -90, spread: 20, prewarm: true, startLifetime: [7, 9],
    startSpeed: [0.9, 1.6], wobble: 0.25, wobbleRate: 0.3, startSize: [0.12, 0.36], spin: [-40, 40], colorOverLife: fadeInAndOut,
  }),
  notes:: effect(particles.stream(2.5) + {
    sprites: pictures(['note']), radius: 0.2, spread: 70, startLifetime: [1.4, 1.9], startSpeed: [1, 1.5], wobble: 0.1, startSize: [0.4, 0.6],
    startRotation: [-20, 20], startColor: party, sizeOverLife: popAndShrink,
  }),
  // Rockets that climb some six units on a glittering trail and bloom in their own colour.
  fireworks(name, settings={})::
    local part(name, own) = particles.system(name, own + particles.driven + alike(settings));
    particles.system(name, particles.stream(0) + {
      duration: 1.4, bursts: [{ count: 1 }, { time: 0.6, count: 1 }],
      sprites: pictures(['spark']), shape: 'Line', radius: 1.5, spread: 36, startLifetime: [0.75, 0.95], startSpeed: [8.5, 11.5], gravity: 0.7,
      startSize: 0.8, alignToMotion: true, startColor: particles.oneOf(['#ff6b6e', '#ffb347', '#ffe45c', '#7be58f', '#b68cff', '#ff8fc0']),
      subEmitters: [
        { system: 'Flash', inheritColor: true }, { system: 'Bloom', inheritColor: true }, { system: 'Glitter' }, { system: 'Trail', when: 'Alive' },
      ],
    } + settings, [
      part('Trail', particles.stream(45) + {
        sprites: pictures(['sparkle']), startLifetime: [0.3, 0.55], startSpeed: [0, 0.6], startSize: [0.18, 0.34], startColor: '#fff0b0', sizeOverLife: [[0, 1], [1, 0]],
      }),
      part('Flash', particles.burst(1) + {
        sprites: pictures(['glow']), startLifetime: 0.35, startSpeed: 0, startSize: 4.5, sizeOverLife: [[0, 0.3], [0.3, 0.9], [1, 1]], colorOverLife: fadeOut(0.2),
      }),
      part('Bloom', particles.burst(34) + anyAngle + {
        sprites: pictures(['plainStar']), startLifetime: [1, 1.35], startSpeed: [6, 8.5], drag: 3, gravity: 0.14, startSize: [0.3, 0.46],
        spin: [-160, 160], sizeOverLife: popAndShrink, subEmitters: [{ system: 'Streak', when: 'Alive', inheritColor: true }],
      }),
      part('Streak', particles.stream(22) + {
        sprites: pictures(['dot']), maxParticles: 900, startLifetime: 0.4, startSpeed: 0, startSize: 0.14, sizeOverLife: [[0, 1], [1, 0]],
      }),
      part('Glitter', particles.burst(16) + {
        sprites: pictures(['sparkle']), startLifetime: [0.8, 1.5], startSpeed: [1, 4.5], drag: 3, gravity: 0.1, startSize: [0.3, 0.55], sizeOverLife: twinkle,
      }),
    ]),
}
