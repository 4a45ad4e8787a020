// SPDX-License-Identifier: GPL-3.0-or-later
// ?practica in the page's address: the student's name asked once, then
// before the first character the panel asks for the action, with its keys;
// an answer by key moves it on to the state's question. For a screen
// reader the live region says the question and its choices, and a phone
// answers it through the text input; S and N are not among its touch keys
// there, where they answer nothing. When the program ends, the session's
// report is offered for download.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// The practice's page, the student's name given in its form.
async function OpenPractice(query, name = 'Ana') {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}${query}`);
  await page.waitForSelector('#alumno:not([hidden])');
  await page.type('#nombre-alumno', name);
  await page.keyboard.press('Enter');
  return page;
}

// A tenth of the 15 seconds the bar takes before the first character.
const kFastPanelMs = 8000;

test('?practica&rapido: the panel asks and takes the answer', {timeout: 60000}, async () => {
  const page = await OpenPractice('?practica&rapido&silencio');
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
  const page = await OpenPractice('?practica&rapido&silencio');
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
  // The program's own automaton answers with digits: S and N do nothing.
  assert.equal(await page.$eval('#teclas .sn', (key) => getComputedStyle(key).display),
               'none', 'S and N not offered at the built-in automaton\'s question');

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

test('?practica: a teacher\'s automaton offers S and N, and the report downloads',
     {timeout: 90000}, async () => {
  const page = await OpenPractice('?practica&rapido&silencio&automata=identificadores',
                                  'Ana Pérez');
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UNA LINEA:');
  await page.keyboard.type('a');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 22, ' En Inicio, «a»: ¿adónde va?', {column: 1, timeout: kFastPanelMs});
  assert.equal(await page.evaluate(() => document.body.dataset.momento), 'practica-sn');
  assert.equal(await page.$eval('#teclas .sn', (key) => getComputedStyle(key).display),
               'inline-block', 'S and N offered where they answer');
  await page.keyboard.type('2');
  await rig.WaitForText(page, 22, ' En Ident, fin: ¿adónde va?', {column: 1, timeout: 15000});
  await page.keyboard.type('S');
  await rig.WaitForText(page, 25, 'Espacio/Intro: terminar', {timeout: 15000});
  await page.keyboard.press('Space');
  await page.waitForFunction(() => document.getElementById('pantalla').textContent
      .includes('[S/N]'), {timeout: 30000, polling: 50});
  await page.keyboard.type('N');
  await page.waitForSelector('#informe:not([hidden])', {timeout: 15000});
  const report = await page.evaluate(() => window.zorvelan.report);
  const rows = report.split('\r\n');
  assert.match(rows[0], /^fecha y hora,línea,veredicto,pasos,aciertos,primer fallo,fila,/);
  assert.match(rows[1], /,inicio,,,,,,Ana Pérez,1,identificadores,[0-9a-f]{8},2\.0$/);
  assert.match(rows[2], /,"a",aceptada,2,2,,línea,2,0,,,,Ana Pérez,1,identificadores,/);
  assert.match(rows[3], /,,,2,2,,resumen,2,0,,,1,Ana Pérez,1,identificadores,/);
  // The button downloads it as a file.
  const session = await page.createCDPSession();
  const folder = require('node:fs').mkdtempSync(require('node:path').join(require('node:os').tmpdir(), 'zv-'));
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
  await page.click('#informe');
  const file = require('node:path').join(folder, 'informe-Ana-Perez.csv');
  for (let tries = 0; tries < 100 && !require('node:fs').existsSync(file); ++tries) {
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.equal(require('node:fs').readFileSync(file, 'utf8'), report);
  assert.deepEqual(page.problems, []);
  await page.close();
});
