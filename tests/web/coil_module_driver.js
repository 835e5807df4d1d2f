// vornekal-coil-worker.js's module under plain node, as the page's worker
// runs it: reads a JSON array of command lines on standard input, writes
// the JSON array of run()'s answers ({status, stdout, stderr}, each with its
// solve's ms); with --options, writes options()' table instead.
// Usage: node coil_module_driver.js build-web/vornekal-coil-worker.js [--options]
'use strict';
const fs = require('fs');
const path = require('path');

const script = path.resolve(process.argv[2]);
const factory = require(script);
// The generated loader would fetch() its .wasm wherever fetch() exists,
// and Node's takes no file path: the bytes are handed to it.
factory({wasmBinary: fs.readFileSync(script.replace(/\.js$/, '.wasm'))}).then((module) => {
  if (process.argv[3] === '--options') {
    process.stdout.write(module.options());
    return;
  }
  const lines = JSON.parse(fs.readFileSync(0, 'utf8'));
  const answers = lines.map((args) => {
    const start = performance.now();
    const answer = module.run(args);
    answer.ms = performance.now() - start;
    return answer;
  });
  process.stdout.write(JSON.stringify(answers));
});
