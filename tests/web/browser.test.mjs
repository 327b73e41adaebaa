// The game in a real browser shaped like a phone: drawn, played with fingers, saved, installed
// for offline play. Run by ./run-tests after the web build (node --test tests/web/).
// CAZA_GAME names the desktop build, for the test that compares the two builds' saves.
import {test, before, after} from 'node:test';
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {Fingers, canvasColours, launch, openGame, pagePoint, phone, query, serve, storedSaves,
        tap, waitFor, waitForFirstFrame, watchErrors} from './lib.mjs';

const kAdvertSeconds = 5;
let browser, server;
const errors = [];

before(async () => {
  browser = await launch();
  server = await serve();
});
after(async () => {
  await browser?.close();
  server?.stop();
});

async function freshGame() {
  const context = await phone(browser);
  const page = await openGame(context, server.url, errors);
  return {context, page};
}

async function watchRewardedAdvert(page) {
  await waitFor(page, 'interactable BotonVerAnuncio', (a) => a === 'true');
  await tap(page, 'BotonVerAnuncio');
  await waitFor(page, 'active AdCard', (a) => a === 'true');
  await waitFor(page, 'GameManager.Monedas', (a) => a === '100', (kAdvertSeconds + 10) * 1000);
  await waitFor(page, 'active BotonAceptarRecompensa', (a) => a === 'true');
  await tap(page, 'BotonAceptarRecompensa');
  await waitFor(page, 'active BotonAceptarRecompensa', (a) => a === 'false');
}

test('the menu is drawn, without the quit button a tab cannot use', async () => {
  const {context, page} = await freshGame();
  assert.equal(await query(page, 'scene'), 'Menu');
  // A blank or uniform canvas shows a handful of colours at most; the menu, once faded in,
  // shows dozens.
  let colours = 0;
  for (let tries = 0; tries < 50 && colours <= 20; ++tries) {
    colours = await canvasColours(page);
    await page.waitForTimeout(100);
  }
  assert.ok(colours > 20, `the canvas shows ${colours} colours: blank or uniform`);
  // One canvas pixel per device pixel (give or take the rounding of 915 x 2.6).
  const size = await page.evaluate(() => [canvas.width, canvas.height]);
  assert.ok(Math.abs(size[0] - 915 * 2.6) < 1.5 && Math.abs(size[1] - 412 * 2.6) < 1.5,
            `the canvas is ${size} pixels, not the device's`);
  assert.equal(await query(page, 'active BotonSalir'), 'false');
  assert.equal(await query(page, 'active BotonJugar'), 'true');
  assert.equal(await query(page, 'nonsense.query'), 'no class nonsense');
  await context.close();
});

test('the first tap on "Jugar" reaches a level, and the sound starts with it', async () => {
  const {context, page} = await freshGame();
  // At once after the first frame: the first tap must count.
  await tap(page, 'BotonJugar');
  await waitFor(page, 'scene', (a) => /^Nivel[123]$/.test(a), 15000);
  // Asked without a user gesture of its own (page.evaluate would count as one).
  const session = await context.newCDPSession(page);
  const state = await session.send('Runtime.evaluate', {
    expression: 'Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state',
    userGesture: false, returnByValue: true});
  assert.equal(state.result.value, 'running');
  await context.close();
});

test('a thumb on the joystick moves the player while another fires', async () => {
  const {context, page} = await freshGame();
  await tap(page, 'BotonJugar');
  await waitFor(page, 'scene', (a) => /^Nivel[123]$/.test(a), 15000);
  await waitFor(page, 'interactable BotonDisparar', (a) => a === 'true');
  const ammo = Number(await query(page, 'WeaponsScript.MunicionRevolver'));
  const start = (await query(page, 'Player.position')).split(' ').map(Number);
  const stick = await pagePoint(page, 'Joystick');
  const fire = await pagePoint(page, 'BotonDisparar');
  const fingers = await Fingers.of(page);
  await fingers.press(1, stick);
  // Up and to the right: one of the two ways is open wherever the level starts the player.
  for (let step = 1; step <= 10; ++step) {
    await fingers.move(1, {x: stick.x + 6 * step, y: stick.y - 6 * step});
    await page.waitForTimeout(30);
  }
  // The revolver fires once a press, at most every quarter of a second.
  for (let shot = 0; shot < 3; ++shot) {
    await fingers.press(2, fire);
    await page.waitForTimeout(150);
    await fingers.lift(2);
    await page.waitForTimeout(250);
  }
  await fingers.lift(1);
  const end = (await query(page, 'Player.position')).split(' ').map(Number);
  const moved = Math.hypot(end[0] - start[0], end[1] - start[1]);
  assert.ok(moved > 1, `the player moved ${moved} m`);
  const spent = ammo - Number(await query(page, 'WeaponsScript.MunicionRevolver'));
  assert.ok(spent >= 2, `the revolver spent ${spent} rounds`);
  await context.close();
});

