// The controls of a pack that can be downloaded. Both are round, and want a square place.
local kit = import 'lib/kit.libsonnet';
local sound = import 'lib/sound.libsonnet';
local ui = import 'lib/ui.libsonnet';

// A box between two corners, given as fractions of the parent.
local part(min, max) = { type: 'RectTransform', anchorMin: min, anchorMax: max, sizeDelta: [0, 0] };
local around(center, radius) = part(kit.sub(center, [radius, radius]), kit.add(center, [radius, radius]));
local middle = [0.5, 0.5];

// The item keeps its first and last dot alike, so they share a place.
local dots = kit.times(9, function(i) 'Dot' + i);
local icon(state, sprite) = ui.image(state, around(middle, 0.29), sprite, active=false);

{
  // Shows the pack's state, and downloads it at a tap. For an island of the menu, `type` is 'MenuIslandItem' and
  // `fields` gives `_buttonGame` and `_disableCompleteButton: true`.
  item(name, place, label, type='SettingsMenuItem', fields={})::
    ui.box(name, place, [
      ui.picture('button_rim', tappable=true),
      ui.button(kit.bind('.', 'ButtonClick')),
      {
        type: type,
        _assetLabelReference: label,
        _canvasGroup: 'States',
        _bgMain: '.',
        _bgColored: 'Tint',
        _bgColors: [kit.palette.blue, kit.palette.violet, kit.palette.violet, kit.palette.red, kit.palette.green],
        _progressBar: 'Progress',
        _processing: dots,
        _states: ['CanDownload', 'IsLoading', 'Processing', 'Error', 'Complete'],
      } + fields,
    ], [
      ui.image('Tint', around([0.5, 0.515], 0.435), 'button_face'),
      ui.box('States', around([0.5, 0.515], 0.5), ui.group(), [
        icon('CanDownload', 'icon_download'),
        ui.box('IsLoading', around(middle, 0.35), ui.picture('ring', kit.alpha(kit.palette.white, 0.3)), [
          ui.box('Progress', ui.fill(), ui.picture('ring', kit.palette.yellow) + { fill: 'Clockwise', fillAmount: 0 }),
          ui.image('Arrow', around(middle, 0.24), 'icon_download'),
        ], active=false),
        ui.box('Processing', ui.fill(), active=false, children=kit.times(std.length(dots), function(i)
          ui.image(dots[i], around(kit.add(middle, kit.polar(90 - 45 * i, 0.25)), 0.06), 'circle'))),
        icon('Error', 'icon_replay'),
        icon('Complete', 'icon_tick'),
      ]),
    ]),

  // Removes the packs with these labels from the device, then runs `onClick`.
  deleteButton(name, place, labels, onClick=[])::
    ui.box(name, place, [
      ui.picture('button_red', tappable=true),
      sound.source('tap'),
      { type: 'Button', onPress: kit.bind('.:AudioSource', 'Play'), onClick: kit.bind('.', 'ClearCache') + onClick, disabledTint: [1, 1, 1, 0.35] },
      { type: 'DeleteAction', isAssetLabelReferencesList: true, assetLabelReferenceList: labels },
    ], [ui.image('Icon', around([0.5, 0.515], 0.31), 'icon_bin')]),
}
