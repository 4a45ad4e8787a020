// SPDX-License-Identifier: GPL-3.0-or-later
// The served page's first frame: with the script and the WebAssembly held
// back, the grid already shows the About box, row for row what the program
// paints once they arrive, and no other frame is shown meanwhile; a key
// pressed before the program runs is the program's; an address whose
// first screen is another shows no frame, nor does the served page opened
// from the disk, where it cannot run; the one-file page has the frame too.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {pathToFileURL} = require('node:url');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// Opens `address` with the requests for the files named in `holding` held
// back; `release()` lets them go.
async function OpenHolding(address, holding, viewport = {width: 1280, height: 800}) {
  const page = await held.chromium.browser.newPage();
  await page.setViewport(viewport);
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`error: ${error.message}`));
  const waiting = [];
  let released = false;
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const name = new URL(request.url()).pathname.slice(1);
    if (!released && holding.includes(name)) {
      waiting.push(request);
    } else {
      request.continue();
    }
  });
  await page.goto(held.server.url + address, {waitUntil: 'domcontentloaded'});
  // Lets the requests for `names` go (all of them without), and those
  // made later.
  page.release = async (names = holding) => {
    holding = holding.filter((name) => !names.includes(name));
    released = holding.length === 0;
    for (const request of waiting.filter((held) => names.includes(
        new URL(held.url()).pathname.slice(1)))) {
      waiting.splice(waiting.indexOf(request), 1);
      await request.continue();
    }
  };
  return page;
}

// The grid as the eye sees it: each row's HTML, and whether it is shown.
function Grid(page) {
  return page.$$eval('#pantalla .fila', (rows) => rows.map((row) => ({
    html: row.innerHTML,
    text: row.textContent,
    visible: getComputedStyle(row).visibility === 'visible',
  })));
}

