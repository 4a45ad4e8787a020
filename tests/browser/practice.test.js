// SPDX-License-Identifier: GPL-3.0-or-later
// ?practica in the page's address: before the first character the panel
// asks for the action, with its keys; an answer by key moves it on to the
// state's question. For a screen reader the live region says the question
// and its choices, and a phone answers it through the text input, with S
// and N among its touch keys.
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

test('?practica: the question in the live region, answered as a phone does',
     {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?practica&rapido&silencio`);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type('12');
  await page.keyboard.press('Enter');
  const question = await rig.LiveSays(page, 'Automata en Operación: UN MOMENTO: 100%. ' +
                              'Línea [12] n.º 1, posición 1.', kFastPanelMs);
  assert.deepEqual(question, {
    moment: 'practica',
    text: 'Automata en Operación: UN MOMENTO: 100%. Línea [12] n.º 1, posición 1. ' +
          'En Inicio, «1»: ¿acción? 1 Salt 2 Pos 3 Neg 4 Acum 5 FinD. 6 Acep 7 Rech. ' +
          'Esc: el resto sin preguntar',
  });
  assert.equal(await page.$eval('#locucion', (live) => live.textContent), question.text);
  assert.equal(await page.evaluate(() => document.body.dataset.momento), 'practica');
  assert.equal(await page.$eval('#teclas .sn', (key) => getComputedStyle(key).display),
               'inline-block', 'S and N offered at the question');

  // The answer's key through the text input's own events, as a phone's
  // on-screen keyboard gives it.
  const session = await page.createCDPSession();
  await session.send('Input.insertText', {text: '4'});
  await session.detach();
  const next = await rig.LiveSays(page, 'Línea [12] n.º 1, posición 1. En Inicio, «1»: Acum', 15000);
  assert.equal(next.moment, 'practica');
  assert.equal(next.text, 'Línea [12] n.º 1, posición 1. En Inicio, «1»: Acum ► ¿estado? ' +
               '1 Inicio 2 Signo 3 Dígitos 4 Cola. Esc: el resto sin preguntar');
  assert.deepEqual(page.problems, []);
  await page.close();
});
