// The page's budgets, measured in headless Chromium on this machine and
// printed as a table (never asserted: timings of a shared machine are
// figures, not tests). Run after `bash scripts/kelvo.sh web`:
//   node bench/web_budget.mjs        (from the checkout; KELVO_SITE names another build)
import { gzipSync } from 'node:zlib';
import { serve, launch } from '../web/tests/harness.mjs';

const server = await serve();
const browser = await launch();
const rows = [];
const report = (what, figure, budget, ok) => rows.push({ what, figure, budget, ok: ok ? 'yes' : 'NO' });

async function fresh(options = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => list.getEntries().forEach((e) => window.longTasks.push(e.duration)))
      .observe({ type: 'longtask', buffered: true });
  });
  return { context, page };
}

// Everything the page loads, each file gzipped as a server would send it.
{
  const { context, page } = await fresh();
  const sizes = new Map();
  page.on('response', async (response) => {
    try {
      sizes.set(response.url(), gzipSync(await response.body(), { level: 9 }).length);
    } catch { /* a response without a body */ }
  });
  const started = Date.now();
  await page.goto(server.url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.waitForLoadState('networkidle');
  const total = [...sizes.values()].reduce((a, b) => a + b, 0);
  report(`everything loaded, gzipped (${sizes.size} files)`, `${(total / 1024).toFixed(0)} KB`, '≤ 1.5 MB', total <= 1.5 * 1024 * 1024);
  const first = await page.evaluate(() => performance.getEntriesByName('kelvo-first-board')[0].startTime);
  report('first board drawn after navigation', `${first.toFixed(0)} ms`, '≤ 1000 ms', first <= 1000);
  void started;
  await context.close();
}

async function openBundled(page, file) {
  await page.click('#collection');
  await page.selectOption('#collection-level', file[0]);
  await page.locator('#collection-list button', { hasText: `${file.replace(/\.kvz$/, '')} ·` }).click();
  await page.waitForFunction((wanted) => document.getElementById('caption').textContent.startsWith(wanted), file);
}

// A hint on each bundled 30 x 30 hard, timed from the key to its sentence.
{
  const { context, page } = await fresh();
  await page.goto(server.url);
  await page.waitForSelector('body[data-ready="true"]');
  let worst = 0;
  let longest = 0;
  for (const n of [1, 2, 3, 4]) {
    await openBundled(page, `3-hard/30x30-0${n}.kvz`);
    await page.evaluate(() => { window.longTasks.length = 0; });
    const t0 = Date.now();
    await page.keyboard.press('h');
    await page.waitForFunction(() => document.getElementById('status').textContent.length > 0 &&
                               !/Thinking/.test(document.getElementById('status').textContent), null, { timeout: 60000 });
    worst = Math.max(worst, Date.now() - t0);
    longest = Math.max(longest, ...(await page.evaluate(() => window.longTasks)), 0);
  }
  report('hint on a bundled 30 x 30 hard (worst of 4)', `${worst} ms`, '≤ 500 ms', worst <= 500);
  report('longest main-thread task during the hints', `${longest.toFixed(0)} ms`, '≤ 50 ms', longest <= 50);

  // A drag across a 30 x 30: each pointer move with its preview, the
  // commit's repaint of the cells it changed, and the whole board painted
  // again (as after a zoom).
  await page.click('#reset');
  await page.evaluate(() => performance.clearMeasures());
  const move = await page.evaluate(async () => {
    const canvas = document.getElementById('board');
    const box = canvas.getBoundingClientRect();
    const layout = window.kelvo.layout();
    const at = (row, col) => ({ clientX: box.left + layout.left + (col + 0.5) * layout.pitch,
                                clientY: box.top + layout.top + (row + 0.5) * layout.pitch,
                                pointerId: 7, pointerType: 'mouse', button: 0, bubbles: true });
    canvas.dispatchEvent(new PointerEvent('pointerdown', at(5, 0)));
    let worst = 0;
    for (let col = 1; col < 30; col++) {
      const t = performance.now();
      canvas.dispatchEvent(new PointerEvent('pointermove', at(5, col)));
      worst = Math.max(worst, performance.now() - t);
    }
    const before = window.kelvo.state();
    canvas.dispatchEvent(new PointerEvent('pointerup', at(5, 29)));
    while (window.kelvo.state() === before) await new Promise((r) => setTimeout(r, 5));
    return worst;
  });
  for (let i = 0; i < 5; i++) await page.click(i % 2 ? '#zoom-out' : '#zoom-in');
  const measures = await page.evaluate(() => performance.getEntriesByType('measure')
    .map((m) => ({ name: m.name, duration: m.duration })));
  const worstOf = (name) => Math.max(0, ...measures.filter((m) => m.name === name).map((m) => m.duration));
  report('30 x 30 drag: a pointer move with its preview (worst)', `${move.toFixed(1)} ms`, '≤ 16 ms', move <= 16);
  report('30 x 30 drag: the commit\'s repaint (worst)', `${worstOf('kelvo-redraw-changed').toFixed(1)} ms`, '≤ 16 ms',
         worstOf('kelvo-redraw-changed') <= 16);
  report('30 x 30: the whole board painted (a zoom; worst of 5)', `${worstOf('kelvo-redraw-whole').toFixed(1)} ms`, '≤ 16 ms',
         worstOf('kelvo-redraw-whole') <= 16);
  await context.close();
}

// New Random Puzzle in its worker, while the main thread is watched.
{
  const { context, page } = await fresh();
  await page.goto(server.url);
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#random');
  await page.fill('#random-rows', '30');
  await page.fill('#random-cols', '30');
  await page.selectOption('#random-level', '3');
  await page.fill('#random-seed', '5');
  await page.evaluate(() => { window.longTasks.length = 0; });
  const t0 = Date.now();
  await page.click('#random-make');
  await page.waitForFunction(() => /kelvo-cli generate/.test(document.getElementById('status').textContent) ||
                             /\S/.test(document.getElementById('random-note').textContent) &&
                             !/Try|Making/.test(document.getElementById('random-note').textContent),
                             null, { timeout: 300000 });
  const took = Date.now() - t0;
  const longest = Math.max(0, ...(await page.evaluate(() => window.longTasks)));
  report(`generating a hard 30 x 30 (seed 5) in the worker: ${took} ms; longest main-thread task`, `${longest.toFixed(0)} ms`, '≤ 50 ms', longest <= 50);
  await context.close();
}

await browser.close();
await server.close();
const width = Math.max(...rows.map((r) => r.what.length));
console.log(`${'budget'.padEnd(width)}  ${'measured'.padStart(9)}  ${'goal'.padEnd(10)}  met`);
for (const r of rows) console.log(`${r.what.padEnd(width)}  ${r.figure.padStart(9)}  ${r.budget.padEnd(10)}  ${r.ok}`);
