// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard in the input field and the help pages: typing with the
// editing keys, F1, paging and Esc, and Esc again as the way out, with the
// exit code and the elapsed-time line the page reports.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

const kPrompt = 'INTRODUCE UN ENTERO: ';

async function FieldText(page) {
  const rows = await rig.ScreenRows(page);
  const row = rows[13];
  const start = row.indexOf(kPrompt) + kPrompt.length;
  return row.substr(start, 10);
}

async function FieldShows(page, text) {
  await page.waitForFunction(
      (prompt, text) => document.querySelectorAll('#pantalla .fila')[13]
                            .textContent.includes(prompt + text),
      {timeout: 5000, polling: 10}, kPrompt, text)
      .catch(() => {});
  assert.equal(await FieldText(page), text);
}

// A key of a Spanish keyboard that the test's own layout lacks, through the
// browser's input as a real key press.
async function SpanishKey(page, key, code) {
  const session = await page.createCDPSession();
  await session.send('Input.dispatchKeyEvent', {type: 'keyDown', key, code, text: key});
  await session.send('Input.dispatchKeyEvent', {type: 'keyUp', key, code});
  await session.detach();
}

test('typing, F1, paging and Esc', async () => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, kPrompt);

  // Insert mode: Home then a sign goes in front, End and Backspace take
  // the last digit away, and a Spanish keyboard's accented letter and ñ
  // come as key presses of their own; Home and Del take the sign away.
  await page.keyboard.type('12');
  await page.keyboard.press('Home');
  await page.keyboard.type('-');
  await page.keyboard.press('End');
  await page.keyboard.press('Backspace');
  await SpanishKey(page, 'á', 'Quote');
  await SpanishKey(page, 'ñ', 'Semicolon');
  await FieldShows(page, '-1áñ      ');
  await page.keyboard.press('Home');
  await page.keyboard.press('Delete');
  await FieldShows(page, '1áñ       ');
  // Shift-Tab is an extended key, which the field drops.
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  await page.keyboard.type('2');
  await FieldShows(page, '21áñ      ');

  // Ins switches to overwrite, with a block cursor, and back.
  const cursorLook = () => page.$eval('#cursor', (element) => element.className);
  assert.equal(await cursorLook(), 'subrayado');
  await page.keyboard.press('Insert');
  await page.waitForFunction(() => document.getElementById('cursor').className === 'bloque',
                             {timeout: 5000});
  await page.keyboard.type('9');
  await FieldShows(page, '29áñ      ');
  await page.keyboard.press('Insert');
  await page.waitForFunction(() => document.getElementById('cursor').className === 'subrayado',
                             {timeout: 5000});

  await page.keyboard.press('F1');
  await page.waitForFunction(() => document.getElementById('pantalla')
                                       .textContent.includes('EL MODELO DEL AUTOMATA'),
                             {timeout: 15000});
  await page.keyboard.press('PageDown');
  await page.waitForFunction(() => document.getElementById('pantalla')
                                       .textContent.includes('PARTES DE COMPILADORES'),
                             {timeout: 15000});
  await page.keyboard.press('PageUp');
  await page.waitForFunction(() => document.getElementById('pantalla')
                                       .textContent.includes('EL MODELO DEL AUTOMATA'),
                             {timeout: 15000});
  await page.keyboard.press('Escape');
  await rig.WaitForText(page, 14, kPrompt, {timeout: 15000});
  assert.equal(await FieldText(page), ' '.repeat(10), 'a fresh line after the help');

  await page.keyboard.press('Escape');
  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 0);
  assert.match(end.line, /^Tiempo Transcurrido: \d\d:\d\d:\d\d\.\d\d$/);
  assert.match(end.status, /código de salida 0/);
  assert.ok(end.status.includes(end.line));
  const rows = await rig.ScreenRows(page);
  assert.ok(rows[24].startsWith(end.line), 'the elapsed line on row 25');
  assert.deepEqual(page.problems, []);
});
