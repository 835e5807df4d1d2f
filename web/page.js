// The page's side of the browser front end (src/host/web/web_host.cpp):
// keys typed on the page, the canvas, the blinking cursor, the line under
// the canvas, and window.vornekal, which tests read. Put before the
// generated script, in its scope.
'use strict';

// PC keys as the page queues them: code and scan code above every Unicode
// character (see WebHost::NextKey).
var VK_PC_KEY = 0x110000;
var VK_BLINK_HALF_PERIOD_MS = 267;  // 16 frames of a 60 Hz screen

// The blink: every half period the cells without the cursor are put on the
// small canvas of `context`, laid over the picture, or taken away again;
// the function returned stops it.
function vkBlinkLoop(context, off, ms) {
  let lit = true;
  let timer = 0;
  const toggle = function () {
    lit = !lit;
    if (lit) {
      context.clearRect(0, 0, off.width, off.height);
    } else {
      context.putImageData(off, 0, 0);
    }
    timer = setTimeout(toggle, ms);
  };
  timer = setTimeout(toggle, ms);
  return function () { clearTimeout(timer); };
}

// Where the blink draws on the canvas laid over the picture. Handed over
// to an OffscreenCanvas, the canvas sends its frames to the browser's
// compositor itself: a toggle makes a frame of those few pixels alone. A
// change made on the page instead makes a frame of the whole page (style,
// paint, a commit that copies the big canvas again, all of it drawn again).
function vkBlinkContext(overlay) {
  if (typeof overlay.transferControlToOffscreen === 'function' &&
      typeof OffscreenCanvasRenderingContext2D === 'function') {
    return overlay.transferControlToOffscreen().getContext('2d');
  }
  return overlay.getContext('2d');
}