test('a level sent to the background comes back paused', async () => {
  const {context, page} = await freshGame();
  await tap(page, 'BotonJugar');
  await waitFor(page, 'scene', (a) => /^Nivel[123]$/.test(a), 15000);
  await waitFor(page, 'interactable BotonDisparar', (a) => a === 'true');
  assert.equal(await query(page, 'active PanelPausa'), 'false');
  // What the browser tells the page when its tab goes behind another and comes back.
  const setVisibility = (state) => page.evaluate((state) => {
    Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
    Object.defineProperty(document, 'hidden', {value: state === 'hidden', configurable: true});
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
  await setVisibility('hidden');
  await page.waitForTimeout(300);
  await setVisibility('visible');
  await waitFor(page, 'active PanelPausa', (a) => a === 'true', 5000);
  await context.close();
});

test('coins from the rewarded advert survive a reload', async () => {
  const {context, page} = await freshGame();
  await watchRewardedAdvert(page);
  await page.reload();
  await waitForFirstFrame(page);
  assert.equal(await query(page, 'GameManager.Monedas'), '100');
  await context.close();
});

test('the saves in IndexedDB are byte for byte those of the desktop build', async (t) => {
  const game = process.env.CAZA_GAME;
  if (!game) {
    t.skip('CAZA_GAME does not name the desktop build');
    return;
  }
  const dir = mkdtempSync(join(tmpdir(), 'cazaplacas-web-saves-'));
  try {
    const script = join(dir, 'advert.scn');
    writeFileSync(script, ['load Menu', 'wait 1', 'click BotonVerAnuncio',
                           `wait ${kAdvertSeconds + 1}`, 'click BotonAceptarRecompensa',
                           'wait 1', ''].join('\n'));
    execFileSync(game, ['--script', script, '--data-dir', join(dir, 'datos'), '--seed', '1'],
                 {stdio: ['ignore', 'ignore', 'inherit']});
    const desktop = {};
    // The desktop's lock file is no save: the page's lock is the browser's own.
    for (const name of readdirSync(join(dir, 'datos')).filter((n) => !n.endsWith('.lock')))
      desktop[name] = Array.from(readFileSync(join(dir, 'datos', name)));

    const {context, page} = await freshGame();
    await watchRewardedAdvert(page);
    // The copy into IndexedDB is done before the next frame starts.
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const browserSaves = await storedSaves(page);
    await context.close();
    assert.deepEqual(Object.keys(browserSaves).sort(), Object.keys(desktop).sort());
    for (const name of Object.keys(desktop))
      assert.deepEqual(browserSaves[name], desktop[name], `${name} differs`);
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
});

test('after a first visit the game opens and plays with the network cut', async () => {
  const context = await phone(browser);
  const page = await openGame(context, server.url, errors);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null || location.reload());
  await waitForFirstFrame(page);
  await context.setOffline(true);
  await page.reload();
  await waitForFirstFrame(page);
  assert.equal(await query(page, 'scene'), 'Menu');
  await tap(page, 'BotonJugar');
  await waitFor(page, 'scene', (a) => /^Nivel[123]$/.test(a), 15000);
  await context.close();
});

test('a phone held upright shows the card that asks to turn it', async (t) => {
  const context = await phone(browser, {width: 412, height: 915, scale: 2.6});
  const page = await openGame(context, server.url, errors);
  const exists = await query(page, 'self AvisoGirar');
  const shown = await query(page, 'active AvisoGirar');
  await context.close();
  if (exists === 'no object AvisoGirar') {
    t.skip('this build has no AvisoGirar card yet');
    return;
  }
  assert.equal(shown, 'true');
});

test('a second tab of the game is refused, with the reason in the page', async () => {
  const {context, page} = await freshGame();
  const second = await context.newPage();
  await second.goto(server.url);
  await second.waitForFunction(() => !document.getElementById('aviso').hidden &&
                                     document.getElementById('aviso').textContent.includes('ya está abierto'),
                               null, {timeout: 10000});
  assert.equal(await second.evaluate(() => document.getElementById('aviso').textContent),
               'Cazaplacas ya está abierto con esta carpeta de datos: /partida');
  assert.equal(await second.evaluate(() => window.cazaplacas.firstFrameAt), null, 'the second tab started');
  // The first one plays on, and once it is closed a new tab starts.
  assert.equal(await query(page, 'scene'), 'Menu');
  await page.close();
  const third = await context.newPage();
  watchErrors(third, errors);
  await third.goto(server.url);
  await waitForFirstFrame(third);
  await context.close();
});

test('the page raised no console error', () => {
  assert.deepEqual(errors, []);
});
