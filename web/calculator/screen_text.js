// The text screen in the page (page.js hands it over at every key
// wait, as vornekal-snap --text writes it): one row a line, laid over the
// canvas cell on cell to be selected, copied and read aloud; a polite live
// region that says the lines that changed since the last wait; and the
// document's title, which names the screen shown. Put before the generated
// script, with page.js.
'use strict';

var vkScreenText = {
  rows: [],
  layer: null,
  changes: null,

  start: function () {
    this.layer = document.getElementById('text');
    this.changes = document.getElementById('changes');
  },

  // `text` is the screen's lines, each ended by a line end.
  show: function (text) {
    const rows = text.split('\n');
    rows.pop();
    const said = [];
    const layer = this.layer;
    while (layer.children.length > rows.length) layer.lastChild.remove();
    while (layer.children.length < rows.length) layer.appendChild(document.createElement('div'));
    for (let i = 0; i < rows.length; ++i) {
      if (rows[i] === this.rows[i]) continue;
      layer.children[i].textContent = rows[i];
      const line = rows[i].trim();
      if (line !== '') said.push(line);
    }
    this.rows = rows;
    if (said.length > 0) this.changes.textContent = said.join('\n');
    document.title = this.title();
  },

  // Each character a cell of the picture: the rows' height and the spacing
  // that makes the font's advance the cell's width.
  fitCells: function (pictureWidth, pictureHeight) {
    const rows = this.rows.length || 25;
    const cellHeight = pictureHeight / rows;
    const layer = this.layer;
    layer.style.setProperty('--cell-height', cellHeight + 'px');
    layer.style.letterSpacing = '0px';
    const probe = document.createElement('span');
    probe.textContent = '0'.repeat(80);
    layer.appendChild(probe);
    const advance = probe.getBoundingClientRect().width / 80 /
        (parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--screen-scale')) || 1);
    probe.remove();
    layer.style.letterSpacing = pictureWidth / 80 - advance + 'px';
    layer.style.width = pictureWidth + 'px';
    layer.style.height = pictureHeight + 'px';
  },

  // The screen as 80-column lines, as vornekal-snap --text writes it.
  lines: function () {
    return this.rows.map(function (row) { return row + '\n'; }).join('');
  },

  // The heading of the screen: its first line with text; the main menu's
  // is the program's name.
  title: function () {
    const first = this.rows.find(function (row) { return row.trim() !== ''; });
    const heading = first === undefined ? '' : first.trim();
    if (heading === '') return 'Vornekal';
    if (heading === 'Vornekal') return 'Vornekal: the main menu';
    return heading + ' \u2013 Vornekal';
  },
};
