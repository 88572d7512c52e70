// Bad on purpose: a tap sets a trigger that the pot's animator does not have.
{
  kind: 'template',
  root: { name: 'Pot', components: [
    { type: 'Animator', controller: { layers: [{ name: 'Base', states: [{ name: 'Idle' }] }], parameters: [{ name: 'Stir', type: 'Trigger' }] } },
    { type: 'TapGesture', onTap: [{ target: '.:Animator', action: 'SetTrigger', argument: 'Stri' }] },
  ] },
}