// Each address under which the frame stands, with what Intro shows next.
const kShown = [
  {address: '', next: [14, 'INTRODUCE UN ENTERO:']},
  {address: '?pasos&rapido', next: [1, 'El autómata, paso a paso']},
  {address: '?silencio&r%C3%A1pido', next: [14, 'INTRODUCE UN ENTERO:']},
];
for (const {address, next} of kShown) {
  test(`"${address}": the About box before the program, as the program paints it`,
       {timeout: 60000}, async () => {
    const page = await OpenHolding(address, ['zorvelan.wasm']);
    await page.waitForFunction(() => window.zorvelan !== undefined, {timeout: 10000});
    const before = await Grid(page);
    assert.equal(before.length, 25);
    assert.equal(before[4].text.substr(17, 36), '╔═════════════ Acerca ═════════════╗');
    assert.equal(before[18].text.substr(28, 13), '║    OK     ║');
    assert.ok(before.every((row) => row.visible));
    assert.deepEqual(await page.evaluate(() => window.zorvelan.said), []);
    assert.equal(await page.$eval('#pantalla', (grid) => grid.getAttribute('aria-hidden')),
                 'true');
    const box = () => page.$eval('#pantalla', (grid) => {
      const {left, top, width, height} = grid.getBoundingClientRect();
      return {left, top, width, height};
    });
    const boxBefore = await box();
    const pictureBefore = await page.screenshot();
    // Each frame the browser renders from now on, until the program says
    // its About box.
    await page.evaluate(() => {
      window.framesSeen = [];
      const look = () => {
        window.framesSeen.push([...document.querySelectorAll('#pantalla .fila')]
            .map((row) => row.innerHTML).join('\n'));
        if (!window.zorvelan.said.some((said) => said.moment === 'acerca')) {
          requestAnimationFrame(look);
        }
      };
      requestAnimationFrame(look);
    });
    await page.release();
    await rig.WaitForText(page, 19, '║    OK     ║');
    await page.waitForFunction(
        () => window.zorvelan.said.some((said) => said.moment === 'acerca'), {timeout: 10000});
    const after = await Grid(page);
    for (let row = 0; row < 25; ++row) {
      assert.equal(after[row].html, before[row].html, `row ${row + 1}`);
    }
    // Where the page put it, and what is seen, the same.
    assert.deepEqual(await box(), boxBefore);
    assert.ok((await page.screenshot()).equals(pictureBefore), 'the same picture');
    const frames = await page.evaluate(() => window.framesSeen);
    const drawn = before.map((row) => row.html).join('\n');
    assert.ok(frames.length > 0);
    frames.forEach((frame, i) => assert.equal(frame, drawn, `frame ${i}`));
    // The program runs: Intro leaves the box.
    await page.keyboard.press('Enter');
    await rig.WaitForText(page, ...next);
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

test('Intro pressed before the script and the WebAssembly arrive is the program\'s',
     {timeout: 60000}, async () => {
  const page = await OpenHolding('', ['zorvelan.js', 'zorvelan.wasm']);
  const shown = await Grid(page);
  assert.equal(shown[18].text.substr(28, 13), '║    OK     ║');
  // Already at about the size the page fits it to: the whole width of a
  // wide window.
  const width = await page.$eval('#pantalla', (grid) => grid.getBoundingClientRect().width);
  assert.ok(Math.abs(width - 1280) < 8, `${width}`);
  assert.equal(await page.evaluate(() => window.zorvelan), undefined);
  await page.keyboard.press('Enter');
  await page.release();
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  // The About box was left by that key: the program says no About box
  // after the main screen.
  const said = await page.evaluate(() => window.zorvelan.said.map((entry) => entry.moment));
  assert.ok(!said.slice(1).includes('acerca'), said.join(', '));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a click on the OK before the program runs is the program\'s', {timeout: 60000},
     async () => {
  const page = await OpenHolding('', ['zorvelan.js', 'zorvelan.wasm']);
  const ok = await rig.CellCentre(page, 35, 19);
  await page.mouse.click(ok.x, ok.y);
  await page.release();
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a phone\'s touch Intro tapped before the program runs is the program\'s',
     {timeout: 60000}, async () => {
  const page = await OpenHolding('', ['zorvelan.js', 'zorvelan.wasm'], {
    width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
  const intro = await page.$('#teclas button[data-key="Enter"]');
  await intro.tap();
  await page.release();
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// The page's line in place of the program, its form for the student's
// name, an automaton fetched first, a name the page refuses, and an
// address the head cannot read.
for (const address of ['?practica', '?automata=identificadores', '?pasos&nada',
                       '?tabla=x', '?%E0']) {
  test(`"${address}": no first frame`, {timeout: 60000}, async () => {
    const page = await OpenHolding(address, ['zorvelan.js', 'zorvelan.wasm']);
    const hidden = await Grid(page);
    assert.ok(hidden.every((row) => !row.visible), 'hidden while the script is held back');
    await page.release(['zorvelan.js']);
    await page.waitForFunction(() => window.zorvelan !== undefined, {timeout: 10000});
    const blank = await Grid(page);
    assert.ok(blank.every((row) => row.visible && row.text === ' '.repeat(80)),
              blank.map((row) => row.text).join('\n'));
    await page.release();
    await page.close();
  });
}

test('from the disk, the served page shows no frame; the one-file page does',
     {timeout: 60000}, async () => {
  const served = await held.chromium.browser.newPage();
  await served.goto(pathToFileURL(path.join(rig.kPageFolder, 'zorvelan.html')).href);
  await served.waitForFunction(() => document.getElementById('estado').textContent !== '',
                               {timeout: 5000});
  const grid = await Grid(served);
  assert.ok(grid.every((row) => row.text === ' '.repeat(80)),
            grid.map((row) => row.text).join('\n'));
  await served.close();

  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-first-frame-'));
  try {
    const copy = path.join(folder, 'zorvelan-portable.html');
    fs.copyFileSync(path.join(rig.kPageFolder, 'zorvelan-portable.html'), copy);
    const page = await held.chromium.browser.newPage();
    await page.setViewport({width: 1280, height: 800});
    // The grid as the page's own script found it, before the program ran.
    await page.evaluateOnNewDocument(() => {
      document.addEventListener('DOMContentLoaded', () => {
        window.gridAtStart = {
          rows: [...document.querySelectorAll('#pantalla .fila')].map((row) => row.innerHTML),
          programRan: window.zorvelan.said.length > 0,
        };
      });
    });
    await page.goto(pathToFileURL(copy).href);
    await rig.WaitForText(page, 19, '║    OK     ║');
    const atStart = await page.evaluate(() => window.gridAtStart);
    assert.equal(atStart.programRan, false);
    const painted = await Grid(page);
    assert.deepEqual(atStart.rows, painted.map((row) => row.html));
    await page.close();
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
});