var vkPage = {
  keys: [],
  wake: null,
  canvas: null,
  context: null,
  cursorOff: null,
  cursor: null,
  stopLoop: null,
  audio: null,
  notice: '',

  publish: function (fields) {
    Object.assign(window.vornekal, fields);
  },

  // ---- keys
  pcKey: function (code, scan) { return VK_PC_KEY + code * 256 + scan; },
  push: function (key) {
    this.keys.push(key);
    this.publish({queued: this.keys.length});
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  },
  takeKey: function () {
    if (this.keys.length === 0) return -1;
    const key = this.keys.shift();
    this.publish({queued: this.keys.length});
    return key;
  },
  keyArrival: function () {
    const page = this;
    return new Promise(function (resolve) { page.wake = resolve; });
  },
  sleep: function (ms) {
    return new Promise(function (resolve) { setTimeout(resolve, ms); });
  },
  waitBegins: function (pause) {
    this.publish({state: pause ? 'pause' : 'key', waits: window.vornekal.waits + 1});
  },

  // ---- the picture
  paint: function (width, height, x, y, w, h, rgba, cx, cy, cw, ch, offPixels) {
    const canvas = this.canvas;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      this.fit();
    }
    if (window.vornekal.firstPicture === undefined) {
      this.publish({firstPicture: performance.now()});
    }
    if (w > 0 && h > 0) {
      this.context.putImageData(this.image(rgba, w, h), x, y);
      this.publish({paints: window.vornekal.paints + 1,
                    painted: window.vornekal.painted + w * h,
                    lastPaint: {x: x, y: y, width: w, height: h}});
    }
    // The canvas holds the picture with the cursor drawn; the blink lays
    // the same cells without it over the canvas every other half period,
    // starting anew at every picture, as the window's cursor does.
    this.stopBlinking();
    if (cw > 0 && ch > 0) {
      this.cursor = {x: cx, y: cy, width: cw, height: ch};
      this.startBlinking(this.image(offPixels, cw, ch));
    }
  },
  // A new canvas for every picture's cursor, empty (the cursor lit) until
  // the first toggle: the one it replaces leaves the page at once, in the
  // frame of the new picture, whatever its blink was doing.
  startBlinking: function (off) {
    const overlay = document.createElement('canvas');
    overlay.id = 'cursor-off';
    overlay.width = off.width;
    overlay.height = off.height;
    overlay.setAttribute('aria-hidden', 'true');
    this.canvas.parentNode.appendChild(overlay);
    this.cursorOff = overlay;
    this.placeCursor();
    this.stopLoop = vkBlinkLoop(vkBlinkContext(overlay), off, VK_BLINK_HALF_PERIOD_MS);
  },
  image: function (pointer, w, h) {
    const bytes = new Uint8ClampedArray(HEAPU8.slice(pointer, pointer + w * h * 4).buffer);
    return new ImageData(bytes, w, h);
  },
  placeCursor: function () {
    const c = this.cursor;
    if (!c || !this.cursorOff) return;
    const scale = parseFloat(this.canvas.style.width) / this.canvas.width;
    const style = this.cursorOff.style;
    style.left = c.x * scale + 'px';
    style.top = c.y * scale + 'px';
    style.width = c.width * scale + 'px';
    style.height = c.height * scale + 'px';
  },
  stopBlinking: function () {
    if (this.cursorOff) {
      this.cursorOff.remove();
      this.cursorOff = null;
      this.stopLoop();
    }
    this.cursor = null;
  },
  // The largest whole number of device pixels per picture pixel that lets
  // the picture and the line under it fit the window.
  fit: function () {
    const canvas = this.canvas;
    if (!canvas || canvas.width === 0) return;
    const ratio = window.devicePixelRatio || 1;
    const below = document.getElementById('below').offsetHeight + 24;
    const scale = Math.max(1, Math.floor(Math.min(
        (window.innerWidth - 16) * ratio / canvas.width,
        (window.innerHeight - below) * ratio / canvas.height)));
    canvas.style.width = canvas.width * scale / ratio + 'px';
    canvas.style.height = canvas.height * scale / ratio + 'px';
    this.placeCursor();
  },

  // The console bell: a square wave of 800 Hz for a quarter of a second.
  bell: function () {
    try {
      if (!this.audio) this.audio = new AudioContext();
      const tone = this.audio.createOscillator();
      const volume = this.audio.createGain();
      tone.type = 'square';
      tone.frequency.value = 800;
      volume.gain.value = 0.05;
      tone.connect(volume).connect(this.audio.destination);
      tone.start();
      tone.stop(this.audio.currentTime + 0.25);
    } catch (e) {
      // No sound on this page: the bell is silent.
    }
  },

  // ---- the run
  // The line under the canvas; the picture is fitted again around it.
  say: function (text) {
    document.getElementById('status').textContent = text;
    this.fit();
  },
  run: function () {
    const params = new URLSearchParams(window.location.search);
    let clock = params.get('clock') || '';
    if (clock !== '' && !/^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d$/.test(clock)) {
      this.notice = "?clock= takes YYYY-MM-DDTHH:MM:SS: the browser's clock is used.";
      clock = '';
    }
    const steady = params.get('steady') === '1' ? 1 : 0;
    this.keys = [];
    this.publish({state: 'loading', queued: 0});
    document.getElementById('restart').hidden = true;
    this.say(this.notice);
    Module.ccall('vk_run', null, ['string', 'number'], [clock, steady], {async: true});
  },
  // `message` is the trap's "Overflow (error 6)", or the page's failure.
  ended: function (how, code, message) {
    this.stopBlinking();
    this.publish({state: 'ended', end: {how: ['exit', 'trap', 'failure'][how], code: code,
                                        message: message}});
    if (how === 0) {
      this.say('The program has ended (entry 11, End Program).');
    } else if (how === 1) {
      this.say('The program stopped in its error trap: ' + message + '.');
    } else {
      this.say('The program could not go on: ' + message + '.');
    }
    const restart = document.getElementById('restart');
    restart.hidden = false;
  },
  fail: function (text) {
    this.stopBlinking();
    this.publish({state: 'ended', end: {how: 'failure', code: 0, message: text}});
    this.say(text);
  },

  // Six values in place of the bundled settings file, from ?settings=.
  writeSettings: function () {
    const settings = new URLSearchParams(window.location.search).get('settings');
    if (settings === null) return;
    if (!/^[-+0-9.eE]+(,[-+0-9.eE]+){5}$/.test(settings)) {
      this.notice = '?settings= takes six numbers separated by commas: the shipped settings are used.';
      return;
    }
    FS.mkdir('/settings');
    FS.writeFile('/settings/tscrset.chr', settings + '\r\n');
  },
};

