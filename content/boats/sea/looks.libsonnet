// The sky's colours at each time of day, the orders of its things, and the addresses of what the sea copies.
{
  // Top to bottom, and the tint of the far islands under it. No black: the night's darkest is the ink.
  palettes: {
    Morning: { toColorTop: '#62b9f0', toColorMidTop: '#9fd4f4', toColorMidBot: '#ffd9c9', tocolorBot: '#ffefc2', farIsland: '#f3c9d6' },
    Day: { toColorTop: '#3fb0f2', toColorMidTop: '#6cc6f6', toColorMidBot: '#a9e1fb', tocolorBot: '#d4f3ff', farIsland: '#b8e4f6' },
    Night: { toColorTop: '#3a2e5c', toColorMidTop: '#4b3f86', toColorMidBot: '#6a5fb0', tocolorBot: '#9d8fd0', farIsland: '#7466b4' },
  },

  // On the sorting layer "Sky", back to front; far islands are on "Far".
  orders: { stars: 4, moon: 8, clouds: 12, far: 2, fireflies: 10, beads: 14, friend: -44 },

  starSeeds: [11, 23, 37],
  // Points of each figure, about its middle.
  figures: {
    Kite: [[-1.6, -0.6], [-0.4, 0.9], [1.2, 1.3], [1.8, -0.2], [0.2, -1.1]],
    Dipper: [[-2.2, 0.8], [-1.2, 0.5], [-0.3, 0.7], [0.5, 0.2], [0.5, -0.9], [1.9, -1], [2, 0.1]],
    Crown: [[-2, -0.2], [-1.1, 0.8], [0, 0.1], [1.1, 0.9], [2, -0.1]],
  },

  cloud:: 'boats/sea/cloud',
  starField(seed):: 'boats/sea/stars_' + seed,
  figure(name):: 'boats/sea/figure_' + name,
  weather(name):: 'boats/sea/weather_' + name,
  moon:: 'boats/sea/moon',
  fireflies:: 'boats/sea/fireflies',
  wave:: 'boats/sea/swell',
  bead:: 'boats/sea/bead',
  friend:: 'boats/sea/friend',
  farSails:: 'boats/sea/far_sails',
  starsMaterial:: 'boats/sea/stars',
  farMaterial:: 'boats/sea/far_islands',
}
