// The page in a real browser (the system's Chromium through playwright-core),
// against the native kelvo-cli where both must agree.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve, launch, openPage, cliPath } from './harness.mjs';

let server;
let browser;

before(async () => {
  server = await serve();
  browser = await launch();
});

after(async () => {
  await browser?.close();
  await server?.close();
});

const scratch = () => mkdtempSync(join(tmpdir(), 'kelvo-web-'));

async function boardState(page) {
  return page.evaluate(() => window.kelvo.state());
}

// The page position of cell (row, col)'s centre.
async function centre(page, row, col) {
  const box = await page.locator('#board').boundingBox();
  const layout = await page.evaluate(() => window.kelvo.layout());
  return { x: box.x + layout.left + col * layout.pitch + layout.pitch / 2,
           y: box.y + layout.top + row * layout.pitch + layout.pitch / 2 };
}

async function waitForChange(page, before) {
  await page.waitForFunction((old) => {
    const s = window.kelvo.state();
    return s.right + s.below !== old;
  }, before.right + before.below);
}

async function mouseDrag(page, from, to, button = 'left') {
  const before = await boardState(page);
  const a = await centre(page, ...from);
  const b = await centre(page, ...to);
  await page.mouse.move(a.x, a.y);
  await page.mouse.down({ button });
  await page.mouse.move((a.x + b.x) / 2, (a.y + b.y) / 2, { steps: 3 });
  await page.mouse.move(b.x, b.y, { steps: 3 });
  await page.mouse.up({ button });
  await waitForChange(page, before);
}

// The straight runs of a stored solution (per cell 1: line right, 2: line below).
function solutionRuns(solution) {
  const runs = [];
  const rows = solution.length;
  const cols = solution[0].length;
  const bit = (r, c, b) => (Number(solution[r][c]) & b) !== 0;
  for (let r = 0; r < rows; r++)
    for (let c = 0; c < cols; c++)
      if (bit(r, c, 1) && (c === 0 || !bit(r, c - 1, 1))) {
        let end = c;
        while (bit(r, end, 1)) end++;
        runs.push([[r, c], [r, end]]);
      }
  for (let c = 0; c < cols; c++)
    for (let r = 0; r < rows; r++)
      if (bit(r, c, 2) && (r === 0 || !bit(r - 1, c, 2))) {
        let end = r;
        while (bit(end, c, 2)) end++;
        runs.push([[r, c], [end, c]]);
      }
  return runs;
}

function section(text, name, rows) {
  const lines = text.split('\r\n');
  const at = lines.indexOf(`[${name}]`);
  return lines.slice(at + 1, at + 1 + rows);
}

async function openBundled(page, file) {
  const name = file.replace(/\.kvz$/, '');
  await page.click('#collection');
  await page.selectOption('#collection-level', file[0]);
  await page.locator('#collection-list button', { hasText: `${name} ·` }).click();
  await page.waitForFunction((wanted) => document.getElementById('caption').textContent.startsWith(wanted), file);
}

async function downloadOf(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return readFileSync(await download.path());
}

test('a whole 6 x 6 solved by pointer drags shows the solved notice', async () => {
  const { context, page, errors } = await openPage(browser, server.url);
  await openBundled(page, '1-easy/06x06-02.kvz');
  const text = readFileSync(new URL('../../Puzzles/1-easy/06x06-02.kvz', import.meta.url), 'latin1');
  const runs = solutionRuns(section(text, 'SOLUTION', 6));
  assert.ok(runs.length > 3);
  assert.equal(await page.isVisible('#solved'), false);
  for (const [from, to] of runs) await mouseDrag(page, from, to);
  assert.equal((await boardState(page)).solved, true);
  assert.equal(await page.isVisible('#solved'), true);
  assert.deepEqual(errors, []);
  await context.close();
});

test('undo and redo by buttons and keys, and a right-drag erases', async () => {
  const { context, page } = await openPage(browser, server.url);
  await page.click('#reset');
  const empty = await boardState(page);
  await mouseDrag(page, [1, 1], [1, 4]);
  const drawn = await boardState(page);
  assert.equal(drawn.right.slice(7, 10), '222');
  await page.click('#undo');
  await waitForChange(page, drawn);
  assert.equal((await boardState(page)).right, empty.right);
  await page.keyboard.press('Control+Shift+Z');
  await waitForChange(page, empty);
  assert.equal((await boardState(page)).right, drawn.right);
  await page.keyboard.press('Control+Z');
  await waitForChange(page, drawn);
  await page.click('#redo');
  await waitForChange(page, empty);
  await mouseDrag(page, [1, 2], [1, 3], 'right');
  assert.equal((await boardState(page)).right.slice(7, 10), '212');
  await context.close();
});

