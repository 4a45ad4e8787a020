// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: Chromium found and started headless with a
// profile of its own, the page served from 127.0.0.1 by a tiny server, and
// the screen read back from the page as rows of text, as the C++ tests read
// the headless machine's cells.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');
const {after, before} = require('node:test');
const puppeteer = require('puppeteer-core');

const kRepository = path.resolve(__dirname, '..', '..');
// The built page: make web writes it there; ZORVELAN_PAGE names another.
const kPageFolder = process.env.ZORVELAN_PAGE ||
    path.join(kRepository, 'build-web', 'page');
const kDocs = path.join(kRepository, 'docs');

// CHROMIUM, or the first browser of these on the PATH.
function FindChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
      const candidate = path.join(folder, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no Chromium found: install it or set CHROMIUM');
}

const kContentTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.jff': 'application/xml',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves the page's folder, and its automatas/ beside the page, on
// 127.0.0.1 at a free port; every request is in `requests`. With `gzip`,
// compressed as a web server sends it to a browser that asks for it.
async function ServePage(folder = kPageFolder, {gzip = false} = {}) {
  const requests = [];
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, 'http://x').pathname);
    requests.push(pathname);
    const name = path.basename(pathname);
    const inAutomata = path.dirname(pathname) === '/automatas';
    const file = path.join(folder, inAutomata ? 'automatas' : '', name);
    if (!name || (path.dirname(pathname) !== '/' && !inAutomata) ||
        !fs.existsSync(file)) {
      response.writeHead(404).end();
      return;
    }
    const type = kContentTypes[path.extname(name)] || 'application/octet-stream';
    if (gzip && /\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      response.writeHead(200, {'Content-Type': type, 'Content-Encoding': 'gzip'});
      response.end(zlib.gzipSync(fs.readFileSync(file)));
      return;
    }
    response.writeHead(200, {'Content-Type': type});
    fs.createReadStream(file).pipe(response);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/zorvelan.html`,
    requests,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

// Headless Chromium with a fresh profile, quiet on the network. Running as
// root, Chromium starts only without its sandbox.
async function StartBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-chromium-'));
  const args = [
    '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update',
    '--disable-sync',
    '--autoplay-policy=no-user-gesture-required',
  ];
  // None of the launcher's switches against the throttling of a hidden
  // tab's timers: the page keeps the program's pace in a browser as
  // students have it.
  const kThrottlingSwitches = [
    '--disable-background-timer-throttling',
    '--disable-backgrounding-occluded-windows',
    '--disable-renderer-backgrounding',
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: FindChromium(),
    headless: true,
    userDataDir: profile,
    args,
    ignoreDefaultArgs: kThrottlingSwitches,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}

// For a test file: the page served and a browser started before its tests,
// both closed after them. The object's `server` and `chromium` are set by
// the time a test runs.
function ServedPageAndBrowser() {
  const held = {};
  before(async () => {
    held.server = await ServePage();
    held.chromium = await StartBrowser();
  });
  after(async () => {
    await held.chromium?.close();
    await held.server?.close();
  });
  return held;
}

// Opens `url` in a new tab of 1280 x 800 pixels. Everything that goes wrong
// in the page (a script error, an error logged, a failed request) lands in
// the tab's `problems`.
async function OpenPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({width: 1280, height: 800});
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.on('requestfailed', (request) => page.problems.push(`failed: ${request.url()}`));
  page.on('response', (response) => {
    if (response.status() >= 400) page.problems.push(`${response.status()}: ${response.url()}`);
  });
  await page.goto(url);
  return page;
}

// The screen as the page shows it: 25 rows of 80 characters.
function ScreenRows(page) {
  return page.$$eval('#pantalla .fila', (rows) => rows.map((row) => row.textContent));
}

// Waits until row `row` (1-based) shows `text` at `column` (1-based), or
// anywhere in the row without a column, painted by the program: the
// served page's grid holds the About box before the program runs.
async function WaitForText(page, row, text, {column, timeout = 10000} = {}) {
  try {
    await page.waitForFunction((row, text, column) => {
      if (document.querySelector('#pantalla[data-primer-cuadro]')) return false;
      const shown = document.querySelectorAll('#pantalla .fila')[row - 1];
      if (!shown) return false;
      const line = shown.textContent;
      return column ? line.substr(column - 1, text.length) === text : line.includes(text);
    }, {timeout, polling: 10}, row, text, column);
  } catch (error) {
    const rows = await ScreenRows(page);
    throw new Error(`row ${row} never showed "${text}"; the screen:\n${rows.join('\n')}`);
  }
}

// Where on the page the centre of cell (column, row) is, in its pixels.
async function CellCentre(page, column, row) {
  const box = await page.$eval('#pantalla', (screen) => {
    const {left, top, width, height} = screen.getBoundingClientRect();
    return {left, top, width, height};
  });
  return {
    x: box.left + (column - 0.5) * box.width / 80,
    y: box.top + (row - 0.5) * box.height / 25,
  };
}

// The 1-based column and row of the first cell that starts `text`.
async function FindText(page, text) {
  const rows = await ScreenRows(page);
  for (let row = 0; row < rows.length; ++row) {
    const column = rows[row].indexOf(text);
    if (column >= 0) return {column: column + 1, row: row + 1};
  }
  throw new Error(`"${text}" is not on the screen:\n${rows.join('\n')}`);
}

// Waits for the program's end and reads what the page said of it.
async function WaitForEnd(page, timeout = 10000) {
  await page.waitForFunction(() => window.zorvelan && window.zorvelan.end,
                             {timeout, polling: 20});
  return page.evaluate(() => ({
    ...window.zorvelan.end,
    status: document.getElementById('estado').textContent,
  }));
}

// The first of the live region's narrations since the page opened that
// starts with `start`, once there is one; a failure listing them all when
// none comes within `timeout`.
async function LiveSays(page, start, timeout = 30000) {
  await page.waitForFunction((start) =>
      window.zorvelan.said.some((said) => said.text.startsWith(start)),
      {timeout, polling: 20}, start).catch(() => {});
  const said = await page.evaluate(() => window.zorvelan.said);
  const found = said.find((entry) => entry.text.startsWith(start));
  assert.ok(found, `the live region never said "${start}":\n` +
            said.map((entry) => `${entry.moment} | ${entry.text}`).join('\n'));
  return found;
}

module.exports = {
  kDocs, kPageFolder, CellCentre, FindText, LiveSays, OpenPage, ScreenRows,
  ServePage, ServedPageAndBrowser, StartBrowser, WaitForEnd, WaitForText,
};
