// SPDX-License-Identifier: GPL-3.0-or-later
// The browser edition's window: the same controls, handlers and roads as the
// desktop window, over the program's own interpreter, sampling and drawing
// pass compiled to WebAssembly (glue.cpp). Only the labels of the scales are
// written by the canvas, which has the fonts.
'use strict';

(function () {
  const ChartWidth = 823;
  const ChartHeight = 653;
  const LabelFont = '11px Verdana, "DejaVu Sans", sans-serif';
  const TickMs = 15;
  const WheelNotch = 100;  // pixels of a wheel's notch in the page's units
  const DefaultHint = 'Funktionsterm der Form<br>F(X,Y) eingeben.';

  const $ = (id) => document.getElementById(id);

  // ---- Label measures for the drawing pass (called from the WebAssembly) ----
  const measure = document.createElement('canvas').getContext('2d');
  measure.font = LabelFont;
  const sample = measure.measureText('0123456789');
  const ascent = Math.round(sample.fontBoundingBoxAscent || 11);
  const descent = Math.round(sample.fontBoundingBoxDescent || 3);
  window.fplot3dMeasureLabel = (text) => Math.round(measure.measureText(text).width);
  window.fplot3dLabelAscent = () => ascent;
  window.fplot3dLabelHeight = () => ascent + descent;

  // ---- Numbers ----
  // Halves to the even neighbour, as the integer spin edits round.
  function roundHalfEven(v) {
    const f = Math.floor(v);
    const d = v - f;
    if (d > 0.5) return f + 1;
    if (d < 0.5) return f;
    return f % 2 === 0 ? f : f + 1;
  }
  // Six significant digits, as the window's tooltips write them.
  function numberG(v) {
    if (!isFinite(v)) return String(v);
    if (v === 0) return '0';
    const e = Math.floor(Math.log10(Math.abs(v)));
    if (e < -5 || e >= 6) {
      return v.toExponential(5).replace(/\.?0+e/, 'e').replace(/e\+?(-?)(\d)$/, 'e$10$2').replace('e+', 'e+');
    }
    return String(parseFloat(v.toPrecision(6)));
  }

  // ---- The spin edit: its value is its text ----
  class SpinEdit {
    constructor(name, o) {
      this.box = document.querySelector(`.spin[data-name="${name}"]`);
      this.input = document.createElement('input');
      this.input.id = name;
      this.input.spellcheck = false;
      this.input.autocomplete = 'off';
      const up = document.createElement('button');
      up.className = 'up'; up.tabIndex = -1; up.textContent = '▲'; up.setAttribute('aria-label', 'höher');
      const down = document.createElement('button');
      down.className = 'down'; down.tabIndex = -1; down.textContent = '▼'; down.setAttribute('aria-label', 'tiefer');
      this.box.append(this.input, up, down);
      Object.assign(this, { min: o.min, max: o.max, inc: o.inc, decimals: o.decimals || 0, integer: !!o.integer });
      this.onChange = () => {};
      this.input.value = this.format(o.value);
      this.last = this.input.value;
      if (o.readOnly) this.input.readOnly = true;
      up.addEventListener('mousedown', (e) => { e.preventDefault(); this.step(+1); });
      down.addEventListener('mousedown', (e) => { e.preventDefault(); this.step(-1); });
      this.input.addEventListener('keydown', (e) => {
        if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
          e.preventDefault();
          this.step(e.key === 'ArrowUp' ? +1 : -1);
          return;
        }
        if (e.key.length !== 1 || e.ctrlKey || e.altKey || e.metaKey) return;
        const allowed = this.integer ? /[0-9+-]/ : /[0-9+\-.eE]/;
        if (this.input.readOnly || !allowed.test(e.key)) e.preventDefault();
      });
      if (o.readOnly) this.input.addEventListener('paste', (e) => e.preventDefault());
      this.input.addEventListener('input', () => this.changed());
      this.input.addEventListener('blur', () => {
        const v = this.value();
        if (v < this.min || v > this.max) this.setValue(v);
      });
    }
    format(v) {
      return this.integer ? String(roundHalfEven(v)) : v.toFixed(this.decimals);
    }
    // A text that is no number reads as the minimum; reading applies no bounds.
    value() {
      const t = this.input.value.trim();
      const v = /^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(t) ? Number(t) : NaN;
      if (isNaN(v)) return this.integer ? Math.trunc(this.min) : this.min;
      return v;
    }
    setValue(v) {
      if (this.min !== this.max) v = Math.min(Math.max(v, this.min), this.max);
      const text = this.format(v);
      if (text === this.input.value) return;
      this.input.value = text;
      this.changed();
    }
    step(sign) { this.setValue(this.value() + sign * this.inc); }
    changed() {
      if (this.input.value === this.last) return;
      this.last = this.input.value;
      this.onChange(this);
    }
  }

  // ---- The window ----
  function start(core) {
    const c = {};
    for (const [name, ret, args] of [
      ['fp_eval', 'number', ['string', 'number', 'number', 'number']], ['fp_status', 'number', []],
      ['fp_field_value', 'number', ['string']], ['fp_format_number', 'string', ['number']],
      ['fp_set_q', null, ['number']], ['fp_set_formula', null, ['string']],
      ['fp_set_fields', null, ['string', 'string', 'string', 'string', 'string', 'string']],
      ['fp_sample', null, []], ['fp_grid_points', 'number', []], ['fp_hint_json', 'string', Array(6).fill('string')],
      ['fp_table_text', 'string', ['number', 'number']],
      ['fp_point_json', 'string', ['number', 'number']],
      ['fp_set_angle_x', null, ['number']], ['fp_set_angle_z', null, ['number']],
      ['fp_set_magnification', null, ['number']], ['fp_set_centre', null, ['number', 'number']],
      ['fp_set_gradation', null, ['number']], ['fp_set_mesh', null, ['number']], ['fp_set_scales', null, ['number']],
      ['fp_set_cube', null, ['number']], ['fp_set_colors', null, ['number', 'number']],
      ['fp_view_angle_x', 'number', []], ['fp_view_angle_z', 'number', []],
      ['fp_drag', 'number', ['number', 'number', 'number', 'number', 'number']], ['fp_rebuild_view', null, []],
      ['fp_paint', null, ['number', 'number']], ['fp_pixels', 'number', []], ['fp_labels_json', 'string', []],
      ['fp_pick', 'number', ['number', 'number']], ['fp_reference_json', 'string', []],
      ['fp_examples_json', 'string', []],
      ['fp_set_gaps', null, ['number']], ['fp_set_axis_names', null, ['number']], ['fp_set_legend', null, ['number']],
      ['fp_set_fineness', 'number', ['number']], ['fp_fineness', 'number', []], ['fp_fit_z_json', 'string', []],
      ['fp_session_write', 'string', [...Array(7).fill('string'), ...Array(11).fill('number')]],
      ['fp_session_read', 'string', ['number', 'number']]]) {
      c[name] = core.cwrap(name, ret, args);
    }

    const canvas = $('P3D1');
    const ctx = canvas.getContext('2d');
    const E = [null, $('E1'), $('E2'), $('E3'), $('E4'), $('E5'), $('E6')];
    const E7 = $('E7');
    const Rx1 = new SpinEdit('Rx1', { min: 0, max: 360, inc: 1, integer: true, value: 66 });
    const Rx2 = new SpinEdit('Rx2', { min: 0, max: 360, inc: 1, integer: true, value: 115 });
    const Rx3 = new SpinEdit('Rx3', { min: 0, max: 2, inc: 0.02, decimals: 2, value: 1.1 });
    const Rx4 = new SpinEdit('Rx4', { min: 0, max: 9.9, inc: 0.1, decimals: 1, value: 8 });
    const Rx5 = new SpinEdit('Rx5', { min: -10, max: 10, inc: 0.01, decimals: 2, value: 1 });
    const Rx6 = new SpinEdit('Rx6', { min: 1, max: 20, inc: 1, integer: true, value: 10, readOnly: true });
    const D1 = $('D1'), D2 = $('D2'), Label1 = $('Label1');
    const CB1 = $('CB1'), CB3 = $('CB3'), CB4 = $('CB4');
    const colors = { high: 0xFFFF00, low: 0xFF00FF };
    let ready = false;
    let qRising = false;
    let timer = null;
    let suppress = 0;
    let paintPending = false;
    let paints = 0;
    let ticks = 0;

    // --- Painting: one drawing pass into the canvas, then its labels ---
    function paint() {
      if (suppress > 0) { paintPending = true; return; }
      paintPending = false;
      c.fp_paint(ChartWidth, ChartHeight);
      const bytes = new Uint8ClampedArray(core.HEAPU8.buffer, c.fp_pixels(), ChartWidth * ChartHeight * 4);
      ctx.putImageData(new ImageData(bytes, ChartWidth, ChartHeight), 0, 0);
      const labels = JSON.parse(c.fp_labels_json());
      ctx.font = LabelFont;
      ctx.textBaseline = 'alphabetic';
      for (const l of labels) {
        ctx.fillStyle = l.color;
        ctx.fillText(l.text, l.x, l.y + l.ascent);
      }
      ++paints;
    }
    function batch(f) {
      ++suppress;
      try { f(); } finally { if (--suppress === 0 && paintPending) paint(); }
    }

    // --- The draw road ---
    function fieldTexts() { return [1, 2, 3, 4, 5, 6].map((n) => E[n].value); }
    function E1C() {
      c.fp_set_fields(...fieldTexts());
      if (ready) c.fp_sample();
    }
    function D1C() {
      c.fp_set_formula(E7.value);
      c.fp_sample();
      E1C();
      paint();
      explain(true);
      share();
    }
    function Rx5C() {
      c.fp_set_q(Rx5.value());
      c.fp_sample();
      paint();
      explain(false);
    }
    let drawnFormula = '';
    function explain(fromDraw) {
      if (fromDraw) drawnFormula = E7.value;
      const h = JSON.parse(c.fp_hint_json(...fieldTexts()));
      if (!h.headline) {
        Label1.innerHTML = DefaultHint;
        Label1.classList.remove('message');
        Label1.title = '';
        return;
      }
      tell(h.headline, h.message);
      if (!fromDraw || E7.value !== drawnFormula) return;
      if (h.restIgnored) E7.setSelectionRange(h.readLength, E7.value.length);
      else if (h.errorLength > 0) E7.setSelectionRange(h.errorBegin, h.errorBegin + h.errorLength);
    }

    // A message in the hint: its gist shown, the whole of it as its tooltip.
    function tell(headline, message) {
      Label1.textContent = headline;
      Label1.classList.add('message');
      Label1.title = message;
    }

    // --- View, range and colour controls ---
    function rx1C(sender) {
      if (sender === Rx1) c.fp_set_angle_x(roundHalfEven(Rx1.value()));
      if (sender === Rx2) c.fp_set_angle_z(roundHalfEven(Rx2.value()));
      if (sender === Rx3) c.fp_set_magnification(Number(Rx3.value().toFixed(2)));
      paint();
    }
    Rx1.onChange = Rx2.onChange = Rx3.onChange = rx1C;
    Rx4.onChange = () => { c.fp_set_gradation(Rx4.value()); paint(); };
    Rx5.onChange = Rx5C;
    CB3.addEventListener('change', () => { c.fp_set_mesh(CB3.checked ? 1 : 0); paint(); });
    CB4.addEventListener('change', () => { c.fp_set_scales(CB4.checked ? 1 : 0); paint(); });
    CB1.addEventListener('change', () => { c.fp_set_cube(CB1.checked ? 1 : 0); paint(); });

    function M6C() {
      for (const n of [1, 2, 3]) E[n].value = '-4';
      for (const n of [4, 5, 6]) E[n].value = '4';
      E1C();
      paint();
      explain(false);
    }
    function M7C(factor) {
      for (let n = 1; n <= 6; ++n) E[n].value = c.fp_format_number(c.fp_field_value(E[n].value) * factor);
      D1C();
    }
    function wheelStep(down) {
      if (!ready) return;
      batch(() => {
        ready = false;
        for (let n = 1; n <= 6; ++n) {
          const v = c.fp_field_value(E[n].value);
          E[n].value = c.fp_format_number(down ? v / 1.02 : v * 1.02);
        }
        ready = true;
        E1C();
        paint();
      });
      explain(false);
      share();
    }
    let wheelRest = 0;
    $('window').addEventListener('wheel', (e) => {
      e.preventDefault();
      const pixels = e.deltaMode === 1 ? e.deltaY * (WheelNotch / 3) : e.deltaMode === 2 ? e.deltaY * WheelNotch : e.deltaY;
      wheelRest += pixels;
      while (Math.abs(wheelRest) >= WheelNotch) {
        const down = wheelRest > 0;
        wheelRest -= down ? WheelNotch : -WheelNotch;
        wheelStep(down);
      }
    }, { passive: false });

    // --- Darstellung: Feinheit, the z fit, the switches, the start view ---
    const Densities = [36, 50, 100, 150, 200];
    for (const points of Densities) {
      const item = document.createElement('div');
      item.className = 'item checkable';
      item.id = `Feinheit${points}`;
      item.textContent = points === 36 ? '36 (Standard)' : String(points);
      $('finenessItems').append(item);
    }
    function showFineness() {
      const points = c.fp_fineness();
      for (const p of Densities) $(`Feinheit${p}`).classList.toggle('on', p === points);
    }
    // The grid of the last drawing, resampled: the same formula, ranges and Q.
    function setFineness(points) {
      if (!c.fp_set_fineness(points)) return;
      showFineness();
      if (!ready) return;
      c.fp_sample();
      paint();
      explain(false);
      share();
    }
    const switches = {
      Gaps: { on: false, set: (on) => c.fp_set_gaps(on) },
      AxisNames: { on: false, set: (on) => c.fp_set_axis_names(on) },
      Legend: { on: false, set: (on) => c.fp_set_legend(on) },
    };
    function setSwitch(name, on) {
      const s = switches[name];
      s.on = on;
      $(name).classList.toggle('on', on);
      s.set(on ? 1 : 0);
    }
    function FitZRange() {
      const fit = JSON.parse(c.fp_fit_z_json());
      if (fit.reason) { tell('z-Bereich bleibt: kein Punkt hat einen Wert.', fit.reason); return; }
      E[3].value = fit.low;
      E[6].value = fit.high;
      // Like "Grundeinstellung": the last drawn formula with the new fields.
      E1C();
      paint();
      explain(false);
      share();
    }
    function ResetView() {
      batch(() => {
        Rx1.setValue(66);
        Rx2.setValue(115);
        Rx3.setValue(ChartHeight / 540 * 1.1);
      });
      share();
    }

    // --- Mouse: rotation by a drag, the value under the pointer ---
    let leftDown = false;
    const tip = $('pointTip');
    function chartPoint(e) {
      const r = canvas.getBoundingClientRect();
      return [Math.round(e.clientX - r.left), Math.round(e.clientY - r.top)];
    }
    canvas.addEventListener('mousedown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      leftDown = true;
      tip.style.display = 'none';
    });
    window.addEventListener('mouseup', (e) => { if (e.button === 0) leftDown = false; });
    window.addEventListener('mousemove', (e) => {
      const [x, y] = chartPoint(e);
      if (!leftDown && (e.target !== canvas)) { c.fp_drag(0, x, y, ChartWidth, ChartHeight); return; }
      if (c.fp_drag(leftDown ? 1 : 0, x, y, ChartWidth, ChartHeight)) {
        // The angle fields follow; their handlers set the whole degrees.
        batch(() => {
          const angleZ = c.fp_view_angle_z();
          Rx1.setValue(c.fp_view_angle_x());
          Rx2.setValue(angleZ);
        });
        c.fp_rebuild_view();
        paint();
        share();
        return;
      }
      if (!leftDown && e.target === canvas) pointTip(x, y, e);
    });
    canvas.addEventListener('mouseleave', () => { tip.style.display = 'none'; });
    function pointTip(x, y, e) {
      const pick = timer ? 0 : c.fp_pick(x, y);
      const p = pick ? JSON.parse(c.fp_point_json(Math.floor(pick / 1000), pick % 1000)) : null;
      if (!p) { tip.style.display = 'none'; return; }
      let text = `x = ${numberG(p.x)}\ny = ${numberG(p.y)}\nz = ${numberG(p.z)}`;
      if (p.raw !== p.z) text += `\nF(X,Y) = ${p.raw === null ? 'keine Zahl' : numberG(p.raw)}, abgeschnitten`;
      tip.textContent = text;
      const r = $('client').getBoundingClientRect();
      tip.style.left = `${e.clientX - r.left + 14}px`;
      tip.style.top = `${e.clientY - r.top + 18}px`;
      tip.style.display = 'block';
    }

    // --- Animation: a step every 15 ms after the previous one has ended ---
    function animationKind() {
      const checked = document.querySelector('input[name="Rg1"]:checked');
      return checked ? Number(checked.value) : 0;
    }
    function T1Ti() {
      ++ticks;
      if (animationKind() === 2) {
        let q = Rx5.value();
        const s = Rx6.value() / 100;
        q = qRising ? q + s : q - s;
        if (q > 10) { q = 10; qRising = !qRising; }
        if (!(q >= -10)) { q = -10; qRising = !qRising; }
        c.fp_set_q(q);
        Rx5.setValue(q);
        return;
      }
      const field = animationKind() === 1 ? Rx2 : Rx1;
      let a = roundHalfEven(field.value()) + 1;
      if (a >= 360) a = 0;
      field.setValue(a);
    }
    function tick() {
      if (timer === null) return;
      T1Ti();
      timer = setTimeout(tick, TickMs);
    }
    function S25C() {
      if (timer === null) {
        timer = setTimeout(tick, TickMs);
        D2.textContent = 'Stopp';
      } else {
        clearTimeout(timer);
        timer = null;
        D2.textContent = 'Simulation';
        share();
      }
    }
    D2.addEventListener('click', S25C);
    D1.addEventListener('click', D1C);

    // --- Menus ---
    document.querySelectorAll('.menu').forEach((m) => {
      m.addEventListener('mousedown', (e) => {
        if (e.target !== m) return;
        const open = m.classList.contains('open');
        document.querySelectorAll('.menu.open').forEach((o) => o.classList.remove('open'));
        if (!open && m.querySelector('.items')) m.classList.add('open');
        e.preventDefault();
      });
    });
    document.addEventListener('mousedown', (e) => {
      if (!e.target.closest('.menu')) document.querySelectorAll('.menu.open').forEach((o) => o.classList.remove('open'));
    });
    function onItem(id, f) {
      $(id).addEventListener('click', (e) => {
        e.stopPropagation();
        document.querySelectorAll('.menu.open').forEach((o) => o.classList.remove('open'));
        f();
      });
    }
    onItem('M6', M6C);
    onItem('M7', () => M7C(1.1));
    onItem('M8', () => M7C(0.9090909090909091));
    onItem('sim1', S25C);
    for (const points of Densities) onItem(`Feinheit${points}`, () => setFineness(points));
    onItem('FitZ', FitZRange);
    onItem('ResetView', ResetView);
    for (const name of Object.keys(switches)) {
      onItem(name, () => {
        setSwitch(name, !switches[name].on);
        paint();
        // The hint offers the gaps while they are off.
        if (name === 'Gaps') explain(false);
        share();
      });
    }
    let pickingHigh = true;
    const colorPick = $('colorPick');
    const hex = (v) => `#${v.toString(16).padStart(6, '0')}`;
    onItem('M9', () => { pickingHigh = true; colorPick.value = hex(colors.high); colorPick.click(); });
    onItem('M12', () => { pickingHigh = false; colorPick.value = hex(colors.low); colorPick.click(); });
    colorPick.addEventListener('change', () => {
      const v = parseInt(colorPick.value.slice(1), 16);
      if (pickingHigh) colors.high = v; else colors.low = v;
      c.fp_set_colors(colors.high, colors.low);
      paint();
      share();
    });
    function download(name, blob) {
      const a = document.createElement('a');
      a.href = URL.createObjectURL(blob);
      a.download = name;
      document.body.append(a);
      a.click();
      a.remove();
      setTimeout(() => URL.revokeObjectURL(a.href), 10000);
    }
    onItem('MSavePng', () => canvas.toBlob((b) => download('flaechenfunktion.png', b), 'image/png'));
    // --- Dialogs of the page's own ---
    function showMessage(title, text) {
      $('messageTitle').textContent = title;
      $('messageText').textContent = text;
      $('messageBox').style.display = 'block';
      $('messageOk').focus();
    }
    $('messageOk').addEventListener('click', () => { $('messageBox').style.display = 'none'; });

    // The value table in the four forms the window offers; spreadsheets set
    // up in German (or with any decimal comma) read the semicolon form.
    const tableBox = $('tableBox');
    function SaveTableC() {
      const german = /^de\b/i.test(navigator.language || '') || (1.5).toLocaleString().includes(',');
      document.querySelector(`input[name="tableKind"][value="${german ? 'de-long' : 'intl-long'}"]`).checked = true;
      tableBox.style.display = 'block';
      $('tableSave').focus();
    }
    $('tableCancel').addEventListener('click', () => { tableBox.style.display = 'none'; });
    $('tableSave').addEventListener('click', () => {
      tableBox.style.display = 'none';
      const kind = document.querySelector('input[name="tableKind"]:checked').value;
      const text = c.fp_table_text(kind.startsWith('de') ? 1 : 0, kind.endsWith('matrix') ? 1 : 0);
      download('Wertetabelle.csv', new Blob([text], { type: 'text/csv' }));
    });
    onItem('MSaveCsv', SaveTableC);

    // --- Sessions: files in the window's format ---
    const MaxSessionBytes = 1024 * 1024;
    let caption = false;  // "Formel ins Bild": kept from a session file, not drawn here
    const clamp = (v, lo, hi) => Math.min(Math.max(v, lo), hi);
    function sessionText() {
      const bits = (CB4.checked ? 1 : 0) | (CB1.checked ? 2 : 0) | (CB3.checked ? 4 : 0) | (caption ? 8 : 0) |
        (switches.Gaps.on ? 16 : 0) | (switches.AxisNames.on ? 32 : 0) | (switches.Legend.on ? 64 : 0);
      // A value typed beyond a field's bounds is kept as the field will show it once left.
      // A lone surrogate (a broken paste) would make the file no UTF-8 text.
      const text = (t) => (t.toWellFormed ? t.toWellFormed() : t);
      return c.fp_session_write(...[E7, E[1], E[4], E[2], E[5], E[3], E[6]].map((f) => text(f.value)),
        clamp(roundHalfEven(Rx1.value()), 0, 360), clamp(roundHalfEven(Rx2.value()), 0, 360),
        clamp(Rx3.value(), 0, 2), clamp(Rx4.value(), 0, 9.9), colors.high, colors.low, bits, animationKind(),
        clamp(Rx5.value(), -10, 10), clamp(roundHalfEven(Rx6.value()), 1, 20), c.fp_fineness());
    }
    // Into the controls as if typed and clicked, then the draw command.
    function applySession(s) {
      batch(() => {
        E7.value = s.formula;
        [E[1].value, E[2].value, E[3].value, E[4].value, E[5].value, E[6].value] =
          [s.xLow, s.yLow, s.zLow, s.xHigh, s.yHigh, s.zHigh];
        CB4.checked = s.coords; c.fp_set_scales(s.coords ? 1 : 0);
        CB1.checked = s.cube; c.fp_set_cube(s.cube ? 1 : 0);
        CB3.checked = s.mesh; c.fp_set_mesh(s.mesh ? 1 : 0);
        colors.high = s.color1;
        colors.low = s.color2;
        c.fp_set_colors(colors.high, colors.low);
        Rx4.setValue(s.gradation);
        Rx1.setValue(s.angleX);
        Rx2.setValue(s.angleZ);
        Rx3.setValue(s.size);
        document.querySelector(`input[name="Rg1"][value="${s.animation}"]`).checked = true;
        Rx6.setValue(s.qStep);
        Rx5.setValue(s.q);
        caption = s.caption;
        if (c.fp_set_fineness(s.fineness)) showFineness();
        setSwitch('Gaps', s.gaps);
        setSwitch('AxisNames', s.axisNames);
        setSwitch('Legend', s.legend);
        D1C();
      });
    }
    async function openSessionFile(file) {
      // One byte more than a session may have tells the reader it is too large.
      const bytes = new Uint8Array(await file.slice(0, MaxSessionBytes + 1).arrayBuffer());
      const at = core._malloc(Math.max(bytes.length, 1));
      core.HEAPU8.set(bytes, at);
      const read = JSON.parse(c.fp_session_read(at, bytes.length));
      core._free(at);
      if (read.error) {
        showMessage('Sitzung öffnen', `Die Sitzung „${file.name}“ wurde nicht geöffnet; alles bleibt, wie es war.\n\n${read.error}`);
        return;
      }
      applySession(read);
    }
    const sessionFile = $('sessionFile');
    sessionFile.addEventListener('change', () => {
      const file = sessionFile.files[0];
      sessionFile.value = '';
      if (file) openSessionFile(file);
    });
    const OpenSessionC = () => sessionFile.click();
    onItem('OpenSession', OpenSessionC);
    onItem('SaveSession', () => download('Sitzung.fp3d', new Blob([sessionText()], { type: 'application/x-fplot3d-session' })));
    // A session file dropped on the page opens, as on the window.
    $('window').addEventListener('dragover', (e) => { if (e.dataTransfer.types.includes('Files')) e.preventDefault(); });
    $('window').addEventListener('drop', (e) => {
      e.preventDefault();
      if (e.dataTransfer.files.length === 1) openSessionFile(e.dataTransfer.files[0]);
    });
    onItem('MLink', () => {
      share();
      if (navigator.clipboard && window.isSecureContext) navigator.clipboard.writeText(location.href);
      else window.prompt('Link auf diese Darstellung:', location.href);
    });
    onItem('MAbout', () => { $('about').style.display = 'block'; });
    $('aboutOk').addEventListener('click', () => { $('about').style.display = 'none'; });

    // --- The function reference (F1) ---
    const reference = JSON.parse(c.fp_reference_json());
    const refBox = $('reference'), refSearch = $('refSearch'), refList = $('refList');
    let refSelected = null;
    let insertAt = null;
    function showReference() {
      insertAt = [E7.selectionStart, E7.selectionEnd];
      refBox.style.display = 'block';
      refSearch.focus();
      refSearch.select();
      filterReference();
    }
    function filterReference() {
      const q = refSearch.value.trim().toLowerCase();
      const hit = (e) => [e.name, e.syntax, e.description, e.example].some((t) => t.toLowerCase().includes(q));
      let shown = reference.filter((e) => !q || hit(e));
      if (q && shown.length === 0) shown = reference.filter((e) => e.group.toLowerCase().includes(q));
      refList.textContent = '';
      let group = null;
      let first = null, begins = null;
      for (const e of shown) {
        if (e.group !== group) {
          group = e.group;
          const g = document.createElement('div');
          g.className = 'group';
          g.textContent = group;
          refList.append(g);
        }
        const row = document.createElement('div');
        row.className = 'entry';
        row.entry = e;
        const syn = document.createElement('span');
        syn.className = 'syn';
        syn.textContent = e.syntax;
        const ex = document.createElement('div');
        ex.className = 'ex';
        ex.textContent = e.example ? `Beispiel: ${e.example}` : '';
        row.append(syn, document.createTextNode(` – ${e.description}`), ex);
        row.addEventListener('mousedown', () => select(row));
        row.addEventListener('dblclick', () => insert(row.entry));
        refList.append(row);
        first = first || row;
        if (!begins && q && e.name.toLowerCase().startsWith(q)) begins = row;
      }
      select(begins || first);
    }
    function select(row) {
      if (refSelected) refSelected.classList.remove('sel');
      refSelected = row;
      if (row) { row.classList.add('sel'); row.scrollIntoView({ block: 'nearest' }); }
    }
    function insert(e) {
      if (!e || !e.name) return;
      const text = e.kind === 2 ? `${e.name}(` : e.name;
      const [from, to] = insertAt || [E7.value.length, E7.value.length];
      E7.value = E7.value.slice(0, from) + text + E7.value.slice(to);
      const at = from + text.length;
      insertAt = [at, at];
      E7.focus();
      E7.setSelectionRange(at, at);
    }
    function closeReference() { refBox.style.display = 'none'; }
    refSearch.addEventListener('input', filterReference);
    function refKeys(e) {
      if (e.key === 'Enter') { e.preventDefault(); e.stopPropagation(); if (refSelected) insert(refSelected.entry); }
      else if (e.key === 'Escape') { e.preventDefault(); e.stopPropagation(); closeReference(); E7.focus(); }
      else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
        e.preventDefault();
        const rows = [...refList.querySelectorAll('.entry')];
        const k = rows.indexOf(refSelected) + (e.key === 'ArrowDown' ? 1 : -1);
        if (k >= 0 && k < rows.length) select(rows[k]);
      }
    }
    refSearch.addEventListener('keydown', refKeys);
    refList.addEventListener('keydown', refKeys);
    onItem('MRef', showReference);

    // --- Examples ---
    const examples = JSON.parse(c.fp_examples_json());
    for (const ex of examples) {
      const item = document.createElement('div');
      item.className = 'item';
      item.textContent = ex.title;
      item.addEventListener('click', (e) => {
        e.stopPropagation();
        document.querySelectorAll('.menu.open').forEach((o) => o.classList.remove('open'));
        E7.value = ex.formula;
        [E[1].value, E[4].value] = ex.x;
        [E[2].value, E[5].value] = ex.y;
        [E[3].value, E[6].value] = ex.z;
        batch(() => { Rx1.setValue(ex.angleX); Rx2.setValue(ex.angleZ); });
        D1C();
        if (ex.animateQ) {
          document.querySelector('input[name="Rg1"][value="2"]').checked = true;
          if (timer === null) S25C();
        } else if (timer !== null) {
          S25C();
        }
      });
      $('exampleItems').append(item);
    }

    // --- Keys that work wherever the focus is ---
    document.addEventListener('keydown', (e) => {
      if (e.key === 'F1') { e.preventDefault(); showReference(); return; }
      if (e.key === 'F2') { e.preventDefault(); S25C(); return; }
      if (e.ctrlKey && !e.altKey && (e.key === 'r' || e.key === 'R')) { e.preventDefault(); FitZRange(); return; }
      if (e.ctrlKey && !e.altKey && (e.key === 'o' || e.key === 'O')) { e.preventDefault(); OpenSessionC(); return; }
      if (e.key === 'Escape') {
        if (refBox.style.display === 'block') closeReference();
        $('about').style.display = 'none';
        tableBox.style.display = 'none';
        $('messageBox').style.display = 'none';
        return;
      }
      if (e.key === 'Enter' && !refBox.contains(e.target) && !e.target.closest('#about, .dialog')) {
        e.preventDefault();
        D1C();
      }
    });
    // Typed letters are capitals, as in the window's formula field.
    E7.addEventListener('input', () => {
      const at = [E7.selectionStart, E7.selectionEnd];
      const upper = E7.value.toUpperCase();
      if (upper !== E7.value) { E7.value = upper; E7.setSelectionRange(at[0], at[1]); }
    });

    // --- The whole session in the address, to share by a link ---
    const Params = { f: E7, x1: E[1], x2: E[4], y1: E[2], y2: E[5], z1: E[3], z2: E[6] };
    function share() {
      const p = new URLSearchParams();
      p.set('f', drawnFormula || E7.value);
      for (const [k, field] of Object.entries(Params)) if (k !== 'f') p.set(k, field.value);
      p.set('w', `${roundHalfEven(Rx1.value())},${roundHalfEven(Rx2.value())}`);
      p.set('g', Rx3.input.value);
      p.set('a', Rx4.input.value);
      p.set('q', Rx5.input.value);
      p.set('s', String(animationKind()));
      p.set('d', Rx6.input.value);
      p.set('k', [CB4.checked, CB1.checked, CB3.checked, switches.Gaps.on, switches.AxisNames.on, switches.Legend.on]
        .map((b) => (b ? 1 : 0)).join(''));
      p.set('n', String(c.fp_fineness()));
      p.set('c', `${hex(colors.high).slice(1)},${hex(colors.low).slice(1)}`);
      try { history.replaceState(null, '', `${location.pathname}?${p.toString()}`); } catch (err) { /* file:// in some browsers */ }
    }
    function readAddress() {
      const p = new URLSearchParams(location.search);
      if (!p.has('f')) return false;
      for (const [k, field] of Object.entries(Params)) if (p.has(k)) field.value = p.get(k);
      // Cut to what the field holds, as the window's field cuts a longer
      // text: a longer formula would also make a session no program reads.
      E7.value = E7.value.toUpperCase().slice(0, E7.maxLength);
      const w = (p.get('w') || '').split(',').map(Number);
      if (w.length === 2 && w.every(isFinite)) { Rx1.input.value = String(w[0]); Rx2.input.value = String(w[1]); }
      if (p.has('g')) Rx3.input.value = p.get('g');
      if (p.has('a')) Rx4.input.value = p.get('a');
      if (p.has('d')) Rx6.input.value = p.get('d');
      const s = p.has('s') ? Number(p.get('s')) : NaN;
      if ([0, 1, 2].includes(s)) document.querySelector(`input[name="Rg1"][value="${s}"]`).checked = true;
      const k = p.get('k') || '';
      // Three switches of the window's panel, then (after the Darstellung
      // additions) the gaps, the axis names and the legend.
      if (/^[01]{3}([01]{3})?$/.test(k)) {
        const on = [...k].map((ch) => ch === '1');
        [CB4.checked, CB1.checked, CB3.checked] = on;
        if (on.length === 6) ['Gaps', 'AxisNames', 'Legend'].forEach((name, i) => setSwitch(name, on[3 + i]));
      }
      if (/^\d{1,3}$/.test(p.get('n') || '')) c.fp_set_fineness(Number(p.get('n')));
      const col = (p.get('c') || '').split(',');
      if (col.length === 2 && col.every((h) => /^[0-9a-fA-F]{6}$/.test(h))) {
        colors.high = parseInt(col[0], 16);
        colors.low = parseInt(col[1], 16);
      }
      return { q: p.has('q') ? p.get('q') : '0', size: p.has('g') };
    }

    // --- Start-up, as the window's creation and first show ---
    const shared = readAddress();
    showFineness();
    for (const s of [Rx1, Rx2, Rx3, Rx4, Rx5, Rx6]) s.last = s.input.value;
    batch(() => {
      c.fp_set_centre(Math.trunc(ChartWidth / 2), Math.trunc(ChartHeight / 2));
      if (!shared || !shared.size) Rx3.setValue(ChartHeight / 540 * 1.1);
      c.fp_set_angle_x(roundHalfEven(Rx1.value()));
      c.fp_set_angle_z(roundHalfEven(Rx2.value()));
      c.fp_set_magnification(Number(Rx3.value().toFixed(2)));
      c.fp_set_gradation(Rx4.value());
      c.fp_set_mesh(CB3.checked ? 1 : 0);
      c.fp_set_scales(CB4.checked ? 1 : 0);
      c.fp_set_cube(CB1.checked ? 1 : 0);
      c.fp_set_colors(colors.high, colors.low);
    });
    ready = true;
    $('loading').remove();
    // FormActivate: the empty formula first, then Q from ParamQ, then the draw command.
    c.fp_set_formula('');
    c.fp_sample();
    paint();
    const q0 = shared ? Number(shared.q) : 0;
    c.fp_set_q(q0);
    Rx5.setValue(q0);
    D1C();
    E7.focus();

    // For the page's tests: counts and the program's own answers.
    window.fplot3dPage = {
      paints: () => paints,
      ticks: () => ticks,
      running: () => timer !== null,
      evaluate: (text, x, p, q) => [c.fp_eval(text, x, p || 0, q || 0), c.fp_status()],
      tableCsv: () => c.fp_table_text(0, 0),
      gridPoints: () => c.fp_grid_points(),
      session: () => sessionText(),
      labels: () => JSON.parse(c.fp_labels_json()).map((l) => l.text),
      // Milliseconds per paint, over n paints (bench/web_bench.js).
      paintTime: (n) => {
        const t0 = performance.now();
        for (let k = 0; k < n; ++k) paint();
        return (performance.now() - t0) / n;
      },
    };
  }

  // The one-file page carries its WebAssembly compressed (fplot3dCoreZ: a
  // zlib stream in base64), which makes the file a third smaller; the
  // server's page loads the file beside it.
  async function loadCore() {
    const packed = window.fplot3dCoreZ;
    if (!packed) return createFplot3d();
    const bytes = Uint8Array.from(atob(packed), (ch) => ch.charCodeAt(0));
    const inflated = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate'));
    return createFplot3d({ wasmBinary: await new Response(inflated).arrayBuffer() });
  }
  loadCore().then(start, (e) => {
    $('loading').textContent = `Dieser Browser kann das Programm nicht laden (${e.message || e}).`;
  });
})();
