// The coil designer: the form built from the solver's own option table, a
// solve in the worker (coil_worker.js) at every change, the results, the
// pictures (plots.js), the address, the files and the pinned design to
// compare with. window.vkCoil is what tests read.
'use strict';

// The design the page opens on when its address holds none: the solver's
// own example coil with its toroid, spiral primary and supply.
const VK_DEFAULT_DESIGN =
    'turns=725&diameter=58cm&length=160cm&wire=awg12&base-height=15cm' +
    '&toroid=90x30cm&toroid-height=195cm&primary=spiral&primary-turns=12' +
    '&primary-inner-diameter=70cm&primary-spacing=2cm&primary-conductor=0.25in' +
    '&primary-height=10cm&tank-capacitance=30nF&nst-voltage=15kV&nst-current=60mA' +
    '&line-frequency=60Hz&bank-unit=0.15uF&bank-unit-voltage=2kV&safety-factor=2';

// How long the form must rest after a result before the sweep starts.
const VK_SWEEP_PAUSE_MS = 300;

// A design file's SI values are written back into the form with the unit
// their key ends in.
const VK_KEY_UNITS = [['_percent', ''], ['_rad', 'rad'], ['_hz', 'Hz'], ['_m', 'm'],
                      ['_f', 'F'], ['_v', 'V'], ['_a', 'A']];

// The figures shown: label, unit, the value in the solver's JSON, and
// where the JSON says how far it had converged.
const VK_ROWS = [
  ['Fundamental', 'Hz', (r) => r.secondary.frequency_hz, (c) => c.frequency_hz],
  ['Overtone 1', 'Hz', (r) => r.secondary.overtones_hz[0], (c) => c.overtones_hz[0]],
  ['Overtone 2', 'Hz', (r) => r.secondary.overtones_hz[1], (c) => c.overtones_hz[1]],
  ['Overtone 3', 'Hz', (r) => r.secondary.overtones_hz[2], (c) => c.overtones_hz[2]],
  ['DC inductance Ldc', 'H', (r) => r.secondary.dc_inductance_h, () => 0],
  ['Series inductance Les', 'H', (r) => r.secondary.les_h, (c) => c.les_h],
  ['Shunt capacitance Ces', 'F', (r) => r.secondary.ces_f, (c) => c.ces_f],
  ['Top load, effective', 'F', (r) => r.top_load && r.top_load.effective_capacitance_f,
   (c) => c.top_load_effective_capacitance_f],
  ['Top load, isolated', 'F', (r) => r.top_load && r.top_load.isolated_capacitance_f, null],
  ['Primary inductance', 'H', (r) => r.primary && r.primary.inductance_h, null],
  ['Coupling k', '', (r) => r.primary && r.primary.coupling, null],
  ['Tap that tunes', 'turns', (r) => r.primary && r.primary.tap_turns, null],
  ['Tank capacitance', 'F', (r) => r.primary && r.primary.tank_capacitance_f, null],
  ['Line-resonant capacitance', 'F', (r) => r.supply && r.supply.resonant_capacitance_f, null],
  ['Recommended capacitor', 'F', (r) => r.supply && r.supply.recommended_capacitance_f, null],
  ['Bank: in series, strings', '', (r) => r.bank && r.bank.series, null,
   (r) => r.bank && r.bank.series + ' x ' + r.bank.parallel],
  ['Bank capacitance', 'F', (r) => r.bank && r.bank.capacitance_f, null],
  ['Largest error', '%', (r) => 100 * vkLargestError(r.secondary.convergence), null],
];

const VK_PREFIXES = [[1e6, 'M'], [1e3, 'k'], [1, ''], [1e-3, 'm'], [1e-6, 'µ'], [1e-9, 'n'],
                     [1e-12, 'p'], [1e-15, 'f']];

// Five significant digits and an SI prefix, as the solver's table.
function vkSi(v, unit) {
  if (v === undefined || v === null || !isFinite(v)) return '—';
  if (unit === '' || unit === 'turns' || unit === '%') {
    return String(Number(v.toPrecision(5))) + (unit ? ' ' + unit : '');
  }
  const a = Math.abs(v);
  const p = VK_PREFIXES.find((q) => a >= q[0]) || VK_PREFIXES[VK_PREFIXES.length - 1];
  return String(Number((v / p[0]).toPrecision(5))) + ' ' + p[1] + unit;
}

