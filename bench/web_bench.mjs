// The browser build in headless chromium as a 915x412 phone at scale 2.6: the game's own
// milliseconds per frame and the frame rate on the busiest level in combat (Nivel3, the bot
// playing, seed 1), without and with the DevTools CPU throttle at 4x (a stand-in for a mid-range
// phone), beside the native build on the same scene; the time from page start to the first
// drawn frame on 127.0.0.1; the bytes the page downloads, compressed as the server sends them.
//   usage: node bench/web_bench.mjs [--runs N] [--seconds S] [--native path/to/cazaplacas]
// Needs build/web (scripts/build web); the native figure needs the release build and xvfb-run.
import {execFileSync} from 'node:child_process';
import {mkdtempSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {kPhone, launch, phone, root, serve, waitForFirstFrame} from '../tests/web/lib.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', 3));
const seconds = Number(option('--seconds', 10));
const native = option('--native', join(root, 'build', 'release', 'cazaplacas'));
const kScene = ['--scene', 'Nivel3', '--autoplay', '--seed', '1'];
const kFrameBudgetMs = 1000 / 60;

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length ? s[Math.floor(s.length / 2)] : NaN;
};
const quantile = (v, q) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length ? s[Math.min(s.length - 1, Math.floor(q * s.length))] : NaN;
};

async function levelRun(browser, url, throttle) {
  const context = await phone(browser);
  const page = await context.newPage();
  const query = kScene.map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  await page.goto(`${url}?${query}`);
  await waitForFirstFrame(page);
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', {rate: throttle});
  // Past the level's opening fade and the first saves.
  await page.waitForTimeout(1500);
  const from = await page.evaluate(() => Module.cazaFrames.times.length);
  const start = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const elapsed = (Date.now() - start) / 1000;
  const {times, saved} = await page.evaluate((from) => ({
    times: Module.cazaFrames.times.slice(from), saved: Module.cazaFrames.saved.slice(from)}), from);
  await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await context.close();
  const savingFrames = times.filter((_, i) => saved[i]);
  return {
    fps: times.length / elapsed, p50: median(times), p99: quantile(times, 0.99),
    max: Math.max(...times), over: times.filter((t) => t > kFrameBudgetMs).length,
    frames: times.length, savingFrames: savingFrames.length,
    savingMax: savingFrames.length ? Math.max(...savingFrames) : 0,
  };
}

async function firstFrameAndBytes(browser, url) {
  const context = await phone(browser, kPhone, {serviceWorkers: 'block'});
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  let encoded = 0;
  session.on('Network.loadingFinished', (e) => { encoded += e.encodedDataLength; });
  await page.goto(url);
  await waitForFirstFrame(page);
  const firstFrame = await page.evaluate(() => window.cazaplacas.firstFrameAt);
  await page.waitForTimeout(500);
  await context.close();
  return {firstFrame, encoded};
}

function nativeMsPerFrame() {
  try {
    const out = execFileSync('xvfb-run', ['-a', '-s', '-screen 0 1280x720x24 -nolisten tcp',
      native, ...kScene, '--frames', String(seconds * 60), '--window-size', '2379x1071',
      '--data-dir', mkdtempSync(join(tmpdir(), 'cazaplacas-bench-'))], {
      encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'],
      env: {...process.env, CAZA_STATS: '1', SDL_VIDEODRIVER: 'x11', SDL_AUDIODRIVER: 'dummy',
            CAZA_RENDERER: 'software'}});
    const m = /\(([\d.]+) unpaced\)/.exec(out);
    return m ? 1000 / Number(m[1]) : NaN;
  } catch {
    return NaN;
  }
}

const browser = await launch();
const server = await serve();
try {
  // The first load after the browser starts is much slower than later cold loads: not counted.
  await firstFrameAndBytes(browser, server.url);
  const loads = [];
  for (let i = 0; i < runs; ++i) loads.push(await firstFrameAndBytes(browser, server.url));
  console.log(`first drawn frame after page start: median ${median(loads.map((l) => l.firstFrame)).toFixed(0)} ms ` +
              `(runs: ${loads.map((l) => l.firstFrame.toFixed(0)).join(', ')})`);
  console.log(`downloaded, compressed: ${(loads[0].encoded / 1024).toFixed(0)} KiB`);
  const results = {};
  for (const throttle of [1, 4]) {
    const r = [];
    for (let i = 0; i < runs; ++i) r.push(await levelRun(browser, server.url, throttle));
    results[throttle] = r;
    console.log(`Nivel3 in combat, CPU x${throttle}: game's own work per frame, median of runs: ` +
                `p50 ${median(r.map((x) => x.p50)).toFixed(2)} ms, p99 ${median(r.map((x) => x.p99)).toFixed(2)} ms, ` +
                `slowest ${Math.max(...r.map((x) => x.max)).toFixed(1)} ms; ` +
                `${median(r.map((x) => x.fps)).toFixed(1)} frames per second; ` +
                `frames over 16.7 ms: ${r.map((x) => x.over).join(', ')} of ${r.map((x) => x.frames).join(', ')}; ` +
                `frames that saved: ${r.map((x) => x.savingFrames).join(', ')}, slowest of them ` +
                `${Math.max(...r.map((x) => x.savingMax)).toFixed(1)} ms`);
  }
  const nativeMs = [];
  for (let i = 0; i < runs; ++i) nativeMs.push(nativeMsPerFrame());
  const n = median(nativeMs);
  console.log(`native build, same scene, window 2379x1071 under Xvfb (software drawing): ` +
              `${n.toFixed(2)} ms per frame unpaced` +
              (Number.isFinite(n) ? `; browser at x1 / native: ${(median(results[1].map((x) => x.p50)) / n).toFixed(2)}` : ''));
} finally {
  await browser.close();
  server.stop();
}
