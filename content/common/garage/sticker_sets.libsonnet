// The stickers on offer, by platform, and those that the rides give, in the order of earning.
{
  offered: [
    { type: 'Racing', stickers: ['star', 'heart', 'bolt', 'flag'], color: '#cdeffd', free: true },
    { type: 'Animals', stickers: ['cat', 'frog', 'ladybird', 'butterfly'], color: '#fff0b8' },
    { type: 'Sky', stickers: ['sun', 'rainbow', 'flower', 'moon'], color: '#d3f5cf' },
    { type: 'Treats', stickers: ['strawberry', 'ice_cream', 'melon', 'cupcake'], color: '#e6d9ff' },
    { type: 'Sea', stickers: ['fish', 'whale', 'octopus', 'duck'], color: '#ffdcec' },
  ],
  earned: ['crown', 'rocket', 'trophy', 'gem'],

  sprite(id):: 'common/garage/stickers#' + id,
  template(id):: 'common/garage/sticker/' + id,
}
