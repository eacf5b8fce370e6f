// What the browser tests share: a static server for the built page on
// 127.0.0.1, and the system's Chromium driven by playwright-core. A browser
// that cannot start fails the tests: nothing here skips.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { dirname, extname, join, normalize, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.json': 'application/json', '.wasm': 'application/wasm', '.kvz': 'application/octet-stream',
};

const here = dirname(fileURLToPath(import.meta.url));
export const siteDir = resolve(process.env.KELVO_SITE || join(here, '..', '..', 'build-web', 'site'));
export const cliPath = process.env.KELVO_CLI || join(here, '..', '..', 'build', 'src', 'cli', 'kelvo-cli');

// Serves `root` on 127.0.0.1 at a free port; resolves to {url, close}.
export function serve(root = siteDir) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(root, path.endsWith('/') ? `${path}index.html` : path);
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': kTypes[extname(file)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done) => {
    server.listen(0, '127.0.0.1', () => {
      done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((c) => server.close(c)) });
    });
  });
}

export function chromiumPath() {
  const candidates = [process.env.KELVO_CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser'].filter(Boolean);
  const found = candidates.find((path) => existsSync(path));
  if (!found) throw new Error(`no Chromium found (looked at ${candidates.join(', ')}); run scripts/install-deps.sh web`);
  return found;
}

export async function launch() {
  return chromium.launch({ executablePath: chromiumPath(), args: ['--no-sandbox'] });
}

// A page of the built site, loaded and showing its first board.
export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await page.goto(url);
  await page.waitForSelector('body[data-ready="true"]', { timeout: 20000 });
  return { context, page, errors };
}
