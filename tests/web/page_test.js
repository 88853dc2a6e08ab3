// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition driven in headless Chromium as a user would: typing,
// Enter, the hint, dragging, the wheel, the animation, the downloads, a
// shared address, the reference and the examples; and its picture held
// against fplot3d-render's PNG of the same settings.
//   node page_test.js SITE_DIR FPLOT3D_RENDER [SCREENSHOT_DIR]
'use strict';

const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Browser } = require('./cdp');

const [siteDir, renderTool, shotDir] = process.argv.slice(2);
if (!siteDir || !renderTool) {
  console.error('usage: node page_test.js SITE_DIR FPLOT3D_RENDER [SCREENSHOT_DIR]');
  process.exit(2);
}
const chromium = process.env.CHROMIUM || 'chromium';
const pageUrl = `file://${path.resolve(siteDir, 'fplot3d.html')}`;
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'fplot3d-page-'));
// At least this share of the 8 x 8 blocks must agree with the desktop's picture.
const BlocksAgreeing = 0.95;

// fplot3d-render's picture of the given settings, as base64 PNG.
function rendered(args) {
  const out = path.join(work, `render-${Date.now()}-${Math.random().toString(36).slice(2)}.png`);
  execFileSync(renderTool, [...args, '-o', out], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  return fs.readFileSync(out).toString('base64');
}

// The canvas against a PNG, block by block: a block of 8 x 8 pixels agrees
// when its mean colour lies within 12 of the reference's on every channel
// (a mesh line drawn one pixel aside inside a block keeps its mean; a cell
// of another colour, a missing line or label does not). Gives the share of
// agreeing blocks, of blocks whose pixels are all the same, and of single
// pixels that are the same.
const compareInPage = `async (b64) => {
  const bytes = Uint8Array.from(atob(b64), (ch) => ch.charCodeAt(0));
  const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }),
                                         { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = document.getElementById('P3D1');
  const w = canvas.width, h = canvas.height;
  if (bitmap.width !== w || bitmap.height !== h) return { error: 'sizes differ: ' + bitmap.width + 'x' + bitmap.height };
  const off = new OffscreenCanvas(w, h);
  const octx = off.getContext('2d');
  octx.drawImage(bitmap, 0, 0);
  const ref = octx.getImageData(0, 0, w, h).data;
  const cur = canvas.getContext('2d').getImageData(0, 0, w, h).data;
  let blocks = 0, agreeing = 0, sameBlocks = 0, pixels = 0, samePixels = 0;
  for (let by = 0; by + 8 <= h; by += 8) {
    for (let bx = 0; bx + 8 <= w; bx += 8) {
      const sum = [0, 0, 0, 0, 0, 0];
      let differing = 0;
      for (let y = by; y < by + 8; ++y) {
        for (let x = bx; x < bx + 8; ++x) {
          const k = (y * w + x) * 4;
          let d = 0;
          for (let ch = 0; ch < 3; ++ch) {
            sum[ch] += ref[k + ch];
            sum[3 + ch] += cur[k + ch];
            d = Math.max(d, Math.abs(ref[k + ch] - cur[k + ch]));
          }
          if (d > 0) ++differing;
        }
      }
      ++blocks;
      if (differing === 0) ++sameBlocks;
      let near = true;
      for (let ch = 0; ch < 3; ++ch) if (Math.abs(sum[ch] - sum[3 + ch]) / 64 > 12) near = false;
      if (near) ++agreeing;
    }
  }
  for (let k = 0; k < ref.length; k += 4) {
    ++pixels;
    if (ref[k] === cur[k] && ref[k + 1] === cur[k + 1] && ref[k + 2] === cur[k + 2]) ++samePixels;
  }
  return { blocks: agreeing / blocks, sameBlocks: sameBlocks / blocks, pixels: samePixels / pixels };
}`;

async function agreement(page, args) {
  const r = await page.eval(`(${compareInPage})(${JSON.stringify(rendered(args))})`);
  if (r.error) throw new Error(r.error);
  return r;
}

function assert(condition, what) {
  if (!condition) throw new Error(what);
}
function assertEqual(got, want, what) {
  if (got !== want) throw new Error(`${what}: got ${JSON.stringify(got)}, want ${JSON.stringify(want)}`);
}

async function setField(page, id, text) {
  await page.eval(`(() => { const f = document.getElementById('${id}'); f.focus(); f.select(); })()`);
  await page.send('Input.insertText', { text });
}

async function shot(page, name) {
  if (!shotDir) return;
  const b = await page.box('#window');
  const r = await page.send('Page.captureScreenshot', { format: 'png', clip: { ...b, scale: 1 } });
  fs.writeFileSync(path.join(shotDir, name), Buffer.from(r.data, 'base64'));
}

const value = (id) => `document.getElementById('${id}').value`;
const figures = {};
const sessionCorpus = path.resolve(__dirname, '../../fuzz/corpus/fuzz_session');

// Downloads of the page land in a folder of their own; download(page, what)
// runs what (an expression that starts one) and gives the file's bytes.
async function download(page, expression, name) {
  const dir = fs.mkdtempSync(path.join(work, 'downloads-'));
  await page.browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: dir, eventsEnabled: true });
  const done = page.browser.waitFor((m) => m.method === 'Browser.downloadProgress' && m.params.state === 'completed', 10000);
  await page.eval(expression);
  await done;
  return fs.readFileSync(path.join(dir, name));
}