test('Hint marks the next line, and again draws it as kelvo-cli hint --apply does', async () => {
  const file = '2-medium/10x10-01.kvz';
  const { context, page } = await openPage(browser, server.url);
  await openBundled(page, file);
  await page.click('#reset');
  await page.keyboard.press('h');
  await page.waitForFunction(() => /Hint again/.test(document.getElementById('status').textContent));
  const before = await boardState(page);
  await page.keyboard.press('h');
  await waitForChange(page, before);
  const saved = await downloadOf(page, '#save-progress');

  const dir = scratch();
  const copy = join(dir, 'puzzle.kvz');
  writeFileSync(copy, readFileSync(new URL(`../../Puzzles/${file}`, import.meta.url)));
  const native = spawnSync(cliPath, ['hint', '--apply', copy]);
  assert.equal(native.status, 0, native.stderr.toString());
  assert.deepEqual(saved, readFileSync(copy));
  await context.close();
});

test('a random puzzle is byte for byte the one kelvo-cli generate makes from its seed', async () => {
  const { context, page } = await openPage(browser, server.url);
  await page.click('#random');
  await page.fill('#random-rows', '8');
  await page.fill('#random-cols', '10');
  await page.selectOption('#random-level', '3');
  await page.selectOption('#random-symmetry', '1');
  await page.fill('#random-seed', '41');
  await page.click('#random-make');
  await page.waitForFunction(() => /kelvo-cli generate/.test(document.getElementById('status').textContent),
                             null, { timeout: 60000 });
  const command = (await page.textContent('#status')).replace(/^.*?kelvo-cli /, '').split(' ');
  const saved = await downloadOf(page, '#save');

  const out = join(scratch(), 'made.kvz');
  execFileSync(cliPath, [...command, '-o', out]);
  assert.deepEqual(saved, readFileSync(out));
  await context.close();
});

test('progress on a bundled puzzle survives a reload', async () => {
  const { context, page } = await openPage(browser, server.url);
  await openBundled(page, '1-easy/08x08-01.kvz');
  await page.click('#reset');
  await mouseDrag(page, [2, 0], [2, 3]);
  const drawn = await boardState(page);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  assert.match(await page.textContent('#caption'), /08x08-01/);
  assert.equal((await boardState(page)).right, drawn.right);
  await page.click('#collection');
  await page.selectOption('#collection-level', '1');
  assert.match(await page.locator('#collection-list button', { hasText: '1-easy/08x08-01 ·' }).textContent(), /In progress/);
  await context.close();
});

test('a touch drag draws a line, and with Erase on takes it away', async () => {
  const { context, page } = await openPage(browser, server.url, { hasTouch: true, viewport: { width: 390, height: 800 } });
  await page.click('#reset');
  const cdp = await context.newCDPSession(page);
  const touchDrag = async (from, to) => {
    const before = await boardState(page);
    const a = await centre(page, ...from);
    const b = await centre(page, ...to);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: a.x, y: a.y }] });
    for (let i = 1; i <= 4; i++)
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove',
        touchPoints: [{ x: a.x + ((b.x - a.x) * i) / 4, y: a.y + ((b.y - a.y) * i) / 4 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await waitForChange(page, before);
  };
  await touchDrag([0, 1], [3, 1]);
  const drawn = await boardState(page);
  assert.equal([1, 7, 13].map((i) => drawn.below[i]).join(''), '222');
  await page.click('#erase');
  await touchDrag([1, 1], [2, 1]);
  const erased = await boardState(page);
  assert.equal([1, 7, 13].map((i) => erased.below[i]).join(''), '212');
  await context.close();
});

test('a damaged or oversized .kvz is refused with the native message, the board unchanged', async () => {
  const { context, page } = await openPage(browser, server.url);
  const before = await boardState(page);
  const dir = scratch();
  const cases = {
    'bad.kvz': Buffer.from('[BASIC]\r\nRows=x\r\nColumns=6\r\nKind=Black & White\r\n[CONDITIONS]\r\n'),
    'short.kvz': Buffer.from('[BASIC]\r\nRows=2\r\n'),
    'big.kvz': Buffer.alloc((1 << 20) + 1, 'a'),
  };
  for (const [name, bytes] of Object.entries(cases)) {
    writeFileSync(join(dir, name), bytes);
    const native = spawnSync(cliPath, ['check', name], { cwd: dir });
    assert.equal(native.status, 3);
    const message = native.stderr.toString().trim().replace(/^kelvo-cli: /, '');
    await page.setInputFiles('#open-file', { name, mimeType: 'application/octet-stream', buffer: bytes });
    await page.waitForFunction((text) => document.getElementById('problem').textContent === text, message);
    const after = await boardState(page);
    assert.deepEqual([after.rows, after.cols, after.circles, after.right, after.below],
                     [before.rows, before.cols, before.circles, before.right, before.below]);
  }
  await context.close();
});

test('once loaded the page works offline: a reload and a random puzzle', async () => {
  const { context, page } = await openPage(browser, server.url);
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
  });
  await page.reload(); // every file now passes through the service worker once
  await page.waitForSelector('body[data-ready="true"]');
  await context.setOffline(true);
  await page.reload();
  await page.waitForSelector('body[data-ready="true"]');
  await page.click('#random');
  await page.fill('#random-rows', '6');
  await page.fill('#random-cols', '6');
  await page.click('#random-make');
  await page.waitForFunction(() => /kelvo-cli generate 6 6/.test(document.getElementById('status').textContent));
  assert.equal((await boardState(page)).rows, 6);
  await context.close();
});