function vkLargestError(c) {
  let most = 0;
  for (const v of Object.values(c)) {
    for (const x of [].concat(v)) if (typeof x === 'number' && x !== c.tolerance) most = Math.max(most, x);
  }
  return most;
}

// A flag's label: its name in words ("--primary-inner-diameter" is
// "Primary inner diameter").
function vkLabel(flag) {
  const words = flag.replace(/^--/, '').replace(/-/g, ' ');
  return words.charAt(0).toUpperCase() + words.slice(1);
}

function vkUnitOfKey(key) {
  const hit = VK_KEY_UNITS.find((u) => key.endsWith(u[0]));
  return hit ? hit[1] : '';
}

// How a value of the design file reads back as a flag's text.
function vkInputText(key, value) {
  const unit = vkUnitOfKey(key);
  if (Array.isArray(value)) return value.join('x') + unit;
  return String(value) + unit;
}

// The lengths of the results and pictures in metres or inches.
function vkLength(m, imperial) {
  if (m === undefined || m === null || !isFinite(m)) return '—';
  return imperial ? Number((m / 0.0254).toPrecision(4)) + ' in' : Number(m.toPrecision(4)) + ' m';
}

const vkCoil = {
  options: [],
  fields: {},       // flag -> its input or select
  worker: null,
  nextId: 1,
  latest: 0,        // the newest main request
  result: null,     // the newest answer's JSON, for the design it answered
  resultId: 0,
  current: false,   // whether the result is for what the form holds now
  pinned: null,
  sweep: {generation: 0, points: [], axis: '', at: 0},
  solves: [],       // {id, sent, shown} for the measurement
  refusal: '',
  imperial: false,
  ready: false,

  // ---- the form
  buildForm: function (options) {
    this.options = options;
    const form = document.getElementById('design');
    form.textContent = '';
    const groups = {};
    for (const o of options) {
      let set = groups[o.group];
      if (!set) {
        set = groups[o.group] = document.createElement('fieldset');
        const legend = document.createElement('legend');
        legend.textContent = o.group;
        set.appendChild(legend);
        form.appendChild(set);
      }
      set.appendChild(this.field(o));
    }
    form.classList.remove('loading');
  },

  field: function (o) {
    const id = 'f' + o.name.replace(/-/g, '_');
    const row = document.createElement('div');
    row.className = 'field';
    const label = document.createElement('label');
    label.htmlFor = id;
    label.textContent = vkLabel(o.name);
    let input;
    if (o.choices && o.choices.length) {
      input = document.createElement('select');
      for (const c of [''].concat(o.choices)) {
        const opt = document.createElement('option');
        opt.value = c;
        opt.textContent = c || '(none)';
        input.appendChild(opt);
      }
    } else {
      input = document.createElement('input');
      input.type = 'text';
      input.autocomplete = 'off';
      input.spellcheck = false;
      input.placeholder = o.metavar;
    }
    input.id = id;
    input.name = o.name.slice(2);
    input.dataset.flag = o.name;
    input.dataset.key = o.key;
    const help = document.createElement('span');
    help.className = 'help';
    help.id = id + '-help';
    help.textContent = o.help;
    const assumed = document.createElement('output');
    assumed.className = 'assumed';
    assumed.id = id + '-assumed';
    assumed.htmlFor = id;
    const error = document.createElement('span');
    error.className = 'error';
    error.id = id + '-error';
    input.setAttribute('aria-describedby', help.id + ' ' + assumed.id + ' ' + error.id);
    input.addEventListener('input', () => this.changed());
    row.append(label, input, assumed, help, error);
    this.fields[o.name] = input;
    return row;
  },

  // The flags the form holds: each field given, in the table's order.
  args: function () {
    const args = [];
    for (const o of this.options) {
      const v = this.fields[o.name].value.trim();
      if (v !== '') args.push(o.name, v);
    }
    return args;
  },

  setDesign: function (pairs) {
    for (const input of Object.values(this.fields)) input.value = '';
    for (const [name, value] of pairs) {
      const input = this.fields['--' + name];
      if (input) input.value = value;
    }
  },

  // ---- the address
  hash: function () {
    const p = new URLSearchParams();
    for (let i = 0; i < this.args().length; i += 2) {
      p.append(this.args()[i].slice(2), this.args()[i + 1]);
    }
    return p.toString();
  },

  fromAddress: function () {
    const text = location.hash.replace(/^#/, '') || VK_DEFAULT_DESIGN;
    this.setDesign(new URLSearchParams(text));
  },

  // ---- solving
  changed: function () {
    history.replaceState(null, '', '#' + this.hash());
    this.solve();
  },

  solve: function () {
    const id = this.nextId++;
    this.latest = id;
    this.current = false;
    this.sweep.generation++;
    this.showState();
    this.solves.push({id: id, sent: performance.now(), shown: 0});
    if (this.solves.length > 200) this.solves.shift();
    this.worker.postMessage({id: id, lane: 'main', args: this.args().concat('--json')});
  },

  answer: function (m) {
    if (m.ready === false) {
      document.getElementById('form-status').textContent = 'The solver could not start: ' + m.error;
      return;
    }
    if (m.ready) {
      this.worker.postMessage({id: this.nextId++, options: true});
      return;
    }
    if (m.options) {
      this.buildForm(typeof m.options === 'string' ? JSON.parse(m.options) : m.options);
      this.fromAddress();
      this.ready = true;
      this.solve();
      return;
    }
    if (m.dropped) return;
    if (m.lane === 'sweep') {
      this.sweepAnswer(m);
      return;
    }
    if (m.id !== this.latest) return;  // an older design's: the newer one comes
    this.markFields(m);
    if (m.status === 0) {
      this.result = JSON.parse(m.stdout);
      this.resultId = m.id;
      this.current = true;
      this.refusal = '';
      this.show();
      this.startSweep();
    } else {
      this.refusal = (m.stderr || m.stdout).trim();
      this.current = false;
      this.showState();
    }
    const solve = this.solves.find((s) => s.id === m.id);
    if (solve) {
      solve.shown = performance.now();
      solve.ms = m.ms;
    }
  },

  // The refusal beside the field it names, and each given field's value
  // as the solver read it.
  markFields: function (m) {
    const message = m.status === 2 ? (m.stderr || '').trim() : '';
    // The flags a refusal names before its colon: one, or a pair that
    // cannot stand together ("--toroid, --toroid-height: ...").
    const head = /^vornekal-coil: (--[a-z-]+(?:, --[a-z-]+)*):/.exec(message);
    const named = head ? head[1].split(', ') : null;
    let inputs = null;
    if (m.status === 0) inputs = JSON.parse(m.stdout).inputs;
    for (const [flag, input] of Object.entries(this.fields)) {
      const error = document.getElementById(input.id + '-error');
      const assumed = document.getElementById(input.id + '-assumed');
      const bad = named !== null && named.includes(flag);
      error.textContent = bad ? message : '';
      if (bad) {
        input.setAttribute('aria-invalid', 'true');
      } else {
        input.removeAttribute('aria-invalid');
      }
      if (inputs) {
        const key = input.dataset.key;
        const v = inputs[key];
        const unit = vkUnitOfKey(key);
        assumed.textContent = v === undefined || typeof v === 'string' ? '' :
            '= ' + [].concat(v).map((x) => vkSi(x, unit)).join(' x ');
      }
    }
    const general = document.getElementById('refusal');
    general.textContent = message && !named ? message : (m.status === 1 ? (m.stderr || '').trim() : '');
  },

  showState: function () {
    const state = document.getElementById('state');
    const table = document.getElementById('results');
    table.classList.toggle('stale', !this.current);
    if (this.current) {
      state.textContent = 'Up to date.';
    } else if (this.refusal) {
      state.textContent = this.result ? 'Out of date: the form holds a value the solver refuses.' :
                                        'The form holds a value the solver refuses.';
    } else {
      state.textContent = this.result ? 'Out of date: solving the change…' : 'Solving…';
    }
    for (const id of ['side', 'profile', 'sweep']) {
      document.getElementById(id).classList.toggle('stale', !this.current);
    }
  },

  // ---- results
  rowsBody: function () {
    const body = document.querySelector('#results tbody');
    if (!body.rows.length) {
      for (const row of VK_ROWS) {
        const tr = body.insertRow();
        const th = document.createElement('th');
        th.scope = 'row';
        th.textContent = row[0];
        tr.appendChild(th);
        for (const c of ['value', 'pinned', 'pinned']) tr.insertCell().className = c;
      }
    }
    return body;
  },

  show: function () {
    const r = this.result;
    const body = this.rowsBody();
    const pinned = this.pinned;
    document.getElementById('results').classList.toggle('comparing', !!pinned);
    VK_ROWS.forEach((row, i) => {
      const cells = body.rows[i].cells;
      const value = this.rowValue(row, r);
      cells[1].textContent = row[4] && row[4](r) ? row[4](r) : vkSi(value, row[1]);
      cells[1].dataset.value = value === undefined || value === null ? '' : String(value);
      if (row[3]) {
        const e = this.rowValue([0, 0, (x) => row[3](x.secondary.convergence)], r);
        if (typeof e === 'number') cells[1].title = 'within ' + (100 * e).toFixed(3) + ' %';
      }
      if (pinned) {
        const old = this.rowValue(row, pinned);
        cells[2].textContent = row[4] && row[4](pinned) ? row[4](pinned) : vkSi(old, row[1]);
        cells[2].dataset.value = old === undefined || old === null ? '' : String(old);
        cells[3].textContent = typeof old === 'number' && typeof value === 'number' && old !== 0 ?
            (value >= old ? '+' : '') + (100 * (value - old) / Math.abs(old)).toFixed(2) + ' %' : '—';
      }
    });
    this.showState();
    this.draw();
  },

  rowValue: function (row, r) {
    try {
      const v = row[2](r);
      return v === undefined || v === null || v === false ? null : v;
    } catch (e) {
      return null;
    }
  },

  draw: function () {
    if (!this.result) return;
    vkPlots.side(document.getElementById('side'), document.querySelector('#side-table tbody'),
                 this.result.inputs, this.imperial);
    vkPlots.profile(document.getElementById('profile'), document.querySelector('#profile-table tbody'),
                    this.result.secondary.profile, this.pinned && this.pinned.secondary.profile,
                    this.imperial);
    vkPlots.sweep(document.getElementById('sweep'), document.querySelector('#sweep-table tbody'),
                  this.sweep, this.imperial);
  },

  // ---- the sweep: the fundamental at other heights (or gaps) of the top
  // load, one solve at a time after the main one.
  startSweep: function () {
    const inputs = this.result.inputs;
    const flag = ['toroid-height', 'toroid-gap', 'sphere-height', 'sphere-gap']
        .find((f) => inputs[f.replace('-', '_') + '_m'] !== undefined);
    const s = this.sweep;
    s.points = [];
    s.flag = flag || '';
    s.axis = flag ? vkLabel('--' + flag) : '';
    if (!flag) {
      this.draw();
      return;
    }
    const v0 = inputs[flag.replace('-', '_') + '_m'];
    // Heights where the top load's lowest point stands over the winding's
    // top at the same fractions of its gap as the sweep's gaps.
    const half = flag.startsWith('toroid') ? inputs.toroid_m[1] / 2 : inputs.sphere_m / 2;
    const low = flag.endsWith('gap') ? 0 : inputs.base_height_m + inputs.length_m + half;
    s.current = v0;
    // The current design's own value is one of them, as it stands.
    s.values = [0.4, 0.6, 0.8, 1, 1.25, 1.5, 2].map((f) => f === 1 ? v0 : low + (v0 - low) * f);
    // Without the tank or the tap, which tune the primary once the
    // fundamental is known and would refuse a fundamental they cannot tune.
    s.base = [];
    const args = this.args();
    for (let i = 0; i < args.length; i += 2) {
      if (args[i] !== '--tank-capacitance' && args[i] !== '--tap') s.base.push(args[i], args[i + 1]);
    }
    s.at = 0;
    const generation = s.generation;
    s.send = () => {
      if (generation !== s.generation || s.at >= s.values.length) return;
      const args = s.base.slice();
      const i = args.indexOf('--' + flag);
      args[i + 1] = s.values[s.at] + 'm';
      s.pending = {id: this.nextId++, generation: generation, value: s.values[s.at]};
      this.worker.postMessage({id: s.pending.id, lane: 'sweep', args: args.concat('--json')});
    };
    this.draw();
    // Started once typing pauses: a solve of the sweep cannot be stopped,
    // and a keystroke that came during one would wait for it.
    clearTimeout(s.timer);
    s.timer = setTimeout(s.send, VK_SWEEP_PAUSE_MS);
  },

  sweepAnswer: function (m) {
    const s = this.sweep;
    if (!s.pending || m.id !== s.pending.id || s.pending.generation !== s.generation) return;
    if (m.status === 0) {
      s.points.push({x: s.pending.value, f: JSON.parse(m.stdout).secondary.frequency_hz});
    }
    s.at++;
    s.done = s.at >= s.values.length;
    this.draw();
    // Started once typing pauses: a solve of the sweep cannot be stopped,
    // and a keystroke that came during one would wait for it.
    clearTimeout(s.timer);
    s.timer = setTimeout(s.send, VK_SWEEP_PAUSE_MS);
  },

  // ---- buttons and files
  pin: function () {
    if (!this.result) return;
    this.pinned = this.result;
    document.getElementById('unpin').hidden = false;
    this.show();
  },

  unpin: function () {
    this.pinned = null;
    document.getElementById('unpin').hidden = true;
    if (this.result) this.show();
  },

  save: function (name, type, text) {
    const a = document.createElement('a');
    a.href = URL.createObjectURL(new Blob([text], {type: type}));
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(a.href), 1000);
  },

  json: function () {
    return this.result ? JSON.stringify(this.result, null, 2) + '\n' : '';
  },

  csv: function () {
    if (!this.result) return '';
    const p = this.result.secondary.profile;
    let out = 'height_m,voltage,current\n';
    for (let i = 0; i < p.height_m.length; ++i) {
      out += p.height_m[i] + ',' + p.voltage[i] + ',' + p.current[i] + '\n';
    }
    return out;
  },

  // A design file (the JSON of --json, or its inputs alone) into the form.
  open: function (text) {
    const file = JSON.parse(text);
    const inputs = file.inputs || file;
    const pairs = [];
    for (const o of this.options) {
      if (inputs[o.key] !== undefined) pairs.push([o.name.slice(2), vkInputText(o.key, inputs[o.key])]);
    }
    this.setDesign(pairs);
    this.changed();
  },

  say: function (text) {
    document.getElementById('state').textContent = text;
  },

  start: function () {
    document.documentElement.classList.add('js');
    this.rowsBody();
    this.worker = new Worker('coil_worker.js');
    this.worker.onmessage = (e) => this.answer(e.data);
    this.worker.onerror = () => {
      document.getElementById('form-status').textContent =
          'The solver could not start: the network or the server failed.';
    };
    document.getElementById('pin').addEventListener('click', () => this.pin());
    document.getElementById('unpin').addEventListener('click', () => this.unpin());
    document.getElementById('copy-link').addEventListener('click', () => {
      const url = location.href;
      (navigator.clipboard ? navigator.clipboard.writeText(url) : Promise.reject())
          .then(() => this.say('Link copied.'), () => this.say('Link: ' + url));
    });
    document.getElementById('save-json').addEventListener('click', () => {
      if (this.result) this.save('design.json', 'application/json', this.json());
    });
    document.getElementById('save-csv').addEventListener('click', () => {
      if (this.result) this.save('profile.csv', 'text/csv', this.csv());
    });
    document.getElementById('open-json-button').addEventListener('click', () => {
      document.getElementById('open-json').click();
    });
    document.getElementById('open-json').addEventListener('change', (e) => {
      const file = e.target.files[0];
      if (!file) return;
      file.text().then((t) => this.open(t)).catch((err) => {
        document.getElementById('refusal').textContent = 'Not a design file: ' + err.message;
      });
      e.target.value = '';
    });
    for (const radio of document.querySelectorAll('input[name=units]')) {
      radio.addEventListener('change', () => {
        this.imperial = document.querySelector('input[name=units]:checked').value === 'imperial';
        this.draw();
      });
    }
    window.addEventListener('hashchange', () => {
      if (!this.ready || location.hash.replace(/^#/, '') === this.hash()) return;
      this.fromAddress();
      this.solve();
    });
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
      navigator.serviceWorker.register('sw.js').catch(function () {
        // No worker (a private window, say): the page works online only.
      });
    }
  },
};
window.vkCoil = vkCoil;

vkCoil.start();