// The value table in one of the four forms the dialog offers.
async function tableOf(page, kind) {
  await page.eval("document.getElementById('MSaveCsv').click()");
  assert(await page.eval("document.getElementById('tableBox').style.display === 'block'"), 'no table dialog');
  return (await download(page, `(() => { document.querySelector('input[name="tableKind"][value="${kind}"]').checked = true;
    document.getElementById('tableSave').click(); })()`, 'Wertetabelle.csv')).toString('utf8');
}

// Two tables alike: the same lines and cells; a number may differ from the
// desktop's in its last bits (the C library's maths), an empty cell or a
// status must be the same. Gives the lines that are identical.
function assertTablesAlike(got, want, separator, what) {
  const a = got.split('\r\n'), b = want.split('\r\n');
  assertEqual(a.length, b.length, `${what}: lines`);
  assertEqual(a[0], b[0], `${what}: first line`);
  let identical = 0;
  for (let k = 1; k < a.length; ++k) {
    if (a[k] === b[k]) { ++identical; continue; }
    const u = a[k].split(separator), v = b[k].split(separator);
    assertEqual(u.length, v.length, `${what}: cells of line ${k}`);
    for (let f = 0; f < u.length; ++f) {
      if (u[f] === v[f]) continue;
      const x = Number(u[f].replace(',', '.')), y = Number(v[f].replace(',', '.'));
      assert(u[f] !== '' && v[f] !== '' && isFinite(x) && isFinite(y) &&
             Math.abs(x - y) <= 1e-14 * Math.max(1, Math.abs(y)), `${what}, line ${k}: ${a[k]} against ${b[k]}`);
    }
  }
  return identical;
}

// A file given to the page's "Sitzung öffnen …" as a user picks it.
async function openSession(page, file) {
  const input = await page.send('Runtime.evaluate', { expression: "document.getElementById('sessionFile')" });
  const before = await page.eval('fplot3dPage.paints()');
  await page.send('DOM.setFileInputFiles', { files: [file], objectId: input.result.objectId });
  await page.until(`fplot3dPage.paints() > ${before} || document.getElementById('messageBox').style.display === 'block'`);
}

const menuTexts = (id) => `[...document.querySelectorAll('#${id} > .items > .item')]
  .map((e) => [...e.childNodes].filter((n) => n.nodeType === Node.TEXT_NODE).map((n) => n.textContent).join('').trim())`;
const checked = (id) => `document.getElementById('${id}').classList.contains('on')`;