window.vornekal = {state: 'loading', queued: 0, waits: 0, paints: 0, painted: 0};

// A key event as the PC key it stands for; null for keys the program does
// not know, which are left to the browser.
function vkKeyOf(e) {
  const named = {
    Enter: [13, 0], Backspace: [8, 0], Tab: [9, 0], Escape: [27, 0],
    ArrowUp: [0, 72], ArrowLeft: [0, 75], ArrowRight: [0, 77], ArrowDown: [0, 80],
    Home: [0, 71], End: [0, 79], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F6: [0, 64],
    F7: [0, 65], F8: [0, 66], F9: [0, 67], F10: [0, 68], F11: [0, 133], F12: [0, 134],
  };
  if (e.metaKey) return null;
  const pc = named[e.key];
  if (pc) return vkPage.pcKey(pc[0], pc[1]);
  const ctrlOnly = e.ctrlKey && !e.altKey;
  // Ctrl with a letter gives the letter's control code, 1 for A to 26 for Z.
  if (ctrlOnly && /^Key[A-Z]$/.test(e.code)) {
    return vkPage.pcKey(e.code.charCodeAt(3) - 64, 0);
  }
  const chars = Array.from(e.key);
  if (!ctrlOnly && chars.length === 1 && chars[0].codePointAt(0) >= 32) {
    return chars[0].codePointAt(0);
  }
  return null;
}

function vkStartPage() {
  const canvas = document.getElementById('screen');
  vkPage.canvas = canvas;
  vkPage.context = canvas.getContext('2d');
  window.addEventListener('resize', function () { vkPage.fit(); });
  window.addEventListener('keydown', function (e) {
    if (e.isComposing) return;
    const key = vkKeyOf(e);
    if (key === null) return;
    // The program's keys never act on the page: Backspace does not go back,
    // Tab does not move the focus, F-keys open nothing.
    e.preventDefault();
    if (window.vornekal.state !== 'ended') vkPage.push(key);
  });
  // On a touch screen a tap on the picture brings up the on-screen keyboard:
  // a hidden text field whose input goes in as keys.
  const field = document.getElementById('touch-keys');
  canvas.addEventListener('click', function () { field.focus(); });
  field.addEventListener('input', function (e) {
    if (window.vornekal.state !== 'ended') {
      if (e.inputType === 'insertLineBreak') {
        vkPage.push(vkPage.pcKey(13, 0));
      } else if (e.inputType === 'deleteContentBackward') {
        vkPage.push(vkPage.pcKey(8, 0));
      } else if (e.data) {
        for (const c of Array.from(e.data)) vkPage.push(c.codePointAt(0));
      }
    }
    field.value = '';
  });
  document.getElementById('restart').addEventListener('click', function (e) {
    e.currentTarget.blur();
    vkPage.run();
  });
}

if (typeof WebAssembly !== 'object') {
  window.addEventListener('DOMContentLoaded', function () {
    document.getElementById('status').textContent =
        'This browser cannot run WebAssembly, which Vornekal needs.';
  });
}

Module.onRuntimeInitialized = function () {
  vkPage.writeSettings();
  vkPage.run();
};
// A page that cannot start says so in the line under the canvas.
Module.onAbort = function (what) {
  vkPage.fail(/wasm/.test(String(what))
      ? 'Vornekal could not start: its program, vornekal.wasm, did not load.'
      : 'Vornekal could not start: ' + what);
};
window.addEventListener('error', function (e) {
  if (window.vornekal.state !== 'loading') return;
  vkPage.fail(/vornekal\.data/.test(String(e.message))
      ? 'Vornekal could not start: its data bundle, vornekal.data, did not load.'
      : 'Vornekal could not start: ' + e.message);
});
if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', vkStartPage);
} else {
  vkStartPage();
}
