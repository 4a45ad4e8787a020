// SPDX-License-Identifier: GPL-3.0-or-later
// ?practica in the page's address: before the first character the panel
// asks for the action, with its keys; an answer by key moves it on to the
// state's question.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// A tenth of the 15 seconds the bar takes before the first character.
const kFastPanelMs = 8000;

test('?practica&rapido: the panel asks and takes the answer', {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?practica&rapido&silencio`);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type('12');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 22, ' En Inicio, «1»: ¿acción?', {column: 1, timeout: kFastPanelMs});
  let panel = (await rig.ScreenRows(page)).slice(20);
  assert.match(panel[2], /^ 1 Salt {2}2 Pos {2}3 Neg {2}4 Acum {2}5 FinD/);
  assert.match(panel[4], /^ Esc: el resto sin preguntar/);
  await page.keyboard.type('4');
  await rig.WaitForText(page, 22, ' En Inicio, «1»: Acum ──► ¿estado?', {column: 1});
  panel = (await rig.ScreenRows(page)).slice(20);
  assert.match(panel[2], /^ 1 Inicio {2}2 Signo {2}3 Dígitos {2}4 Cola/);
  await page.close();
});
