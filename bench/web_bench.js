// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's share of the speed figures (bench/ratios.py --web):
// a sampling of Sample/f1 ... f7's formulas in the page's WebAssembly core
// under node, and a paint of the start picture on the page in headless
// Chromium (the drawing pass, the pixels into the canvas, the labels).
// Prints one JSON object: benchmark name to median microseconds.
//   node --no-experimental-fetch web_bench.js BUILD_WEB_DIR [REPETITIONS]
'use strict';

const fs = require('fs');
const path = require('path');

const [buildWeb, repetitionsArg] = process.argv.slice(2);
const repetitions = Number(repetitionsArg || 9);
const here = __dirname;

global.fplot3dMeasureLabel = (text) => 7 * text.length;
global.fplot3dLabelAscent = () => 10;
global.fplot3dLabelHeight = () => 13;

// The formulas of the native benchmark, read from its own table.
function benchFormulas() {
  const source = fs.readFileSync(path.join(here, 'sampling_bench.cpp'), 'utf8');
  const out = {};
  for (const m of source.matchAll(/\{"(f[1-7])", "([^"]+)"/g)) out[m[1]] = m[2];
  if (Object.keys(out).length !== 7) throw new Error('f1 ... f7 not found in sampling_bench.cpp');
  return out;
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// Microseconds per call of f, the median of the repetitions, each long
// enough (about 50 ms) for the clock.
function measure(f) {
  const t0 = performance.now();
  let calls = 0;
  while (performance.now() - t0 < 20) { f(); ++calls; }
  const perRepetition = Math.max(1, Math.round(calls * 2.5));
  const times = [];
  for (let r = 0; r < repetitions; ++r) {
    const start = performance.now();
    for (let k = 0; k < perRepetition; ++k) f();
    times.push((performance.now() - start) * 1000 / perRepetition);
  }
  return median(times);
}

(async () => {
  const result = {};
  const core = await require(path.resolve(buildWeb, 'fplot3d-core.js'))();
  const setFormula = core.cwrap('fp_set_formula', null, ['string']);
  core._fp_set_ranges(-3.996, 3.996, 4, -4, -4, 4);
  // WebAssembly starts in the engine's quick baseline code, several times
  // slower, and is compiled again in the background once it runs hot; a
  // page drawing for a second runs the optimised code. Every formula runs
  // for a while first, so that the first one measured is not timed in the
  // baseline code (f1 came out 2 x slower than the same run later).
  const formulas = Object.entries(benchFormulas());
  const warmUntil = performance.now() + 1500;
  while (performance.now() < warmUntil) {
    for (const [, formula] of formulas) {
      setFormula(formula);
      for (let k = 0; k < 20; ++k) core._fp_sample_unrecorded();
    }
  }
  for (const [name, formula] of formulas) {
    setFormula(formula);
    result[`Web/Sample/${name}`] = measure(() => core._fp_sample_unrecorded());
  }

  const { Browser } = require(path.join(here, '..', 'tests', 'web', 'cdp.js'));
  const browser = await Browser.launch(process.env.CHROMIUM || 'chromium');
  try {
    const page = await browser.newPage(`file://${path.resolve(buildWeb, 'site', 'fplot3d.html')}`);
    const times = [];
    await page.eval('fplot3dPage.paintTime(20)');  // warm up
    for (let r = 0; r < repetitions; ++r) times.push(await page.eval('fplot3dPage.paintTime(50)') * 1000);
    result['Web/Paint/default'] = median(times);
  } finally {
    await browser.close();
  }
  console.log(JSON.stringify(result));
})().catch((e) => { console.error(String(e).slice(0, 2000)); process.exit(1); });
