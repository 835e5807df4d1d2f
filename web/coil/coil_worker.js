// The coil designer's solver, off the page's thread: vornekal-coil's own
// code as a WebAssembly module (vornekal-coil-worker.js and .wasm, beside
// this script), run on the page's requests.
//
// Page to worker:  {id, lane: 'main' | 'sweep', args: [...]}  a command line
//                  {id, options: true}                        the flags' table
// Worker to page:  {ready: true}                              once, when the module is ready
//                  {id, lane, status, stdout, stderr, ms}     what vornekal-coil printed and
//                                                             returned; ms, the solve's time
//                  {id, lane, dropped: true}                  a request overtaken by a newer
//                                                             one of its lane before it ran
//                  {id, options: [...]}
//                  {ready: false, error}                      the module could not start
//
// Each lane keeps only its newest request: a design typed over while it
// waited is never solved. A request of the main lane runs before one of the
// sweep lane, and each solve is a task of its own, so that requests that
// came during one are read before the next is chosen.
'use strict';

// The module's files, by the names the site gives them.
const MODULE_SCRIPT = 'vornekal-coil-worker.js';
const MODULE_WASM = 'vornekal-coil-worker.wasm';

const LANES = ['main', 'sweep'];
let solver = null;       // the module, once ready
const early = [];        // requests that came before it was
const pending = {};      // each lane's newest request not yet run
const optionRequests = [];
let scheduled = false;

function take(request) {
  if (request.options) {
    optionRequests.push(request.id);
  } else {
    const lane = LANES.includes(request.lane) ? request.lane : 'main';
    const older = pending[lane];
    if (older) self.postMessage({id: older.id, lane: lane, dropped: true});
    pending[lane] = request;
  }
  schedule();
}

// The next request in a task of its own: a MessageChannel's message, which
// no timer's clamp delays.
const wake = typeof MessageChannel === 'function' ? new MessageChannel() : null;
if (wake) wake.port1.onmessage = step;

function schedule() {
  if (!solver || scheduled) return;
  scheduled = true;
  if (wake) wake.port2.postMessage(null);
  else setTimeout(step, 0);
}

function step() {
  scheduled = false;
  while (optionRequests.length > 0) {
    self.postMessage({id: optionRequests.shift(), options: JSON.parse(solver.options())});
  }
  const lane = LANES.find((name) => pending[name]);
  if (!lane) return;
  const request = pending[lane];
  pending[lane] = null;
  const start = performance.now();
  let result;
  try {
    result = solver.run(request.args);
  } catch (error) {
    // The module stopped (out of memory, say): said as the program would
    // say a failure, in one line.
    result = {status: 1, stdout: '', stderr: 'vornekal-coil: ' + String(error && error.message || error) + '\n'};
  }
  const ms = performance.now() - start;
  self.postMessage({
    id: request.id,
    lane: lane,
    status: result.status,
    stdout: result.stdout,
    stderr: result.stderr,
    ms: ms,
  });
  schedule();
}

self.onmessage = (event) => {
  if (solver) take(event.data);
  else early.push(event.data);
};

importScripts(MODULE_SCRIPT);
VornekalCoil({locateFile: (name) => (name.endsWith('.wasm') ? MODULE_WASM : name)}).then(
    (module) => {
      solver = module;
      self.postMessage({ready: true});
      early.splice(0).forEach(take);
    },
    (error) => self.postMessage({ready: false, error: String(error && error.message || error)}));
