// The upgrades that the cars garages offer, by platform. Every garage offers them all; each is a template at
// main path / type / key.prefab, made by upgrades.jsonnet.
{
  mainPath: 'Upgrades',
  platforms: [
    { type: 'Rockets', keys: ['TwinRockets', 'StarRocket'], behaviour: 'Default', color: '#ffdcec' },
    { type: 'Balloons', keys: ['HeartBalloon', 'StarBalloon', 'RoundBalloon'], behaviour: 'Balloon', color: '#cdeffd' },
    { type: 'Toys', keys: ['Propeller', 'JackInBox'], behaviour: 'Default', color: '#fff0b8' },
    { type: 'Lights', keys: ['Siren', 'Horn'], behaviour: 'Default', color: '#e6d9ff' },
    { type: 'Plumes', keys: ['BubbleBlower', 'Chimney'], behaviour: 'Default', color: '#d3f5cf' },
    { type: 'Parachutes', keys: ['Parachute'], behaviour: 'Disposable', color: '#ffe3c2' },
  ],
  address(type, key):: self.mainPath + '/' + type + '/' + key + '.prefab',
}
