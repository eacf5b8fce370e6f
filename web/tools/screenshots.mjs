// Screenshots of the page for a look: a 10 x 10 and a 30 x 30 at device
// pixel ratio 1 and 2 on a desktop, and on a phone-sized touch screen.
// Usage (after `bash scripts/kelvo.sh web`): node web/tools/screenshots.mjs OUT_DIR
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { serve, launch, openPage } from '../tests/harness.mjs';

const out = process.argv[2] || 'screenshots';
mkdirSync(out, { recursive: true });
const server = await serve();
const browser = await launch();
const screens = {
  desktop: { viewport: { width: 1280, height: 900 } },
  phone: { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true },
};
for (const [screen, options] of Object.entries(screens))
  for (const ratio of [1, 2])
    for (const file of ['2-medium/10x10-01.kvz', '3-hard/30x30-01.kvz']) {
      const { context, page } = await openPage(browser, server.url, { ...options, deviceScaleFactor: ratio });
      await page.click('#collection');
      await page.selectOption('#collection-level', file[0]);
      await page.locator('#collection-list button', { hasText: `${file.replace(/\.kvz$/, '')} ·` }).click();
      await page.waitForFunction((name) => document.getElementById('caption').textContent.startsWith(name), file);
      // A few runs of line and a hint's mark, so that lines and marks show.
      const box = await page.locator('#board').boundingBox();
      const layout = await page.evaluate(() => window.kelvo.layout());
      const at = (r, c) => [box.x + layout.left + (c + 0.5) * layout.pitch, box.y + layout.top + (r + 0.5) * layout.pitch];
      for (const [[r0, c0], [r1, c1]] of [[[0, 0], [0, 3]], [[0, 0], [2, 0]], [[1, 1], [1, 2]], [[1, 1], [1, 0]]]) {
        await page.mouse.move(...at(r0, c0));
        await page.mouse.down();
        await page.mouse.move(...at(r1, c1), { steps: 4 });
        await page.mouse.up();
        await page.waitForTimeout(100);
      }
      await page.keyboard.press('h');
      await page.waitForFunction(() => !/Thinking|^$/.test(document.getElementById('status').textContent), null,
                                 { timeout: 60000 });
      const name = `${screen}-${file.split('/').pop().replace('.kvz', '')}-x${ratio}.png`;
      await page.screenshot({ path: join(out, name) });
      console.log(join(out, name));
      await context.close();
    }
await browser.close();
await server.close();
