// SPDX-License-Identifier: GPL-3.0-or-later
// The page served from 127.0.0.1: it loads with no error and no failed
// request, shows the About box, and a mouse click on OK closes it; then the
// main screen, whose picture goes into docs/.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

test('a click on OK closes the About box', async () => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 5, '╔═════════════ Acerca ═════════════╗', {column: 18});
  await rig.WaitForText(page, 19, '║    OK     ║', {column: 29});
  // A click beside the button does nothing.
  const beside = await rig.CellCentre(page, 25, 19);
  await page.mouse.click(beside.x, beside.y);
  const ok = await rig.FindText(page, 'OK');
  const centre = await rig.CellCentre(page, ok.column, ok.row);
  await page.mouse.click(centre.x, centre.y);
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  const rows = await rig.ScreenRows(page);
  assert.equal(rows.length, 25);
  for (const row of rows) assert.equal([...row].length, 80);
  assert.ok(!rows.join('\n').includes('Acerca'), 'the About box is gone');
  assert.equal(rows[8].substr(7, 63),
               '╔════════════════ Automata de Estados Finitos ════════════════╗');
  // The cursor sits in the field, as an underline.
  const cursor = await page.$eval('#cursor', (element) => element.className);
  assert.equal(cursor, 'subrayado');
  await page.screenshot({path: path.join(rig.kDocs, 'web-main.png')});

  // Scaled to the window, whatever its shape, keeping the screen's: the
  // same width over height in a tall window as in a wide one.
  const fitted = [];
  for (const viewport of [{width: 1280, height: 800}, {width: 700, height: 900}]) {
    await page.setViewport(viewport);
    // The page refits at the window's resize event.
    await page.waitForFunction((width) => {
      const box = document.getElementById('pantalla').getBoundingClientRect();
      return box.left >= 0 && box.right <= width;
    }, {timeout: 5000}, viewport.width).catch(() => {});
    const box = await page.$eval('#pantalla', (screen) => {
      const {left, top, width, height} = screen.getBoundingClientRect();
      return {left, top, width, height};
    });
    assert.ok(box.left >= 0 && box.top >= 0 && box.left + box.width <= viewport.width &&
              box.top + box.height <= viewport.height, JSON.stringify(box));
    const fills = Math.max(box.width / viewport.width, box.height / viewport.height);
    assert.ok(fills > 0.9, `fills the window: ${JSON.stringify(box)}`);
    fitted.push(box.width / box.height);
  }
  assert.ok(Math.abs(fitted[0] / fitted[1] - 1) < 0.05, `the shape kept: ${fitted}`);
  assert.deepEqual(page.problems, []);
});
