// Pictures of the browser build at three phone and tablet shapes: the menu, a level and a
// mini-game, each a second after its fade. usage: node tests/web/screenshots.mjs OUT_DIR
import {mkdirSync} from 'node:fs';
import {join} from 'node:path';
import {launch, phone, serve, waitForFirstFrame, query} from './lib.mjs';

const out = process.argv[2];
if (!out) {
  console.error('usage: node tests/web/screenshots.mjs OUT_DIR');
  process.exit(2);
}
mkdirSync(out, {recursive: true});
const shapes = [
  {width: 915, height: 412, scale: 2.6},
  {width: 844, height: 390, scale: 3},
  {width: 1280, height: 800, scale: 2},
];
const scenes = ['Menu', 'Nivel1', 'MiniJuego1'];

const browser = await launch();
const server = await serve();
try {
  for (const shape of shapes) {
    for (const scene of scenes) {
      const context = await phone(browser, shape);
      const page = await context.newPage();
      await page.goto(`${server.url}?arg=--scene&arg=${scene}`);
      await waitForFirstFrame(page);
      await page.waitForTimeout(1500);
      const file = join(out, `${shape.width}x${shape.height}x${shape.scale}-${scene}.png`);
      await page.screenshot({path: file});
      console.log(`${file} (${await query(page, 'scene')})`);
      await context.close();
    }
  }
} finally {
  await browser.close();
  server.stop();
}
