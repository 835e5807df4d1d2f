// The coil designer's pictures, drawn as SVG from the solver's JSON: the
// coil from the side to scale, voltage and current along the winding, and
// the fundamental against the top load's place; each with its table.
'use strict';

const VK_SVG = 'http://www.w3.org/2000/svg';

function vkSvg(parent, name, attrs, text) {
  const e = document.createElementNS(VK_SVG, name);
  for (const [k, v] of Object.entries(attrs)) e.setAttribute(k, v);
  if (text !== undefined) e.textContent = text;
  parent.appendChild(e);
  return e;
}

function vkRows(body, rows) {
  body.textContent = '';
  for (const cells of rows) {
    const tr = body.insertRow();
    cells.forEach((c, i) => {
      if (i === 0) {
        const th = document.createElement('th');
        th.scope = 'row';
        th.textContent = c;
        tr.appendChild(th);
      } else {
        tr.insertCell().textContent = c;
      }
    });
  }
}

// Axes in a box of the viewBox: x and y ranges to pixels, the ticks'
// numbers at the ends.
function vkAxes(svg, box, xr, yr, xLabel, yLabel, xText, yText) {
  const g = vkSvg(svg, 'g', {class: 'axes'});
  vkSvg(g, 'rect', {x: box.x, y: box.y, width: box.w, height: box.h, class: 'frame'});
  vkSvg(g, 'text', {x: box.x, y: box.y + box.h + 14, class: 'tick'}, xText(xr[0]));
  vkSvg(g, 'text', {x: box.x + box.w, y: box.y + box.h + 14, class: 'tick end'}, xText(xr[1]));
  vkSvg(g, 'text', {x: box.x + box.w / 2, y: box.y + box.h + 28, class: 'tick middle'}, xLabel);
  vkSvg(g, 'text', {x: box.x - 4, y: box.y + box.h, class: 'tick end'}, yText(yr[0]));
  vkSvg(g, 'text', {x: box.x - 4, y: box.y + 10, class: 'tick end'}, yText(yr[1]));
  vkSvg(g, 'text', {x: box.x + 4, y: box.y - 6, class: 'tick'}, yLabel);
  return {
    x: (v) => box.x + (v - xr[0]) / (xr[1] - xr[0] || 1) * box.w,
    y: (v) => box.y + box.h - (v - yr[0]) / (yr[1] - yr[0] || 1) * box.h,
  };
}

function vkPath(points) {
  return points.map((p, i) => (i ? 'L' : 'M') + p[0].toFixed(2) + ' ' + p[1].toFixed(2)).join(' ');
}

function vkRange(values) {
  let lo = Math.min(...values), hi = Math.max(...values);
  if (lo === hi) { lo -= 1; hi += 1; }
  return [lo, hi];
}

