// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's interpreter against the desktop's: every example,
// every example of the function reference and a seeded random corpus of
// formulas, evaluated by the page's core (WebAssembly, under node) and by the
// native fplot3d-eval. The status codes must be equal everywhere; values may
// differ in their last bits (the C libraries' maths), which is counted.
//   node --no-experimental-fetch statuses_test.js CORE_JS FPLOT3D_EVAL
'use strict';

const { execFileSync } = require('child_process');
const path = require('path');

const [coreJs, evalTool] = process.argv.slice(2);
if (!coreJs || !evalTool) {
  console.error('usage: node --no-experimental-fetch statuses_test.js CORE_JS FPLOT3D_EVAL');
  process.exit(2);
}
// The drawing pass measures labels through the page; nothing is drawn here.
global.fplot3dMeasureLabel = (text) => 7 * text.length;
global.fplot3dLabelAscent = () => 10;
global.fplot3dLabelHeight = () => 13;
const createCore = require(path.resolve(coreJs));

// A small seeded generator (xorshift), so that the corpus is the same on every run.
function generator(seed) {
  let s = seed >>> 0 || 1;
  return (n) => {
    s ^= s << 13; s >>>= 0;
    s ^= s >>> 17;
    s ^= s << 5; s >>>= 0;
    return s % n;
  };
}

function randomFormulas(reference, count, seed) {
  const random = generator(seed);
  // TIME reads the clock: it cannot agree between two runs.
  const functions = reference.filter((e) => e.kind === 2 && e.name !== 'TIME').map((e) => e.name);
  const operators = reference.filter((e) => e.kind === 0).map((e) => e.name);
  const numbers = ['0', '1', '2', '3', '0.5', '.25', '10', '100', '1E3', '2.5', '7', '1000000', '0.001', '36'];
  const operands = ['X', 'P', 'Q', 'PI', 'E', ...numbers];
  const brackets = [['(', ')'], ['[', ']'], ['{', '}']];
  function expression(depth) {
    const r = random(10);
    if (depth > 3 || r < 3) {
      const o = operands[random(operands.length)];
      return random(6) === 0 ? `-${o}` : o;
    }
    if (r < 6) return `${functions[random(functions.length)]}(${expression(depth + 1)})`;
    if (r < 7) {
      const [open, close] = brackets[random(brackets.length)];
      return `${open}${expression(depth + 1)}${close}`;
    }
    return `${expression(depth + 1)}${operators[random(operators.length)]}${expression(depth + 1)}`;
  }
  const out = [];
  for (let k = 0; k < count; ++k) out.push(expression(0));
  return out;
}

(async () => {
  const probe = await createCore();
  const reference = JSON.parse(probe.UTF8ToString(probe._fp_reference_json()));
  const examples = JSON.parse(probe.UTF8ToString(probe._fp_examples_json()));
  // Examples read Y; here P stands for it, as the sampler writes it.
  const corpus = [
    ...examples.map((e) => e.formula.replaceAll('Y', '(P)')),
    ...reference.filter((e) => e.example && e.name !== 'TIME').map((e) => e.example.replaceAll('Y', '(P)')),
    ...randomFormulas(reference, 3000, 20270102),
  ];
  const points = [[1.5, 2, 0], [-3.7, 0.25, 1], [0, -1, -2.5], [36, 7, 10]];
  let identical = 0, close = 0, compared = 0;
  const byStatus = [0, 0, 0, 0, 0];
  const statusDiffs = [];
  for (const [x, p, q] of points) {
    // A fresh interpreter per point on both sides: the random generator
    // starts from the same state.
    const core = await createCore();
    const evaluate = core.cwrap('fp_eval', 'number', ['string', 'number', 'number', 'number']);
    const native = execFileSync(evalTool, ['--x', String(x), '--p', String(p), '--q', String(q)],
      { input: corpus.join('\n') + '\n', maxBuffer: 64 << 20 }).toString().trim().split('\n');
    if (native.length !== corpus.length) throw new Error(`fplot3d-eval gave ${native.length} lines for ${corpus.length} formulas`);
    corpus.forEach((text, k) => {
      const v = evaluate(text, x, p, q);
      const status = core._fp_status();
      const [nv, ns] = native[k].split(' ');
      const want = Number(nv);
      ++compared;
      byStatus[Number(ns)] = (byStatus[Number(ns)] || 0) + 1;
      if (Number(ns) !== status) {
        statusDiffs.push(`${text} at x=${x}: status ${status}, desktop ${ns} (${v} against ${nv})`);
        return;
      }
      if (Object.is(v, want) || (Number.isNaN(v) && Number.isNaN(want))) ++identical;
      else if (Math.abs(v - want) <= 1e-9 * Math.max(1, Math.abs(want))) ++close;
      else console.log(`differs: ${text} at x=${x}: ${v} against ${nv} (status ${status})`);
    });
  }
  console.log(`${compared} evaluations of ${corpus.length} formulas: ${identical} values identical, ${close} within 1e-9, ` +
              `${compared - identical - close - statusDiffs.length} further apart, ${statusDiffs.length} with another status; ` +
              `desktop statuses 0...4: ${byStatus.join(', ')}`);
  for (const d of statusDiffs.slice(0, 20)) console.log(`status differs: ${d}`);
  process.exit(statusDiffs.length || compared - identical - close - statusDiffs.length ? 1 : 0);
})().catch((e) => { console.error(String(e).slice(0, 2000)); process.exit(1); });
