// A page audited as a web page: Lighthouse with its mobile and desktop
// presets, then axe-core and the layout shift from load to the page's first
// answer (the calculator's menu, the coil designer's first result), in
// Debian's chromium (CHROME_PATH), against a page already served.
//
// Usage: node audit.mjs URL [--json FILE] [--runs N] [--performance-floor P]
// Exits 1 when a category scores under 100 (performance under P, 100 unless
// told), axe-core finds a violation or the shift from load to the first
// answer is over 0.01. Each preset runs N times
// (3 unless told) and each category's score is the median of its runs:
// Lighthouse's performance figures move with the machine's other work
// (total blocking time from 50 to 340 ms over five runs of the same page on
// this shared machine), as its own documentation on variability says.
import fs from 'node:fs';
import {createRequire} from 'node:module';

import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import puppeteer from 'puppeteer-core';

const require = createRequire(import.meta.url);
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];
const CHROME_FLAGS = ['--headless=new', '--disable-gpu', '--no-first-run',
                      '--disable-background-networking', '--disable-component-update',
                      '--disable-sync'];
if (process.getuid && process.getuid() === 0) CHROME_FLAGS.push('--no-sandbox');

const url = process.argv[2];
const jsonAt = process.argv.indexOf('--json');
const runsAt = process.argv.indexOf('--runs');
const RUNS = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 3;
const floorAt = process.argv.indexOf('--performance-floor');
const PERFORMANCE_FLOOR = floorAt > 0 ? Number(process.argv[floorAt + 1]) : 100;
if (!url) {
  console.error('usage: node audit.mjs URL [--json FILE] [--runs N] [--performance-floor P]');
  process.exit(2);
}

async function withChrome(work, extraFlags = []) {
  const chrome = await chromeLauncher.launch({chromePath: process.env.CHROME_PATH || '/usr/bin/chromium',
                                              chromeFlags: CHROME_FLAGS.concat(extraFlags)});
  try {
    return await work(chrome);
  } finally {
    await chrome.kill();
  }
}

// One Lighthouse run in a fresh browser: the four scores and the failing
// audits of each category.
async function lighthouseRun(preset) {
  return withChrome(async (chrome) => {
    const flags = {port: chrome.port, output: 'json', logLevel: 'error', onlyCategories: CATEGORIES};
    const result = await lighthouse(url, flags, preset === 'desktop' ? desktopConfig : undefined);
    const lhr = result.lhr;
    const scores = {};
    const failing = {};
    for (const id of CATEGORIES) {
      const category = lhr.categories[id];
      scores[id] = Math.round(category.score * 100);
      failing[id] = category.auditRefs
          .filter((ref) => ref.weight > 0 && lhr.audits[ref.id].score !== null &&
                           lhr.audits[ref.id].score < 1)
          .map((ref) => ref.id + ' ' + lhr.audits[ref.id].score +
                        (lhr.audits[ref.id].displayValue ? ' (' + lhr.audits[ref.id].displayValue + ')' : ''));
    }
    const metrics = {};
    for (const id of ['first-contentful-paint', 'largest-contentful-paint', 'total-blocking-time',
                      'cumulative-layout-shift', 'speed-index', 'total-byte-weight']) {
      metrics[id] = lhr.audits[id] && lhr.audits[id].displayValue;
    }
    const errors = lhr.runtimeError ? [lhr.runtimeError.message] : [];
    return {preset, scores, failing, metrics, errors};
  });
}

// What each page shows when it has answered: the calculator waits for a
// key at its menu, the designer shows its first result.
const ANSWERED = /coil\.html/.test(url) ? 'window.vkCoil && window.vkCoil.current'
                                         : "window.vornekal && window.vornekal.state === 'key'";

// axe-core on the running page once it has answered, and the layout shift
// from load to there.
async function axeRun() {
  return withChrome(async (chrome) => {
    const browser = await puppeteer.connect({browserURL: 'http://127.0.0.1:' + chrome.port});
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720});
    await page.evaluateOnNewDocument(() => {
      window.vkShift = 0;
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (!e.hadRecentInput) window.vkShift += e.value;
      }).observe({type: 'layout-shift', buffered: true});
    });
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(ANSWERED, {timeout: 30000});
    await new Promise((resolve) => setTimeout(resolve, 500));
    // Through the protocol, which the page's Content-Security-Policy does
    // not govern.
    await page.evaluate(axeSource);
    const axe = await page.evaluate(async () => {
      const r = await window.axe.run(document);
      return r.violations.map((v) => v.id + ': ' + v.nodes.map((n) => n.target.join(' ')).join(', '));
    });
    const shift = await page.evaluate(() => window.vkShift);
    await browser.disconnect();
    return {axe, shift};
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The preset's runs, as one: the median score of each category, the
// failing audits and figures of its median performance run.
async function presetRuns(preset) {
  const all = [];
  for (let i = 0; i < RUNS; ++i) all.push(await lighthouseRun(preset));
  const scores = {};
  for (const id of CATEGORIES) scores[id] = median(all.map((run) => run.scores[id]));
  const middle = all.find((run) => run.scores.performance === scores.performance);
  return {preset, scores, failing: middle.failing, metrics: middle.metrics,
          errors: all.flatMap((run) => run.errors),
          performanceRuns: all.map((run) => run.scores.performance)};
}

const runs = [];
for (const preset of ['mobile', 'desktop']) runs.push(await presetRuns(preset));
const page = await axeRun();
let ok = true;
for (const run of runs) {
  const figures = CATEGORIES.map((id) => run.scores[id]).join(' / ');
  console.log(`Lighthouse ${run.preset}: ${figures}  (median of ${RUNS} runs; performance ` +
              `${run.performanceRuns.join(', ')}; ${JSON.stringify(run.metrics)})`);
  for (const id of CATEGORIES) {
    if (run.failing[id].length && run.scores[id] < 100) {
      console.log(`  ${id}: ${run.failing[id].join('; ')}`);
    }
    if (run.scores[id] < (id === 'performance' ? PERFORMANCE_FLOOR : 100)) ok = false;
  }
  for (const e of run.errors) { console.log('  error: ' + e); ok = false; }
}
console.log(`axe-core: ${page.axe.length} violations${page.axe.length ? ': ' + page.axe.join('; ') : ''}`);
console.log(`layout shift from load to the first answer: ${page.shift.toFixed(4)}`);
if (page.axe.length || page.shift > 0.01) ok = false;
if (jsonAt > 0) fs.writeFileSync(process.argv[jsonAt + 1], JSON.stringify({runs, page}, null, 2));
process.exit(ok ? 0 : 1);