// Each case starts on a freshly loaded page.
const cases = [
  ['StartUpAsTheWindow', async (page) => {
    assertEqual(await page.eval(value('E7')), 'SIN(X+Y+Q)*X', 'formula');
    assertEqual(await page.eval(value('Rx3')), '1.33', 'Größe');
    assertEqual(await page.eval(value('Rx5')), '0.00', 'Q after the first show');
    assertEqual(await page.eval("document.getElementById('Label1').textContent"), 'Funktionsterm der FormF(X,Y) eingeben.', 'hint');
    assertEqual(await page.eval("document.getElementById('D2').textContent"), 'Simulation', 'button');
  }],

  ['StartPictureAgreesWithTheDesktop', async (page) => {
    const r = await agreement(page, []);
    figures.start = r;
    assert(r.blocks >= BlocksAgreeing, `only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
  }],

  ['SharedAddressWithCubeAndScalesAgrees', async (page) => {
    const q = new URLSearchParams({ f: 'X^3-3*X*Y^2', x1: '-2', x2: '2', y1: '-2', y2: '2', z1: '-10', z2: '10',
      w: '60,110', k: '111', q: '0' });
    await page.goto(`${pageUrl}?${q}`);
    assertEqual(await page.eval(value('E7')), 'X^3-3*X*Y^2', 'formula from the address');
    assertEqual(await page.eval(value('E6')), '10', 'upper z from the address');
    assertEqual(await page.eval(value('Rx2')), '110', 'z-Winkel from the address');
    assert(await page.eval("document.getElementById('CB1').checked"), 'cube from the address');
    const labels = await page.eval('fplot3dPage.labels()');
    for (const want of ['-2.0', '2.0', '-10.0', '10.0', '0.0']) assert(labels.includes(want), `no label ${want} in ${labels}`);
    const r = await agreement(page, ['--formula', 'X^3-3*X*Y^2', '--x', '-2', '2', '--y', '-2', '2', '--z', '-10', '10',
      '--angles', '60', '110', '--cube', 'on', '--coords', 'on']);
    figures.shared = r;
    await shot(page, 'web-cube.png');
    assert(r.blocks >= BlocksAgreeing, `only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
  }],

  ['TypedLettersAreCapitalsAndEnterDraws', async (page) => {
    await setField(page, 'E7', '');
    await page.type('x*y/4');
    assertEqual(await page.eval(value('E7')), 'X*Y/4', 'typed formula');
    const before = await page.eval('fplot3dPage.paints()');
    await page.enter();
    assert(await page.eval('fplot3dPage.paints()') > before, 'Enter did not draw');
    const r = await agreement(page, ['--formula', 'X*Y/4']);
    assert(r.blocks >= BlocksAgreeing, `X*Y/4: only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
  }],

  ['HintExplainsAFormulaReadOnlyInPart', async (page) => {
    await setField(page, 'E7', 'SIN(X)+');
    await page.enter();
    const hint = await page.eval("({ text: document.getElementById('Label1').textContent, tip: document.getElementById('Label1').title, red: document.getElementById('Label1').classList.contains('message') })");
    assert(hint.red, 'the hint is not marked');
    assert(hint.tip.includes('fehlt der rechte Operand'), `message: ${hint.tip}`);
    // Enter in the interval fields draws too, and a clean formula clears the
    // hint (one that stays within the z interval: cut values are told too).
    await setField(page, 'E7', '(X+Y)/2');
    await page.eval("document.getElementById('E1').focus()");
    await page.enter();
    assertEqual(await page.eval("document.getElementById('Label1').classList.contains('message')"), false, 'hint after a clean drawing');
  }],

  ['DragTurnsTheViewAndTheFieldsFollow', async (page) => {
    const b = await page.box('#P3D1');
    const x0 = b.x + 400, y0 = b.y + 300;
    await page.mouse('mouseMoved', x0, y0);
    await page.mouse('mousePressed', x0, y0, { button: 'left', clickCount: 1 });
    await page.mouse('mouseMoved', x0 + 82, y0 - 30, { button: 'left', buttons: 1 });
    await page.mouse('mouseReleased', x0 + 82, y0 - 30, { button: 'left', clickCount: 1 });
    // 360 degrees per chart width about z, per chart height in tilt; whole degrees.
    assertEqual(await page.eval(value('Rx2')), String(Math.round(115 - 82 * 360 / 823)), 'z-Winkel');
    assertEqual(await page.eval(value('Rx1')), String(Math.round(66 + 30 * 360 / 653)), 'x-Winkel');
  }],

  ['WheelStepsScaleTheIntervals', async (page) => {
    const b = await page.box('#P3D1');
    await page.mouse('mouseWheel', b.x + 300, b.y + 300, { deltaX: 0, deltaY: 100 });
    assertEqual(await page.eval(value('E1')), '-3.92', 'one step down');
    assertEqual(await page.eval(value('E6')), '3.92', 'one step down');
    await page.mouse('mouseWheel', b.x + 300, b.y + 300, { deltaX: 0, deltaY: -200 });
    assertEqual(await page.eval(value('E4')), '4.08', 'two steps up');
  }],

  ['F2AnimatesInStepsThatNeverPileUp', async (page) => {
    await page.key('F2', 'F2', 113);
    assertEqual(await page.eval("document.getElementById('D2').textContent"), 'Stopp', 'button while running');
    const t0 = Date.now();
    await new Promise((r) => setTimeout(r, 600));
    await page.key('F2', 'F2', 113);
    const elapsed = Date.now() - t0;
    const ticks = await page.eval('fplot3dPage.ticks()');
    assertEqual(await page.eval("document.getElementById('D2').textContent"), 'Simulation', 'button after stopping');
    assert(ticks >= 5, `only ${ticks} steps in ${elapsed} ms`);
    assert(ticks <= elapsed / 15 + 1, `${ticks} steps in ${elapsed} ms: steps piled up`);
    const angle = Number(await page.eval(value('Rx2')));
    assertEqual(angle, (115 + ticks) % 360, 'z-Winkel after the steps');
    figures.animation = { ticks, elapsed };
  }],

  ['QSweepStepsQDown', async (page) => {
    await page.click('input[name="Rg1"][value="2"]');
    await page.eval("document.getElementById('E7').focus()");
    await page.key('F2', 'F2', 113);
    await page.until("fplot3dPage.ticks() >= 3", 3000);
    await page.key('F2', 'F2', 113);
    const ticks = await page.eval('fplot3dPage.ticks()');
    assertEqual(await page.eval(value('Rx5')), (-0.1 * ticks).toFixed(2), 'Q after the sweep');
  }],

  ['DownloadsThePictureAndTheTable', async (page) => {
    const png = await download(page, "document.getElementById('MSavePng').click()", 'flaechenfunktion.png');
    assertEqual(png.subarray(1, 4).toString('latin1'), 'PNG', 'picture file');
    const csv = await tableOf(page, 'intl-long');
    // The desktop's table of the same settings: same points, statuses and
    // values; the last bits of a value may differ (the C library's sine).
    const want = path.join(work, 'desktop.csv');
    execFileSync(renderTool, ['--table', want], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    const a = csv.split('\r\n'), b = fs.readFileSync(want, 'utf8').split('\r\n');
    assertEqual(a.length, b.length, 'lines of the table');
    assertEqual(a[0], 'x,y,z,F,Status', 'header');
    let identical = 0;
    for (let k = 1; k < a.length; ++k) {
      if (a[k] === b[k]) { ++identical; continue; }
      const u = a[k].split(','), v = b[k].split(',');
      assertEqual(u[4], v[4], `status of line ${k}`);
      for (let f = 0; f < 4; ++f) {
        const d = Math.abs(Number(u[f]) - Number(v[f]));
        assert(d <= 1e-14 * Math.max(1, Math.abs(Number(v[f]))), `line ${k}: ${a[k]} against ${b[k]}`);
      }
    }
    figures.tableLinesIdentical = `${identical} of ${a.length - 2}`;
  }],

  ['TextReachesTheInterpreterInItsCodePage', async (page) => {
    const rows = [['3·4', 12, 0], ['É', Math.E, 0], ['2+→', 2, 1], ['X\\2', 3, 0], ['8\\3', 2, 0], ['2^-X', 0.125, 0]];
    for (const [text, want, status] of rows) {
      const [v, s] = await page.eval(`fplot3dPage.evaluate(${JSON.stringify(text)}, ${text.includes('X') ? (text === 'X\\2' ? 9 : 3) : 0})`);
      assertEqual(v, want, `value of ${text}`);
      assertEqual(s, status, `status of ${text}`);
    }
  }],

  ['F1ReferenceSearchesAndInserts', async (page) => {
    await setField(page, 'E7', '2*');
    await page.key('F1', 'F1', 112);
    assert(await page.eval("document.getElementById('reference').style.display === 'block'"), 'reference not shown');
    await page.type('wurzel');
    const selected = await page.eval("document.querySelector('#refList .entry.sel .syn').textContent");
    assert(selected.startsWith('WURZEL'), `selected ${selected}`);
    await page.enter();
    assertEqual(await page.eval(value('E7')), '2*WURZEL(', 'inserted name');
    assertEqual(await page.eval('document.activeElement.id'), 'E7', 'focus after inserting');
    await page.key('Escape', 'Escape', 27);
  }],

  ['ExamplesDrawWithOneClick', async (page) => {
    await page.click('#MHilfe');
    await page.eval("[...document.querySelectorAll('#exampleItems .item')].find((e) => e.textContent === 'Sattelfläche').click()");
    assertEqual(await page.eval(value('E7')), 'X^2-Y^2', 'formula');
    assertEqual(await page.eval(value('E1')), '-2', 'lower x');
    assertEqual(await page.eval(value('Rx1')), '60', 'x-Winkel');
    const r = await agreement(page, ['--formula', 'X^2-Y^2', '--x', '-2', '2', '--y', '-2', '2', '--angles', '60', '120']);
    assert(r.blocks >= BlocksAgreeing, `only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
    // The address now holds the session: opening it again gives the same fields.
    const url = await page.eval('location.href');
    await page.goto(url);
    assertEqual(await page.eval(value('E7')), 'X^2-Y^2', 'formula from the shared address');
    assertEqual(await page.eval(value('Rx2')), '120', 'z-Winkel from the shared address');
  }],

  ['ValueUnderThePointer', async (page) => {
    const b = await page.box('#P3D1');
    await page.mouse('mouseMoved', b.x + 411, b.y + 330);
    const tip = await page.eval("document.getElementById('pointTip').textContent");
    assert(/^x = .*\ny = .*\nz = /.test(tip), `tip: ${JSON.stringify(tip)}`);
  }],
  ['TableInTheWindowsFourForms', async (page) => {
    await page.eval("document.getElementById('MSaveCsv').click()");
    assertEqual(await page.eval("[...document.querySelectorAll('#tableBox label')].map((l) => l.textContent)").then(JSON.stringify),
      JSON.stringify(['Tabelle für Tabellenkalkulation (Semikolon, Dezimalkomma) (*.csv)',
        'Tabelle für Tabellenkalkulation (Semikolon, Dezimalkomma), als Matrix (*.csv)',
        'CSV (Komma, Dezimalpunkt) (*.csv)', 'CSV (Komma, Dezimalpunkt), als Matrix (*.csv)']), 'the choices');
    await page.eval("document.getElementById('tableCancel').click()");
    // A formula undefined on half of the grid (empty matrix cells), at a
    // finer grid than the start's: the table follows the grid. No point
    // lies next to x = 0, where the root would magnify the last bits in
    // which x may differ from the desktop's.
    const q = new URLSearchParams({ f: 'SQRT(X*Y)', x1: '-2.1', x2: '3', y1: '-1', y2: '2', z1: '-4', z2: '4', n: '50', q: '0' });
    await page.goto(`${pageUrl}?${q}`);
    const rows = [
      ['GermanLong', 'de-long', 'de', 'long', ';'],
      ['GermanMatrix', 'de-matrix', 'de', 'matrix', ';'],
      ['InternationalLong', 'intl-long', 'intl', 'long', ','],
      ['InternationalMatrix', 'intl-matrix', 'intl', 'matrix', ','],
    ];
    const identical = {};
    for (const [name, kind, format, layout, separator] of rows) {
      const got = await tableOf(page, kind);
      const want = path.join(work, `${name}.csv`);
      execFileSync(renderTool, ['--formula', 'SQRT(X*Y)', '--x', '-2.1', '3', '--y', '-1', '2', '--grid', '50', '--q', '0',
        '--table', want, '--table-format', format, '--table-layout', layout], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
      identical[name] = assertTablesAlike(got, fs.readFileSync(want, 'utf8'), separator, name);
    }
    figures.tableForms = identical;
  }],

  ['DarstellungHasTheWindowsItems', async (page) => {
    assertEqual(JSON.stringify(await page.eval(menuTexts('M4'))), JSON.stringify(['Grundeinstellung', 'Verkleinern',
      'Vergrößern', 'Farbe 1', 'Farbe 2', 'Feinheit ▸', 'z-Bereich anpassen', 'Undefinierte Punkte auslassen',
      'Achsen beschriften', 'Farblegende', 'Ansicht zurücksetzen']), 'Darstellung');
    assertEqual(JSON.stringify(await page.eval(menuTexts('MFeinheit'))),
      JSON.stringify(['36 (Standard)', '50', '100', '150', '200']), 'Feinheit');
    assert(await page.eval(checked('Feinheit36')), '36 not checked at start');
    for (const name of ['Gaps', 'AxisNames', 'Legend']) assert(!(await page.eval(checked(name))), `${name} on at start`);
    assertEqual(await page.eval('fplot3dPage.gridPoints()'), 36, 'grid at start');
  }],

  ['FeinheitResamplesTheLastDrawing', async (page) => {
    // Edited but not drawn: the new density keeps the drawn formula.
    await setField(page, 'E7', 'X*Y');
    await page.eval("document.getElementById('Feinheit100').click()");
    assertEqual(await page.eval('fplot3dPage.gridPoints()'), 100, 'grid points');
    assert(await page.eval(checked('Feinheit100')) && !(await page.eval(checked('Feinheit36'))), 'checks');
    assertEqual(await page.eval("new URLSearchParams(location.search).get('n')"), '100', 'address');
    assertEqual(await page.eval("new URLSearchParams(location.search).get('f')"), 'SIN(X+Y+Q)*X', 'formula drawn');
    const lines = (await page.eval('fplot3dPage.tableCsv()')).split('\r\n').length;
    assertEqual(lines, 100 * 100 + 2, 'table lines');
    const r = await agreement(page, ['--grid', '100']);
    assert(r.blocks >= BlocksAgreeing, `only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
  }],

  ['PicturesWithFeinheitAndSwitchesAgree', async (page) => {
    // [name, address, fplot3d-render's options for the same settings]
    const rows = [
      ['Grid200', { n: '200' }, ['--grid', '200']],
      ['Grid50WithCubeAndScales', { n: '50', k: '111000' }, ['--grid', '50', '--cube', 'on', '--coords', 'on']],
      ['GapsAtUndefinedPoints', { f: 'SQRT(X*Y)', k: '001100' }, ['--formula', 'SQRT(X*Y)', '--gaps', 'on']],
      ['AxisNames', { k: '111010' }, ['--cube', 'on', '--coords', 'on', '--axis-names', 'on']],
      ['Legend', { k: '001001' }, ['--legend', 'on']],
      ['EverythingOnAFineGrid', { f: 'LN(X*Y)', n: '100', k: '111111', z1: '-3', z2: '3' },
        ['--formula', 'LN(X*Y)', '--grid', '100', '--z', '-3', '3', '--cube', 'on', '--coords', 'on', '--gaps', 'on',
          '--axis-names', 'on', '--legend', 'on']],
    ];
    const found = {};
    for (const [name, address, options] of rows) {
      await page.goto(`${pageUrl}?${new URLSearchParams({ f: 'SIN(X+Y+Q)*X', q: '0', ...address })}`);
      const r = await agreement(page, options);
      found[name] = Number((100 * r.blocks).toFixed(1));
      if (name === 'EverythingOnAFineGrid') await shot(page, 'web-switches.png');
      assert(r.blocks >= BlocksAgreeing, `${name}: only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
    }
    figures.switchPictures = found;
  }],

  ['SwitchesAndTheirStateInTheAddress', async (page) => {
    const rows = [['Gaps', 3], ['AxisNames', 4], ['Legend', 5]];
    for (const [name, digit] of rows) {
      await page.eval(`document.getElementById('${name}').click()`);
      assert(await page.eval(checked(name)), `${name} not checked`);
      const k = await page.eval("new URLSearchParams(location.search).get('k')");
      assertEqual(k[digit], '1', `${name} in k=${k}`);
    }
    // The address opens with them again.
    await page.goto(await page.eval('location.href'));
    for (const [name] of rows) assert(await page.eval(checked(name)), `${name} not checked from the address`);
    assert(await page.eval("fplot3dPage.labels().includes('x')"), 'no axis name drawn');
    // An address of the page before the switches (three digits) still opens.
    await page.goto(`${pageUrl}?f=X&k=110`);
    assert(await page.eval("document.getElementById('CB1').checked"), 'cube from k=110');
    assert(!(await page.eval(checked('Gaps'))), 'gaps from k=110');
    // A parameter left out keeps its start value.
    assertEqual(await page.eval("document.querySelector('input[name=\"Rg1\"]:checked').value"), '1', 'Simulation without s');
    assertEqual(await page.eval('fplot3dPage.gridPoints()'), 36, 'Feinheit without n');
  }],

  ['HintOffersTheSwitchAndNamesAnUpsideDownInterval', async (page) => {
    await setField(page, 'E7', 'SQRT(X*Y)');
    await page.enter();
    assert((await page.eval("document.getElementById('Label1').title")).includes('Undefinierte Punkte auslassen'), 'gaps not offered');
    await page.eval("document.getElementById('Gaps').click()");
    assert(!(await page.eval("document.getElementById('Label1').title")).includes('Undefinierte Punkte auslassen'), 'gaps offered while on');
    await setField(page, 'E7', 'X');
    await setField(page, 'E1', '4');
    await setField(page, 'E4', '-4');
    await page.enter();
    assertEqual(await page.eval("document.getElementById('Label1').textContent"), 'x-Grenzen tauschen: 4 liegt über \u22124.', 'headline');
  }],

  ['FitZAndResetView', async (page) => {
    // X^2+Y^2 reaches 32 over the start intervals: cut at 4 until fitted.
    await setField(page, 'E7', 'X^2+Y^2');
    await page.enter();
    await page.key('r', 'KeyR', 82, 2);
    assertEqual(await page.eval(value('E3')), '0', 'lower z');
    assertEqual(await page.eval(value('E6')), '35', 'upper z');
    const r = await agreement(page, ['--formula', 'X^2+Y^2', '--fit-z']);
    assert(r.blocks >= BlocksAgreeing, `fitted: only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
    // Nowhere a value: nothing to fit, the fields stay, the hint says why.
    await setField(page, 'E7', 'LN(-1-X*X)');
    await page.enter();
    await page.eval("document.getElementById('FitZ').click()");
    assertEqual(await page.eval(value('E6')), '35', 'upper z kept');
    assertEqual(await page.eval("document.getElementById('Label1').textContent"), 'z-Bereich bleibt: kein Punkt hat einen Wert.', 'hint');
    for (const [id, text] of [['Rx1', '10'], ['Rx2', '200'], ['Rx3', '0.5']]) await setField(page, id, text);
    await page.eval("document.getElementById('ResetView').click()");
    for (const [id, want] of [['Rx1', '66'], ['Rx2', '115'], ['Rx3', '1.33']]) assertEqual(await page.eval(value(id)), want, id);
  }],

  ['SessionFilesOfTheWindowOpen', async (page) => {
    // Files in the window's format, as the session library writes them: the
    // page takes over every entry (what it saves then is the same file) and
    // draws what fplot3d-render draws from it.
    const rows = [['Start', 'start.fp3d'], ['SweepWithSwitchesAndCaption', 'sweep.fp3d']];
    for (const [name, file] of rows) {
      await page.goto(pageUrl);
      const full = path.join(sessionCorpus, file);
      await openSession(page, full);
      assert(await page.eval("document.getElementById('messageBox').style.display !== 'block'"),
        `${name}: refused: ${await page.eval("document.getElementById('messageText').textContent")}`);
      assertEqual(await page.eval('fplot3dPage.session()'), fs.readFileSync(full, 'utf8'), `${name}: the session taken over`);
      // The page keeps "Formel ins Bild" for the file but draws no caption.
      const r = await agreement(page, ['--session', full, '--caption', 'off']);
      assert(r.blocks >= BlocksAgreeing, `${name}: only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
    }
    assertEqual(await page.eval("document.querySelector('input[name=\"Rg1\"]:checked').value"), '2', 'Simulation choice');
    assert(await page.eval(checked('Legend')) && await page.eval(checked('Gaps')), 'switches of sweep.fp3d');
  }],

  ['SessionSavedByThePageOpensOnTheDesktop', async (page) => {
    const q = new URLSearchParams({ f: 'COS(X*Q)*Y/2', x1: '-3', x2: '2.5', y1: '-2', y2: '3', z1: '-5', z2: '5',
      w: '50,200', g: '1.1', a: '6.5', q: '1.5', s: '0', d: '7', k: '010110', c: '00ff80,102030', n: '50' });
    await page.goto(`${pageUrl}?${q}`);
    const text = (await download(page, "document.getElementById('SaveSession').click()", 'Sitzung.fp3d')).toString('utf8');
    for (const line of ['formel = "COS(X*Q)*Y/2"', 'x-bis = "2.5"', 'z-winkel = 200', 'größe = 1.1', 'abstufung = 6.5',
      'farbe-1 = #00FF80', 'koordinatenachsen = an', 'gitter-anzeigen = aus', 'simulation = x-achsendrehung', 'q = 1.5',
      'q-schritt = 7', 'feinheit = 50', 'undefinierte-punkte-auslassen = an', 'achsen-beschriften = an', 'farblegende = aus']) {
      assert(text.split('\n').includes(line), `no line ${line} in\n${text}`);
    }
    const saved = path.join(work, 'saved.fp3d');
    fs.writeFileSync(saved, text);
    // The desktop's renderer reads it and draws the same picture.
    const r = await agreement(page, ['--session', saved]);
    figures.savedSession = Number((100 * r.blocks).toFixed(1));
    assert(r.blocks >= BlocksAgreeing, `only ${(100 * r.blocks).toFixed(1)} % of the blocks agree`);
    // And the page opens it again as it was.
    await page.goto(pageUrl);
    await openSession(page, saved);
    assertEqual(await page.eval('fplot3dPage.session()'), text, 'reopened');
    assertEqual(await page.eval(value('Rx5')), '1.50', 'Q');
  }],

  ['OneFilePageWithoutDecompressionSaysSo', async (page) => {
    // A browser from before the compression streams: the page tells why it
    // cannot start instead of staying blank.
    await page.send('Page.addScriptToEvaluateOnNewDocument', { source: 'delete window.DecompressionStream;' });
    await page.send('Page.navigate', { url: pageUrl });
    await page.until("document.getElementById('loading') && document.getElementById('loading').textContent.startsWith('Dieser Browser kann das Programm nicht laden')");
    assertEqual(await page.eval('window.fplot3dPage'), undefined, 'started anyway');
  }],

  ['SessionOfAnOverlongAddressStillOpens', async (page) => {
    // An address may carry more than the formula field holds: it is cut as
    // the field cuts, so the saved session stays one the programs read.
    await page.goto(`${pageUrl}?f=${'X%2B'.repeat(20000)}X`);
    assertEqual(await page.eval("document.getElementById('E7').value.length"), 32767, 'formula length');
    const text = (await download(page, "document.getElementById('SaveSession').click()", 'Sitzung.fp3d')).toString('utf8');
    const saved = path.join(work, 'long.fp3d');
    fs.writeFileSync(saved, text);
    execFileSync(renderTool, ['--session', saved, '-o', path.join(work, 'long.png')], { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    await page.goto(pageUrl);
    await openSession(page, saved);
    assertEqual(await page.eval("document.getElementById('E7').value.length"), 32767, 'reopened formula length');
  }],

  ['RefusedSessionChangesNothing', async (page) => {
    const good = fs.readFileSync(path.join(sessionCorpus, 'start.fp3d'), 'utf8');
    const rows = [
      ['NoSession', 'Hallo\n', 'ihre erste Zeile muss „fplot3d-Sitzung 1“ lauten'],
      ['LaterVersion', good.replace('fplot3d-Sitzung 1', 'fplot3d-Sitzung 9'), 'bis zur Version 1'],
      ['EntryMissing', good.replace(/^farblegende = aus\n/m, ''), 'Der Eintrag „farblegende“ fehlt.'],
      ['BadNumber', good.replace('feinheit = 36', 'feinheit = 500'), '„feinheit“ muss eine ganze Zahl von 2 bis 200 sein'],
      ['NotUtf8', good.replace('SIN', 'S\u00ffN'), null],
      ['TooLarge', good + `# ${'x'.repeat(1024 * 1024)}\n`, 'größer als 1 MB'],
    ];
    for (const [name, content, reason] of rows) {
      await page.goto(pageUrl);
      const file = path.join(work, `${name}.fp3d`);
      fs.writeFileSync(file, name === 'NotUtf8' ? Buffer.from(content, 'latin1') : content);
      const before = await page.eval('fplot3dPage.session()');
      await openSession(page, file);
      const message = await page.eval("document.getElementById('messageText').textContent");
      assert(message.startsWith(`Die Sitzung „${name}.fp3d“ wurde nicht geöffnet; alles bleibt, wie es war.\n\n`), `${name}: ${message}`);
      assert(reason === null ? message.includes('kein UTF-8-Text') : message.includes(reason), `${name}: ${message}`);
      assertEqual(await page.eval('fplot3dPage.session()'), before, `${name}: settings changed`);
      await page.eval("document.getElementById('messageOk').click()");
    }
  }],
];

(async () => {
  const browser = await Browser.launch(chromium);
  let failed = 0;
  try {
    for (const [name, run] of cases) {
      const page = await browser.newPage(pageUrl);
      try {
        await run(page);
        if (name === 'StartPictureAgreesWithTheDesktop') await shot(page, 'web-window.png');
        console.log(`ok    ${name}`);
      } catch (e) {
        ++failed;
        console.log(`FAIL  ${name}: ${e.message}`);
      }
      await page.send('Page.close').catch(() => {});
    }
  } finally {
    await browser.close();
    fs.rmSync(work, { recursive: true, force: true });
  }
  for (const [k, v] of Object.entries(figures)) console.log(`figure ${k}: ${JSON.stringify(v)}`);
  console.log(failed ? `${failed} of ${cases.length} cases failed` : `all ${cases.length} cases passed`);
  process.exit(failed ? 1 : 0);
})().catch((e) => { console.error(e); process.exit(1); });
