// Put before the generated script of every Node program of the web build
// (vornekal-snap.js, the tests), in its scope: see cmake/web.cmake.

// What the program does not catch itself (a trap, its .wasm broken) ends it
// with a line on standard error and status 1. Node's own report of an
// uncaught exception starts with the line of source it came from, and the
// generated script is a single line of minified code. An abort has said
// its line already.
process.on('uncaughtException', function (e) {
  if (e instanceof ExitStatus) process.exit(e.status);
  if (!ABORT) {
    const program = require('path').basename(process.argv[1] || 'node');
    require('fs').writeSync(2, program + ': ' + (e instanceof Error ? e.message : String(e)) + '\n');
  }
  process.exit(1);
});

// The program's .wasm, beside the script and named after it, read from the
// file: the generated loader would fetch() it wherever fetch() exists, and
// Node's (18 and later) takes no file path.
(function () {
  const wasm = __filename.replace(/\.js$/, '') + '.wasm';
  try {
    Module['wasmBinary'] = require('fs').readFileSync(wasm);
  } catch (e) {
    require('fs').writeSync(2, require('path').basename(__filename) + ': cannot read ' + wasm +
                                   ' (' + (e.code || e.message) + ')\n');
    process.exit(1);
  }
})();
