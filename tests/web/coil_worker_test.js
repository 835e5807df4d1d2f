// web/coil/coil_worker.js under plain node, in a context of its own with a
// small stand-in for a worker's global scope: what it answers before and
// after its module is ready, each lane keeping only its newest request, the
// main lane first, a module that throws or never starts. With the path of
// vornekal-coil-worker.js, one design is solved by the real module too.
// Usage: node coil_worker_test.js web/coil/coil_worker.js [build-web/vornekal-coil-worker.js]
'use strict';
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const vm = require('vm');

const workerSource = fs.readFileSync(process.argv[2], 'utf8');
const realModule = process.argv[3] && path.resolve(process.argv[3]);

// A stand-in module: run() answers with its arguments, or throws where the
// first is 'throw'.
function fakeModule() {
  return {
    run: (args) => {
      if (args[0] === 'throw') throw new Error('memory access out of bounds');
      return {status: args[0] === 'bad' ? 2 : 0, stdout: args.join(' '), stderr: ''};
    },
    options: () => JSON.stringify([{name: '--turns'}]),
  };
}

// The worker started in a new context; `factory` stands for VornekalCoil.
function startWorker(factory) {
  const posted = [];
  const scope = {
    posted,
    postMessage: (message) => posted.push(message),
    importScripts: (name) => {
      scope.imported = name;
      scope.VornekalCoil = factory;
    },
    MessageChannel,
    performance,
    setTimeout,
    JSON,
  };
  scope.self = scope;
  vm.createContext(scope);
  vm.runInContext(workerSource, scope, {filename: 'coil_worker.js'});
  scope.send = (data) => scope.onmessage({data});
  return scope;
}

// Resolves once `worker` has posted `count` messages in all.
async function posted(worker, count) {
  for (let waited = 0; worker.posted.length < count; waited += 5) {
    assert(waited < 5000, `waited for ${count} messages, have ${JSON.stringify(worker.posted)}`);
    await new Promise((resolve) => setTimeout(resolve, 5));
  }
  await new Promise((resolve) => setTimeout(resolve, 20));  // and nothing more
  assert.strictEqual(worker.posted.length, count, JSON.stringify(worker.posted));
  // As a structured clone takes them out of the worker's context.
  return JSON.parse(JSON.stringify(worker.posted));
}

function brief(message) {
  if (message.dropped) return `${message.id} dropped`;
  if (message.options) return `${message.id} options`;
  if ('ready' in message) return `ready ${message.ready}`;
  return `${message.id} ${message.lane} ${message.stdout}`;
}

const cases = {
  async 'nothing is answered before the module is ready, then ready once'() {
    let start;
    const worker = startWorker(() => new Promise((resolve) => { start = resolve; }));
    assert.strictEqual(worker.imported, 'vornekal-coil-worker.js');
    worker.send({id: 1, lane: 'main', args: ['a']});
    worker.send({id: 2, lane: 'main', args: ['b']});
    worker.send({id: 3, lane: 'sweep', args: ['c']});
    worker.send({id: 4, options: true});
    await new Promise((resolve) => setTimeout(resolve, 30));
    assert.deepStrictEqual(worker.posted, []);
    start(fakeModule());
    const all = await posted(worker, 5);
    assert.deepStrictEqual(all.map(brief),
                           ['ready true', '1 dropped', '4 options', '2 main b', '3 sweep c']);
    assert.deepStrictEqual(all[2].options, [{name: '--turns'}]);
  },

  async 'each lane keeps its newest request; main runs before sweep'() {
    const worker = startWorker(() => Promise.resolve(fakeModule()));
    await posted(worker, 1);
    worker.send({id: 5, lane: 'sweep', args: ['s5']});
    worker.send({id: 6, lane: 'main', args: ['m6']});
    worker.send({id: 7, lane: 'sweep', args: ['s7']});
    worker.send({id: 8, lane: 'main', args: ['m8']});
    worker.send({id: 9, lane: 'main', args: ['bad', 'm9']});
    const all = await posted(worker, 6);
    assert.deepStrictEqual(all.slice(1).map(brief), ['5 dropped', '6 dropped', '8 dropped',
                                                      '9 main bad m9', '7 sweep s7']);
    assert.deepStrictEqual(all[2], {id: 6, lane: 'main', dropped: true});
    const answer = all[4];
    assert.deepStrictEqual(Object.keys(answer).sort(),
                           ['id', 'lane', 'ms', 'status', 'stderr', 'stdout']);
    assert.strictEqual(answer.status, 2);
    assert(answer.ms >= 0 && answer.ms < 1000, `ms ${answer.ms}`);
  },

  async 'a module that throws answers as a failure, and the next request is served'() {
    const worker = startWorker(() => Promise.resolve(fakeModule()));
    await posted(worker, 1);
    worker.send({id: 1, lane: 'main', args: ['throw']});
    await posted(worker, 2);
    worker.send({id: 2, lane: 'main', args: ['next']});
    const all = await posted(worker, 3);
    assert.deepStrictEqual(
        [all[1].status, all[1].stdout, all[1].stderr],
        [1, '', 'vornekal-coil: memory access out of bounds\n']);
    assert.strictEqual(brief(all[2]), '2 main next');
  },

  async 'a module that cannot start says so'() {
    const worker = startWorker(() => Promise.reject(new Error('no .wasm')));
    worker.send({id: 1, lane: 'main', args: ['a']});
    assert.deepStrictEqual(await posted(worker, 1), [{ready: false, error: 'no .wasm'}]);
  },
};

if (realModule) {
  cases['the real module solves the example coil'] = async () => {
    const factory = require(realModule);
    const wasmBinary = fs.readFileSync(realModule.replace(/\.js$/, '.wasm'));
    const worker = startWorker((options) => {
      // The page's worker finds its .wasm by name beside it.
      assert.strictEqual(options.locateFile('vornekal-coil-worker.wasm', ''),
                         'vornekal-coil-worker.wasm');
      return factory(Object.assign({}, options, {wasmBinary}));
    });
    worker.send({id: 1, lane: 'main',
                 args: ['--turns', '725', '--diameter', '58cm', '--length', '160cm', '--wire',
                        'awg12', '--base-height', '15cm']});
    const answer = (await posted(worker, 2))[1];
    assert.strictEqual(answer.status, 0, answer.stderr);
    assert.match(answer.stdout, /^Secondary\n  In-situ fundamental +[0-9.]+ kHz\n/);
  };
}

(async () => {
  let failed = 0;
  for (const [name, run] of Object.entries(cases)) {
    try {
      await run();
      console.log(`ok: ${name}`);
    } catch (e) {
      failed++;
      console.log(`FAIL: ${name}\n${e.stack}`);
    }
  }
  // The workers' message channels would keep node running.
  process.exit(failed ? 1 : 0);
})();
