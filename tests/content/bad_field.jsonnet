// Bad on purpose: a body has no such field.
{ kind: 'template', root: { name: 'Boat', children: [{ name: 'Mast', components: [{ type: 'Body', weight: 1 }] }] } }
