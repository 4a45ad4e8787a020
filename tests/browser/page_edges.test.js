// SPDX-License-Identifier: GPL-3.0-or-later
// The page's edges: zorvelan.html opened from the disk says why it cannot
// run there and points to the one-file page; leaving the page while the
// program runs asks first, and not once it has ended; the rows fall on
// whole device pixels at any zoom; at the end the cursor goes and a button
// starts the program again.
'use strict';

const assert = require('node:assert/strict');
const {pathToFileURL} = require('node:url');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

test('zorvelan.html from the disk points to zorvelan-portable.html', async () => {
  const page = await held.chromium.browser.newPage();
  await page.goto(pathToFileURL(path.join(rig.kPageFolder, 'zorvelan.html')).href);
  await page.waitForFunction(() => document.getElementById('estado').textContent !== '',
                             {timeout: 5000});
  const status = await page.$eval('#estado', (line) => ({
    text: line.textContent,
    link: line.querySelector('a')?.getAttribute('href'),
  }));
  assert.match(status.text, /desde el disco.*zorvelan\.wasm.*zorvelan-portable\.html/);
  assert.equal(status.link, 'zorvelan-portable.html');
  await page.close();
});

// Whether closing the page asked first, as F5, Ctrl-W or Alt+Left would.
async function AsksBeforeLeaving(page) {
  let asked = false;
  page.on('dialog', async (dialog) => {
    asked = dialog.type() === 'beforeunload';
    await dialog.accept();
  });
  await page.close({runBeforeUnload: true});
  await new Promise((resolve) => setTimeout(resolve, 500));
  return asked;
}

test('leaving asks while the program runs, not after it', async () => {
  const running = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(running, 19, 'OK');
  await running.keyboard.press('Enter');  // a student's key: the page may ask
  await rig.WaitForText(running, 14, 'INTRODUCE UN ENTERO:');
  assert.equal(await AsksBeforeLeaving(running), true, 'asked while running');

  const ended = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await rig.WaitForText(ended, 19, 'OK');
  await ended.keyboard.press('Enter');
  await rig.WaitForText(ended, 14, 'INTRODUCE UN ENTERO:');
  await ended.keyboard.press('Escape');
  await rig.WaitForEnd(ended);
  assert.equal(await AsksBeforeLeaving(ended), false, 'not asked once ended');
});

// Windows and zooms where rows of whole CSS pixels fall between device
// pixels.
const kZooms = [
  {width: 1024, height: 768, scale: 1.5},
  {width: 683, height: 512, scale: 1.5},
  {width: 1280, height: 720, scale: 1.25},
  {width: 800, height: 600, scale: 1.75},
];

test('every row starts on a whole device pixel', async () => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 19, 'OK');
  for (const zoom of kZooms) {
    await page.setViewport({width: zoom.width, height: zoom.height,
                            deviceScaleFactor: zoom.scale});
    await page.waitForFunction((scale) => window.devicePixelRatio === scale, {}, zoom.scale);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const edges = await page.$$eval('#pantalla .fila', (rows) => rows.map((row) => {
      const box = row.getBoundingClientRect();
      return {top: box.top * devicePixelRatio, height: box.height * devicePixelRatio};
    }));
    const name = `${zoom.width}x${zoom.height} at ${zoom.scale}`;
    for (const [i, edge] of edges.entries()) {
      assert.ok(Math.abs(edge.top - Math.round(edge.top)) < 0.05,
                `${name}: row ${i + 1} starts at ${edge.top} device pixels`);
      assert.ok(Math.abs(edge.height - Math.round(edge.height)) < 0.05,
                `${name}: row ${i + 1} is ${edge.height} device pixels high`);
    }
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A framed box's text row and its frame rows end at the very same x, and
// no run's background reaches past its row: at sizes and zooms where the
// runs' own widths added up apart, a box's edge stepped by a pixel on its
// text row.
const kNotchSizes = [
  {width: 1280, height: 800, scale: 1}, {width: 913, height: 611, scale: 1},
  {width: 777, height: 555, scale: 1.5}, {width: 1536, height: 864, scale: 1.25},
  {width: 1019, height: 703, scale: 1.75},
];

test('a box\'s edges stand at the same place in every row', async () => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 19, '║    OK     ║');
  for (const size of kNotchSizes) {
    await page.setViewport({width: size.width, height: size.height,
                            deviceScaleFactor: size.scale});
    await page.waitForFunction((scale) => window.devicePixelRatio === scale, {}, size.scale);
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const found = await page.$$eval('#pantalla .fila', (rows) => {
      const edges = new Map();  // column -> the run edges' x there
      const past = [];
      rows.forEach((row, i) => {
        const box = row.getBoundingClientRect();
        let column = 0;
        for (const run of row.children) {
          column += [...run.textContent].length;
          const edge = run.getBoundingClientRect();
          if (!edges.has(column)) edges.set(column, []);
          edges.get(column).push(edge.right);
          if (edge.top < box.top - 0.001 || edge.bottom > box.bottom + 0.001) past.push(i + 1);
        }
      });
      const apart = [...edges].filter(([, xs]) => Math.max(...xs) - Math.min(...xs) > 0.001)
          .map(([column, xs]) => `column ${column}: ${Math.min(...xs)} to ${Math.max(...xs)}`);
      return {apart, past};
    });
    const name = `${size.width}x${size.height} at ${size.scale}`;
    assert.deepEqual(found.apart, [], `${name}: run edges apart`);
    assert.deepEqual(found.past, [], `${name}: runs past their rows`);
  }
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('at the end: no cursor, and "Empezar de nuevo" starts again', async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.press('Escape');
  await rig.WaitForEnd(page);
  const end = await page.evaluate(() => {
    const screen = document.getElementById('pantalla').getBoundingClientRect();
    const button = document.getElementById('reiniciar');
    const box = button.getBoundingClientRect();
    return {
      cursor: getComputedStyle(document.getElementById('cursor')).display,
      button: button.textContent, shown: box.height > 0, below: box.top >= screen.bottom,
    };
  });
  assert.deepEqual(end, {cursor: 'none', button: 'Empezar de nuevo', shown: true, below: true});
  await Promise.all([page.waitForNavigation(), page.click('#reiniciar')]);
  await rig.WaitForText(page, 5, ' Acerca ');
  assert.deepEqual(page.problems, []);
  await page.close();
});
