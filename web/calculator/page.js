// The page's side of the browser front end (src/frontends/web/web_host.cpp):
// keys typed on the page or its touch keys, the canvas, the blinking
// cursor, the line under the canvas, the page's options (?keys=, ?clock=,
// ?settings=, ?steady=), the Copy and Link buttons, what a failure to start
// says, and window.vornekal, which tests read. Put before the generated
// script, in its scope, after screen_text.js; layout.js sizes the
// screen.
'use strict';

// PC keys as the page queues them: code and scan code above every Unicode
// character (see WebHost::NextKey).
var VK_PC_KEY = 0x110000;
var VK_BLINK_HALF_PERIOD_MS = 267;  // 16 frames of a 60 Hz screen
// The longest ?keys= that can hold 2,000 keys: eight characters a key at
// most (\{right}).
var VK_MOST_SCRIPT_CHARACTERS = 2000 * 8;
// Every text of the address is measured before the program sees it: a text
// handed to the program is copied onto its stack, which a long enough one
// overruns. A ?clock= the program takes is 19 characters after any blanks;
// a number of ?settings=, a few.
var VK_LONGEST_CLOCK = 64;
var VK_LONGEST_SETTING = 32;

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
  // The keys the program read in this run, as a key script (for Link).
  script: '',
  failed: false,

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
  // Back at once, after what the browser has waiting: a message to itself
  // is not held back as a timer nested in timers is.
  yieldThread: function () {
    if (window.scheduler && typeof window.scheduler.yield === 'function') {
      return window.scheduler.yield();
    }
    return new Promise(function (resolve) {
      const channel = new MessageChannel();
      channel.port1.onmessage = function () { resolve(); };
      channel.port2.postMessage(0);
    });
  },
  waitBegins: function (pause, text) {
    if (!pause) {
      const rows = vkScreenText.rows.length;
      vkScreenText.show(text);
      const canvas = this.canvas;
      if (vkScreenText.rows.length !== rows || canvas.width !== VK_PICTURE.width ||
          canvas.height !== VK_PICTURE.height) {
        this.fit();
      }
    }
    this.publish({state: pause ? 'pause' : 'key', waits: window.vornekal.waits + 1});
  },
  keyRead: function (script) {
    this.script += script;
  },

  // ---- the picture
  paint: function (width, height, x, y, w, h, rgba, cx, cy, cw, ch, offPixels) {
    const canvas = this.canvas;
    // A picture of another size is shown whole in the screen's place (see
    // page.css); the place itself changes only at a key wait (the title's
    // picture is taller than the menu's), so the page does not jump.
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      this.placeCursor();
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
    // Where the canvas shows its picture in its place, scaled to fit.
    const canvas = this.canvas;
    const box = document.getElementById('frame');
    const scale = Math.min(box.clientWidth / canvas.width, box.clientHeight / canvas.height);
    const left = (box.clientWidth - canvas.width * scale) / 2;
    const top = (box.clientHeight - canvas.height * scale) / 2;
    const style = this.cursorOff.style;
    style.left = left + c.x * scale + 'px';
    style.top = top + c.y * scale + 'px';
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
  // The screen fitted to the window (layout.js) for the picture shown
  // at a key wait, its text cell on cell.
  fit: function () {
    const canvas = this.canvas;
    if (!canvas || canvas.width === 0) return;
    vkFitScreen(canvas.width, canvas.height);
    vkScreenText.fitCells(canvas.width, canvas.height);
    this.placeCursor();
  },
  refit: function () {
    vkFitScreen();
    vkScreenText.fitCells(VK_PICTURE.width, VK_PICTURE.height);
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
  // The line under the screen.
  say: function (text) {
    document.getElementById('status').textContent = text;
  },
  // The page's options, read once: what the address asks for that the
  // program refuses is said on the line under the screen.
  readOptions: function () {
    const params = new URLSearchParams(window.location.search);
    const notices = [];
    let clock = params.get('clock') || '';
    if (clock !== '' && (clock.length > VK_LONGEST_CLOCK ||
                         !Module.ccall('vk_clock_valid', 'number', ['string'], [clock]))) {
      notices.push("?clock= takes a time as YYYY-MM-DDTHH:MM:SS: the browser's clock is used.");
      clock = '';
    }
    this.clock = clock;
    this.steady = params.get('steady') === '1' ? 1 : 0;
    if (this.notice) notices.push(this.notice);
    this.startKeys = params.get('keys');
    this.notice = notices.join(' ');
  },
  run: function () {
    try {
      this.startRun();
    } catch (e) {
      this.broke(e);
    }
  },
  startRun: function () {
    this.keys = [];
    this.script = '';
    this.publish({state: 'loading', queued: 0});
    document.getElementById('restart').hidden = true;
    let notice = this.notice;
    // ?keys= is typed at the page's first run only.
    if (this.startKeys) {
      const refusal = this.queueScript(this.startKeys);
      if (refusal !== '') {
        this.keys = [];
        notice = (notice ? notice + ' ' : '') + '?keys= was not typed: ' + refusal + '.';
      }
      this.startKeys = null;
    }
    this.publish({queued: this.keys.length});
    this.say(notice);
    const page = this;
    Module.ccall('vk_run', null, ['string', 'number'], [this.clock, this.steady], {async: true})
        .catch(function (e) { page.broke(e); });
  },
  // The program reads the script; the page only keeps what could not be
  // one (a text no 2,000 keys make, a NUL that would end it early) from
  // reaching it.
  queueScript: function (script) {
    if (script.length > VK_MOST_SCRIPT_CHARACTERS) {
      return script.length + ' characters, more than 2000 keys can take';
    }
    if (script.indexOf('\0') >= 0) return 'a NUL character';
    return Module.ccall('vk_queue_script', 'string', ['string'], [script]);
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
    document.title = 'Vornekal: the program has ended';
  },
  // What was thrown or rejected as the program started or ran: what it
  // leaves of the program's memory cannot be run again, so the page says
  // so, with the retry.
  broke: function (e) {
    const what = e instanceof Error ? e.message : String(e);
    this.fail(window.vornekal.state === 'loading' ? 'Vornekal could not start: ' + what
                                                  : 'Vornekal stopped: ' + what + '.');
  },
  // The page cannot start; the first failure is the one said. A retry
  // loads the page again.
  fail: function (text) {
    if (this.failed) return;
    this.failed = true;
    this.stopBlinking();
    this.publish({state: 'ended', end: {how: 'failure', code: 0, message: text}});
    this.say(text);
    document.getElementById('retry').hidden = false;
  },

  // ---- the buttons
  // Copy: the whole screen as 80-column lines. Link: an address that opens
  // at this screen by typing the keys of this run again, with the same
  // settings and clock.
  copy: function () {
    this.toClipboard(vkScreenText.lines(), 'The screen is copied.');
  },
  link: function () {
    const params = new URLSearchParams(window.location.search);
    params.delete('keys');
    if (this.script !== '') params.set('keys', this.script);
    const query = params.toString();
    const url = location.origin + location.pathname + (query ? '?' + query : '');
    this.toClipboard(url, 'The link is copied.', url);
  },
  toClipboard: function (text, done, shown) {
    const said = document.getElementById('said');
    const page = this;
    navigator.clipboard.writeText(text).then(function () {
      said.textContent = done;
      page.publish({copied: text});
    }, function () {
      said.textContent = shown ? shown : 'The browser did not let the page copy.';
    });
  },

  // Six values in place of the bundled settings file, from ?settings=.
  writeSettings: function () {
    const settings = new URLSearchParams(window.location.search).get('settings');
    if (settings === null) return;
    const number = '[-+0-9.eE]{1,' + VK_LONGEST_SETTING + '}';
    if (!new RegExp('^' + number + '(,' + number + '){5}$').test(settings)) {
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
var BROWSER_KEYS = new Set(['F5', 'F11', 'F12']);
function vkKeyOf(e) {
  const named = {
    Enter: [13, 0], Backspace: [8, 0], Tab: [9, 0], Escape: [27, 0],
    ArrowUp: [0, 72], ArrowLeft: [0, 75], ArrowRight: [0, 77], ArrowDown: [0, 80],
    Home: [0, 71], End: [0, 79], Delete: [0, 83],
    F1: [0, 59], F2: [0, 60], F3: [0, 61], F4: [0, 62], F5: [0, 63], F6: [0, 64],
    F7: [0, 65], F8: [0, 66], F9: [0, 67], F10: [0, 68], F11: [0, 133], F12: [0, 134],
  };
  const chars = Array.from(e.key);
  // A character, typed with AltGr (Ctrl and Alt together on some systems)
  // too.
  if (chars.length === 1 && chars[0].codePointAt(0) >= 32 && !e.metaKey &&
      e.ctrlKey === e.altKey) {
    return chars[0].codePointAt(0);
  }
  // The program reads no key with Ctrl, Alt or Meta: the browser's
  // shortcuts stay the browser's, as do reload, full screen and its tools.
  if (e.ctrlKey || e.altKey || e.metaKey || BROWSER_KEYS.has(e.key)) return null;
  const pc = named[e.key];
  return pc ? vkPage.pcKey(pc[0], pc[1]) : null;
}

// The touch keys' keys: characters, and the named keys as PC keys.
var TOUCH_NAMED = {Enter: [13, 0], Backspace: [8, 0], Escape: [27, 0]};

function vkStartPage() {
  const canvas = document.getElementById('screen');
  vkPage.canvas = canvas;
  vkPage.context = canvas.getContext('2d');
  vkScreenText.start();
  vkPage.refit();
  window.addEventListener('resize', function () { vkPage.refit(); });
  window.addEventListener('keydown', function (e) {
    // Once the program has ended the keys are the page's again: Tab
    // reaches the buttons, Enter and Space press them.
    if (e.isComposing || window.vornekal.state === 'ended') return;
    const key = vkKeyOf(e);
    if (key === null) return;
    // The program's keys never act on the page: Backspace does not go back,
    // Tab does not move the focus, F-keys open nothing.
    e.preventDefault();
    vkPage.push(key);
  });
  // On a touch screen a tap on the screen brings up the on-screen keyboard:
  // a hidden text field whose input goes in as keys. A mouse's click leaves
  // the focus (and a selection of the screen's text) alone.
  const field = document.getElementById('touch-keys');
  document.getElementById('frame').addEventListener('click', function (e) {
    if (e.pointerType !== 'mouse' && window.getSelection().isCollapsed) field.focus();
  });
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
  document.getElementById('touch-row').addEventListener('click', function (e) {
    const button = e.target.closest('button');
    if (!button || window.vornekal.state === 'ended') return;
    const name = button.dataset.key;
    const pc = TOUCH_NAMED[name];
    vkPage.push(pc ? vkPage.pcKey(pc[0], pc[1]) : name.codePointAt(0));
  });
  // The buttons give the focus back, so that Enter and Space stay the
  // program's keys while it runs.
  const button = function (id, act) {
    document.getElementById(id).addEventListener('click', function (e) {
      e.currentTarget.blur();
      act();
    });
  };
  button('restart', function () { vkPage.run(); });
  button('copy', function () { vkPage.copy(); });
  button('link', function () { vkPage.link(); });
  button('retry', function () { location.reload(); });
  vkPage.startFailures();
}

// ---- starting, and what a failure to start says
vkPage.startFailures = function () {
  if (location.protocol === 'file:') {
    this.fail('This page was opened from a file, and a browser runs its program only from a ' +
              'web server: serve the folder with scripts/web.sh (or any static web server) ' +
              'and open http://127.0.0.1:8080/.');
  } else if (typeof WebAssembly !== 'object') {
    this.fail('This browser cannot run WebAssembly, which Vornekal needs: try a current ' +
              'Firefox, Chrome, Edge or Safari.');
  }
};

// The program's file, as the build names it.
var VK_WASM_FILE = 'vornekal.wasm';
var VK_DATA_FILE = 'vornekal.data';

// The program compiled as it downloads, where the server says what it is;
// a network failure is said, not left as an endless "Loading".
Module.instantiateWasm = function (imports, receive) {
  if (location.protocol === 'file:' || typeof WebAssembly !== 'object') return {};
  const failed = function (why) {
    vkPage.fail('Vornekal could not load its program (' + VK_WASM_FILE + '): ' + why + '.');
  };
  fetch(VK_WASM_FILE, {credentials: 'same-origin'}).then(function (response) {
    if (!response.ok) throw new Error('the server answered ' + response.status);
    if (typeof WebAssembly.instantiateStreaming === 'function' &&
        response.headers.get('Content-Type') === 'application/wasm') {
      return WebAssembly.instantiateStreaming(response, imports);
    }
    return response.arrayBuffer().then(function (bytes) {
      return WebAssembly.instantiate(bytes, imports);
    });
  }).then(function (result) {
    try {
      receive(result.instance, result.module);
    } catch (e) {
      vkPage.broke(e);
    }
  }, function (e) {
    failed(e instanceof TypeError ? 'the network or the server failed' : String(e.message || e));
  });
  return {};
};

Module.onRuntimeInitialized = function () {
  if (vkPage.failed) return;
  try {
    vkPage.writeSettings();
    vkPage.readOptions();
  } catch (e) {
    vkPage.broke(e);
    return;
  }
  // The program starts in a task of its own, not at the end of the one that
  // set the runtime up.
  setTimeout(function () { vkPage.run(); }, 0);
};
Module.onAbort = function (what) {
  vkPage.fail('Vornekal could not start: ' + what);
};
// What the start throws or rejects where the page does not catch it (in
// the generated script's own callbacks) is said too, not left as an
// endless "Loading".
window.addEventListener('error', function (e) {
  if (window.vornekal.state !== 'loading' || e.target !== window) return;
  vkPage.fail(String(e.message).indexOf(VK_DATA_FILE) >= 0
      ? 'Vornekal could not load its data (' + VK_DATA_FILE + '): the network or the server failed.'
      : 'Vornekal could not start: ' + e.message);
});
window.addEventListener('unhandledrejection', function (e) {
  if (window.vornekal.state === 'loading') vkPage.broke(e.reason);
});
// Offline after the first visit: the service worker keeps the site.
window.addEventListener('load', function () {
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function () {
      // No worker (a private window, say): the page works online only.
    });
  }
});
if (document.readyState === 'loading') {
  document.addEventListener('DOMContentLoaded', vkStartPage);
} else {
  vkStartPage();
}
