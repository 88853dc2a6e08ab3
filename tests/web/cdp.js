// SPDX-License-Identifier: GPL-3.0-or-later
// A headless Chromium driven over --remote-debugging-pipe: the DevTools
// protocol as NUL-separated JSON on file descriptors 3 (to the browser) and 4
// (from it). No npm package needed.
'use strict';

const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

class Browser {
  static async launch(binary) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'fplot3d-web-'));
    const args = ['--headless=new', '--no-sandbox', '--disable-gpu', '--remote-debugging-pipe',
      '--no-first-run', '--no-default-browser-check', '--disable-extensions', '--hide-scrollbars',
      '--force-device-scale-factor=1', '--allow-file-access-from-files', `--user-data-dir=${profile}`,
      '--window-size=1100,800', 'about:blank'];
    // A process group of its own, so that close() can end the helper processes too.
    const child = spawn(binary, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'], detached: true });
    const b = new Browser(child, profile);
    child.stderr.on('data', (d) => { b.stderr += d; });
    return b;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.stderr = '';
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    let buffer = Buffer.alloc(0);
    child.stdio[4].on('data', (chunk) => {
      buffer = Buffer.concat([buffer, chunk]);
      let end;
      while ((end = buffer.indexOf(0)) >= 0) {
        const message = JSON.parse(buffer.subarray(0, end).toString('utf8'));
        buffer = buffer.subarray(end + 1);
        this.dispatch(message);
      }
    });
    child.on('exit', (code) => {
      for (const { reject } of this.pending.values()) reject(new Error(`browser ended (${code}): ${this.stderr}`));
      this.pending.clear();
    });
  }

  dispatch(m) {
    if (m.id !== undefined && this.pending.has(m.id)) {
      const { resolve, reject, method } = this.pending.get(m.id);
      this.pending.delete(m.id);
      if (m.error) reject(new Error(`${method}: ${m.error.message}`));
      else resolve(m.result);
      return;
    }
    for (const l of this.listeners) l(m);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  waitFor(predicate, timeoutMs) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('timed out waiting for an event')), timeoutMs);
      const l = (m) => {
        if (!predicate(m)) return;
        clearTimeout(timer);
        this.listeners = this.listeners.filter((x) => x !== l);
        resolve(m);
      };
      this.listeners.push(l);
    });
  }

  async newPage(url) {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    const page = new Page(this, sessionId);
    await page.send('Page.enable');
    await page.send('Runtime.enable');
    await page.send('Emulation.setDeviceMetricsOverride', { width: 1100, height: 800, deviceScaleFactor: 1, mobile: false });
    await page.goto(url);
    return page;
  }

  async close() {
    // Asked to close, the browser ends its helper processes and stops writing
    // into the profile; a kill of the main process alone leaves helpers that
    // still write there while the folder is removed.
    const ended = this.child.exitCode !== null || this.child.signalCode !== null
      ? Promise.resolve()
      : new Promise((resolve) => this.child.once('exit', resolve));
    this.send('Browser.close').catch(() => {});
    const killGroup = () => { try { process.kill(-this.child.pid, 'SIGKILL'); } catch (e) { /* gone already */ } };
    const timer = setTimeout(killGroup, 5000);
    await ended;
    clearTimeout(timer);
    killGroup();
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
  }

  send(method, params = {}) { return this.browser.send(method, params, this.sessionId); }

  async goto(url) {
    const loaded = this.browser.waitFor((m) => m.sessionId === this.sessionId && m.method === 'Page.loadEventFired', 30000);
    await this.send('Page.navigate', { url });
    await loaded;
    await this.until('window.fplot3dPage !== undefined', 30000);
  }

  // The value of a JavaScript expression in the page (awaited when a promise).
  async eval(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) {
      throw new Error(`${expression}: ${r.exceptionDetails.exception ? r.exceptionDetails.exception.description : r.exceptionDetails.text}`);
    }
    return r.result.value;
  }

  async until(expression, timeoutMs = 5000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      if (await this.eval(`Boolean(${expression})`)) return;
      if (Date.now() > end) throw new Error(`never true: ${expression}`);
      await new Promise((r) => setTimeout(r, 20));
    }
  }

  async key(key, code, keyCode, modifiers = 0) {
    for (const type of ['keyDown', 'keyUp']) {
      await this.send('Input.dispatchKeyEvent', { type, key, code, windowsVirtualKeyCode: keyCode, modifiers });
    }
  }

  async enter() {
    await this.send('Input.dispatchKeyEvent', { type: 'keyDown', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r' });
    await this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13 });
  }

  // Typing, one character at a time, as a keyboard would.
  async type(text) {
    for (const ch of text) {
      await this.send('Input.dispatchKeyEvent', { type: 'keyDown', key: ch, text: ch });
      await this.send('Input.dispatchKeyEvent', { type: 'keyUp', key: ch });
    }
  }

  async mouse(type, x, y, extra = {}) {
    await this.send('Input.dispatchMouseEvent', { type, x, y, ...extra });
  }

  // Where an element lies in the viewport.
  async box(selector) {
    return this.eval(`(() => { const r = document.querySelector(${JSON.stringify(selector)}).getBoundingClientRect();
                              return { x: r.left, y: r.top, width: r.width, height: r.height }; })()`);
  }

  async click(selector) {
    const b = await this.box(selector);
    const x = b.x + b.width / 2, y = b.y + b.height / 2;
    await this.mouse('mouseMoved', x, y);
    await this.mouse('mousePressed', x, y, { button: 'left', clickCount: 1 });
    await this.mouse('mouseReleased', x, y, { button: 'left', clickCount: 1 });
  }
}

module.exports = { Browser };
