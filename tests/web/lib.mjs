// What the browser tests, the benchmark and the screenshots share: Debian's chromium driven by
// playwright-core, the build served by web/serve.mjs, a phone-shaped page, raw touches and the
// game's own answers (window.cazaplacas.query).
import {spawn, execFileSync} from 'node:child_process';
import {createInterface} from 'node:readline';
import {fileURLToPath} from 'node:url';
import {dirname, join} from 'node:path';
import {chromium} from 'playwright-core';

export const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
export const site = process.env.CAZA_WEB_SITE || join(root, 'build', 'web', 'site');

/// The phones the tests play on: CSS pixels, device pixel ratio.
export const kPhone = {width: 915, height: 412, scale: 2.6};

/// Debian's chromium from the PATH; null when there is none.
export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim() || null;
    } catch {}
  }
  return null;
}

/// Headless chromium drawing WebGL on the CPU; the sandbox needs a user other than root.
export async function launch(extraArgs = []) {
  const executablePath = findChromium();
  if (!executablePath) throw new Error('no chromium on the PATH (scripts/install-deps --web)');
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({executablePath, args, headless: true});
}

/// Serves `dir` on a free port of 127.0.0.1; resolves to {url, stop()}.
export function serve(dir = site) {
  return new Promise((resolve, reject) => {
    const child = spawn(process.execPath, [join(root, 'web', 'serve.mjs'), dir, '--port', '0'],
                        {stdio: ['ignore', 'pipe', 'inherit']});
    child.on('error', reject);
    child.on('exit', (code) => reject(new Error(`the server ended (${code})`)));
    createInterface({input: child.stdout}).once('line', (url) => {
      resolve({url, stop: () => child.kill()});
    });
  });
}

/// A browser context shaped like a phone held in landscape (or as `shape` says).
export function phone(browser, shape = kPhone, options = {}) {
  return browser.newContext({
    viewport: {width: shape.width, height: shape.height}, deviceScaleFactor: shape.scale,
    hasTouch: true, isMobile: true, ...options,
  });
}

/// Opens the game in `context` and waits for its first frame. The page's console errors and
/// uncaught exceptions go to `errors`.
export async function openGame(context, url, errors = []) {
  const page = await context.newPage();
  watchErrors(page, errors);
  await page.goto(url);
  await waitForFirstFrame(page);
  return page;
}

export function watchErrors(page, errors) {
  page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', (e) => errors.push(String(e)));
}

export async function waitForFirstFrame(page, timeout = 60000) {
  await page.waitForFunction(() => window.cazaplacas && window.cazaplacas.firstFrameAt !== null &&
                                   window.Module && window.Module._cazaplacas_query,
                             null, {timeout});
}

/// The game's answer to a scenario query, as `print` shows it.
export function query(page, text) {
  return page.evaluate((t) => window.cazaplacas.query(t), text);
}

/// Waits until `test(answer)` holds for the answer to `text`; returns the answer.
export async function waitFor(page, text, test, timeout = 30000) {
  const start = Date.now();
  let answer;
  while (Date.now() - start < timeout) {
    answer = await query(page, text);
    if (test(answer)) return answer;
    await page.waitForTimeout(100);
  }
  throw new Error(`waited ${timeout} ms for ${text}; it answers ${answer}`);
}

/// Where on the page (CSS pixels) the centre of a UI element lies: the game answers in the
/// canvas's own pixels.
export async function pagePoint(page, element) {
  const answer = await query(page, `centre ${element}`);
  const m = /^(-?\d+) (-?\d+)$/.exec(answer);
  if (!m) throw new Error(`centre ${element}: ${answer}`);
  return page.evaluate(([x, y]) => {
    const c = document.getElementById('canvas');
    const box = c.getBoundingClientRect();
    return {x: box.left + x * box.width / c.width, y: box.top + y * box.height / c.height};
  }, [Number(m[1]), Number(m[2])]);
}

/// Raw touches through the DevTools protocol: several fingers at once, as a phone sends them.
export class Fingers {
  constructor(session) {
    this.session = session;
    this.down = new Map();
  }
  static async of(page) {
    return new Fingers(await page.context().newCDPSession(page));
  }
  points() {
    return [...this.down].map(([id, p]) => ({x: p.x, y: p.y, id, radiusX: 4, radiusY: 4}));
  }
  async press(id, p) {
    this.down.set(id, p);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: this.points()});
  }
  async move(id, p) {
    this.down.set(id, p);
    await this.session.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: this.points()});
  }
  // This chromium lifts the fingers a touchEnd names (all of them when it names none).
  async lift(id) {
    const p = this.down.get(id);
    this.down.delete(id);
    await this.session.send('Input.dispatchTouchEvent', {
      type: 'touchEnd', touchPoints: [{x: p.x, y: p.y, id, radiusX: 4, radiusY: 4}]});
  }
  async tap(p) {
    await this.press(99, p);
    await this.lift(99);
  }
}

/// Taps the centre of a UI element with one finger.
export async function tap(page, element) {
  const fingers = await Fingers.of(page);
  await fingers.tap(await pagePoint(page, element));
  await fingers.session.detach();
}

/// How many distinct colours (4 bits a channel) the game's last frame shows, read right after
/// the game draws it (the browser clears the drawing buffer once the frame is shown).
export function canvasColours(page) {
  return page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => {
    const c = document.getElementById('canvas');
    const small = document.createElement('canvas');
    small.width = 96;
    small.height = 48;
    const g = small.getContext('2d');
    g.drawImage(c, 0, 0, small.width, small.height);
    const d = g.getImageData(0, 0, small.width, small.height).data;
    const colours = new Set();
    for (let i = 0; i < d.length; i += 4)
      colours.add(((d[i] >> 4) << 8) | ((d[i + 1] >> 4) << 4) | (d[i + 2] >> 4));
    resolve(colours.size);
  })));
}

/// The files the game keeps in IndexedDB, read from the browser's storage itself: name -> bytes.
export function storedSaves(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('/partida');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const files = {};
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      const cursor = store.openCursor();
      cursor.onerror = () => reject(cursor.error);
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) {
          db.close();
          resolve(files);
          return;
        }
        const bytes = c.value.contents;  // the page's file system keeps them as signed bytes
        if (bytes)
          files[String(c.key).replace(/^\/partida\//, '')] =
              Array.from(new Uint8Array(bytes.buffer, bytes.byteOffset, bytes.byteLength));
        c.continue();
      };
    };
  }));
}