const vkPlots = {
  // The coil from the side, metres to the viewBox's units: the floor at
  // the bottom, everything about the axis of the winding.
  side: function (svg, body, inputs, imperial) {
    svg.textContent = '';
    const len = (m) => vkLength(m, imperial);
    const r = inputs.diameter_m / 2;
    const base = inputs.base_height_m;
    const top = base + inputs.length_m;
    const rows = [['Floor (ground plane)', len(0), '']];
    const parts = [];  // drawn after the scale is known: [kind, ...metres]
    parts.push(['winding', r, base, top]);
    rows.push(['Winding', len(base) + ' to ' + len(top), len(inputs.diameter_m) + ' across']);
    let high = top, wide = Math.max(r, 0.1);
    if (inputs.toroid_m) {
      const [outer, tube] = inputs.toroid_m;
      const c = inputs.toroid_height_m !== undefined ? inputs.toroid_height_m :
          top + (inputs.toroid_gap_m || 0) + tube / 2;
      parts.push(['toroid', outer / 2, tube / 2, c]);
      rows.push(['Toroid (centre)', len(c), len(outer) + ' x ' + len(tube)]);
      high = Math.max(high, c + tube / 2);
      wide = Math.max(wide, outer / 2);
    } else if (inputs.sphere_m) {
      const d = inputs.sphere_m;
      const c = inputs.sphere_height_m !== undefined ? inputs.sphere_height_m :
          top + (inputs.sphere_gap_m || 0) + d / 2;
      parts.push(['sphere', d / 2, c]);
      rows.push(['Sphere (centre)', len(c), len(d) + ' across']);
      high = Math.max(high, c + d / 2);
      wide = Math.max(wide, d / 2);
    } else {
      rows.push(['Top load', '—', 'none']);
    }
    if (inputs.primary) {
      const n = Math.max(1, Math.round(inputs.primary_turns || 1));
      const r0 = (inputs.primary_inner_diameter_m || inputs.diameter_m) / 2;
      const s = inputs.primary_spacing_m || 0.02;
      const h0 = inputs.primary_height_m || 0;
      const angle = inputs.primary === 'helix' ? Math.PI / 2 :
          inputs.primary === 'cone' ? (inputs.primary_angle_rad || Math.PI / 6) : 0;
      const turns = [];
      for (let k = 0; k < n; ++k) {
        turns.push([r0 + k * s * Math.cos(angle), h0 + k * s * Math.sin(angle)]);
      }
      parts.push(['primary', (inputs.primary_conductor_m || 0.005) / 2, turns]);
      const last = turns[turns.length - 1];
      rows.push(['Primary (' + inputs.primary + ', first turn)', len(h0),
                 len(2 * r0) + ' to ' + len(2 * last[0]) + ' across']);
      high = Math.max(high, last[1]);
      wide = Math.max(wide, last[0]);
    } else {
      rows.push(['Primary', '—', 'none']);
    }
    if (inputs.strike_rail_m) {
      const [d, tube] = inputs.strike_rail_m;
      const h = inputs.strike_rail_height_m || 0;
      parts.push(['rail', d / 2, tube / 2, h]);
      rows.push(['Strike rail', len(h), len(d) + ' x ' + len(tube)]);
      wide = Math.max(wide, d / 2);
      high = Math.max(high, h);
    } else {
      rows.push(['Strike rail', '—', 'none']);
    }
    if (inputs.ceiling_m) {
      high = Math.max(high, inputs.ceiling_m);
      rows.push(['Ceiling', len(inputs.ceiling_m), '']);
    } else {
      rows.push(['Ceiling', '—', 'open space']);
    }
    if (inputs.wall_diameter_m) {
      const wh = inputs.wall_height_m || inputs.ceiling_m || high;
      parts.push(['wall', inputs.wall_diameter_m / 2, wh]);
      rows.push(['Wall', len(0) + ' to ' + len(wh), len(inputs.wall_diameter_m) + ' across']);
      wide = Math.max(wide, inputs.wall_diameter_m / 2);
      high = Math.max(high, wh);
    } else {
      rows.push(['Wall', '—', 'none']);
    }
    // One scale for both directions, the whole scene in 380 x 360 units.
    const scale = Math.min(360 / (high * 1.08), 180 / (wide * 1.05));
    const X = (m) => 200 + m * scale;
    const Y = (m) => 380 - m * scale;
    const S = (m) => Math.max(m * scale, 0.8);
    vkSvg(svg, 'line', {x1: 0, y1: Y(0), x2: 400, y2: Y(0), class: 'ground'});
    vkSvg(svg, 'text', {x: 4, y: Y(0) + 14, class: 'tick'}, 'floor');
    for (const p of parts) {
      if (p[0] === 'winding') {
        vkSvg(svg, 'rect', {x: X(-p[1]), y: Y(p[3]), width: 2 * S(p[1]), height: S(p[3] - p[2]),
                            class: 'winding'});
        vkSvg(svg, 'text', {x: X(p[1]) + 4, y: Y(p[3]) + 12, class: 'tick'}, len(p[3]));
      } else if (p[0] === 'toroid') {
        const [, R, t, c] = p;
        vkSvg(svg, 'rect', {x: X(-R), y: Y(c + t), width: 2 * S(R), height: 2 * S(t),
                            rx: S(t), class: 'load'});
        vkSvg(svg, 'text', {x: X(R) + 4, y: Y(c) + 4, class: 'tick'}, len(c));
      } else if (p[0] === 'sphere') {
        vkSvg(svg, 'circle', {cx: X(0), cy: Y(p[2]), r: S(p[1]), class: 'load'});
        vkSvg(svg, 'text', {x: X(p[1]) + 4, y: Y(p[2]) + 4, class: 'tick'}, len(p[2]));
      } else if (p[0] === 'primary') {
        for (const [tr, th] of p[2]) {
          for (const side of [-1, 1]) {
            vkSvg(svg, 'circle', {cx: X(side * tr), cy: Y(th), r: Math.max(S(p[1]), 1.2),
                                  class: 'primary'});
          }
        }
      } else if (p[0] === 'rail') {
        for (const side of [-1, 1]) {
          vkSvg(svg, 'circle', {cx: X(side * p[1]), cy: Y(p[3]), r: Math.max(S(p[2]), 1.2),
                                class: 'rail'});
        }
      } else if (p[0] === 'wall') {
        for (const side of [-1, 1]) {
          vkSvg(svg, 'line', {x1: X(side * p[1]), y1: Y(0), x2: X(side * p[1]), y2: Y(p[2]),
                              class: 'ground'});
        }
      }
    }
    if (inputs.ceiling_m) {
      vkSvg(svg, 'line', {x1: 0, y1: Y(inputs.ceiling_m), x2: 400, y2: Y(inputs.ceiling_m),
                          class: 'ground'});
      vkSvg(svg, 'text', {x: 4, y: Y(inputs.ceiling_m) + 14, class: 'tick'},
            'ceiling ' + len(inputs.ceiling_m));
    }
    vkRows(body, rows);
  },

  // Voltage (relative to the top's) and current (relative to the base's)
  // against the height along the winding; a pinned design's dashed.
  profile: function (svg, body, profile, pinned, imperial) {
    svg.textContent = '';
    const heights = profile.height_m.concat(pinned ? pinned.height_m : []);
    const values = profile.voltage.concat(profile.current, pinned ? pinned.voltage.concat(pinned.current) : []);
    const xr = vkRange(heights);
    const yr = [Math.min(0, ...values), Math.max(1, ...values)];
    const to = vkAxes(svg, {x: 44, y: 20, w: 340, h: 200}, xr, yr, 'height above the floor',
                      'relative to top (voltage) and base (current)',
                      (v) => vkLength(v, imperial), (v) => v.toFixed(2));
    const curve = (p, key, cls) => vkSvg(svg, 'path', {
      d: vkPath(p.height_m.map((h, i) => [to.x(h), to.y(p[key][i])])), class: cls});
    if (pinned) {
      curve(pinned, 'voltage', 'voltage pinned');
      curve(pinned, 'current', 'current pinned');
    }
    curve(profile, 'voltage', 'voltage');
    curve(profile, 'current', 'current');
    vkSvg(svg, 'text', {x: 300, y: 36, class: 'tick voltage-text'}, 'voltage');
    vkSvg(svg, 'text', {x: 300, y: 50, class: 'tick current-text'}, 'current');
    if (pinned) vkSvg(svg, 'text', {x: 300, y: 64, class: 'tick'}, 'dashed: pinned');
    vkRows(body, profile.height_m.map((h, i) => [vkLength(h, imperial), profile.voltage[i].toFixed(4),
                                                profile.current[i].toFixed(4)]));
  },

  // The fundamental at each place of the top load solved so far, the
  // current design's marked.
  sweep: function (svg, body, sweep, imperial) {
    svg.textContent = '';
    document.getElementById('sweep-axis').textContent = sweep.axis || 'Top load';
    if (!sweep.flag) {
      vkSvg(svg, 'text', {x: 200, y: 130, class: 'tick middle'}, 'No top load');
      vkRows(body, [['—', 'no top load']]);
      return;
    }
    const pts = sweep.points.slice().sort((a, b) => a.x - b.x);
    if (!pts.length) {
      vkSvg(svg, 'text', {x: 200, y: 130, class: 'tick middle'}, 'Solving…');
      vkRows(body, [['—', 'solving…']]);
      return;
    }
    const to = vkAxes(svg, {x: 60, y: 20, w: 320, h: 200}, vkRange(pts.map((p) => p.x)),
                      vkRange(pts.map((p) => p.f)), sweep.axis.toLowerCase(), 'fundamental',
                      (v) => vkLength(v, imperial), (v) => vkSi(v, 'Hz'));
    vkSvg(svg, 'path', {d: vkPath(pts.map((p) => [to.x(p.x), to.y(p.f)])), class: 'voltage'});
    for (const p of pts) {
      const mark = p.x === sweep.current;
      vkSvg(svg, 'circle', {cx: to.x(p.x), cy: to.y(p.f), r: mark ? 5 : 2.5,
                            class: mark ? 'mark' : 'point'});
    }
    vkRows(body, pts.map((p) => [vkLength(p.x, imperial) + (p.x === sweep.current ? ' (this design)' : ''),
                                 vkSi(p.f, 'Hz')]));
  },
};
