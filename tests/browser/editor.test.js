// SPDX-License-Identifier: GPL-3.0-or-later
// «Escribir un autómata»: the box starts from the automaton the program
// runs; a fault typed is shown at the line and column the terminal's reader
// gives it; the text that reads redraws the graph; «Usar» runs the program
// on it; «Descargar .jff» saves its JFLAP file; and ?tabla= carries it in
// the address. Its picture goes into docs/.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();
const kExamples = path.join(__dirname, '..', '..', 'examples');
const kIdentifiers = fs.readFileSync(path.join(kExamples, 'identificadores.txt'), 'utf8');

async function EditorSays(page, start) {
  try {
    await page.waitForFunction((start) =>
        document.getElementById('tabla-dice').textContent.startsWith(start),
        {timeout: 10000, polling: 20}, start);
  } catch (error) {
    const said = await page.$eval('#tabla-dice', (line) => line.textContent);
    throw new Error(`the editor never said "${start}": "${said}"`);
  }
  return page.$eval('#tabla-dice', (line) => line.textContent);
}

// Replaces the box's text as a student would: select all, then type.
async function TypeTable(page, text) {
  await page.focus('#tabla');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.sendCharacter(text);
}

test('a table typed in the page: its fault at its place, its graph, and «Usar»',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await page.click('#escribir');
  // It starts from the program's own automaton.
  assert.match(await page.$eval('#tabla', (box) => box.value), /tipo: entero/);
  await EditorSays(page, 'Se lee bien');
  await page.click('#ver-grafo');

  // A start state that is not among the states: line 4, column 10, where
  // the terminal's reader puts it too (zorvelan --automata gives
  // "FICHERO:4:10: el estado «Nadie» no está declarado en «estados:»").
  await TypeTable(page, kIdentifiers.replace('inicial: Inicio', 'inicial: Nadie'));
  const fault = await EditorSays(page, 'escrito.txt, línea 4, columna 10: ');
  assert.equal(fault, 'escrito.txt, línea 4, columna 10: el estado «Nadie» no está ' +
               'declarado en «estados:»');
  assert.equal(await page.$eval('#tabla-usar', (button) => button.disabled), true);

  // Mended, it reads, and the graph is the typed automaton's.
  await TypeTable(page, kIdentifiers);
  await EditorSays(page, 'Se lee bien');
  await page.waitForFunction(() => [...document.querySelectorAll('#grafo g.node text')]
      .some((text) => text.textContent === 'Ident'), {timeout: 30000});
  await page.screenshot({path: path.join(rig.kDocs, 'web-editor.png')});

  // Its JFLAP file, downloaded.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-editor-'));
  const session = await page.createCDPSession();
  await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
  await page.click('#tabla-jff');
  const saved = path.join(folder, 'escrito.jff');
  for (let tries = 0; tries < 100 && !fs.existsSync(saved); ++tries) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const jflap = fs.readFileSync(saved, 'utf8');
  assert.match(jflap, /^<\?xml/);
  assert.match(jflap, /<state id="1" name="Ident">/);
  fs.rmSync(folder, {recursive: true, force: true});

  // «Usar»: the program starts again on it, and runs a line with it.
  await page.click('#tabla-usar');
  await page.waitForFunction(() => document.getElementById('carga').textContent
      .startsWith('Autómata: escrito.txt.'), {timeout: 10000});
  await rig.WaitForText(page, 19, 'OK');
  await page.focus('#entrada');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UNA LINEA:');
  await page.keyboard.type('_x1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación?'),
      {timeout: 30000, polling: 20});
  const screen = (await rig.ScreenRows(page)).join('\n');
  assert.ok(!screen.includes('Formato Numérico Inválido'), screen);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('?tabla= carries a small automaton in the address', {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?rapido&tabla=${encodeURIComponent(kIdentifiers)}`);
  await page.waitForFunction(() => document.getElementById('carga').textContent
      .startsWith('Autómata: tabla.txt.'), {timeout: 10000});
  await page.click('#escribir');
  assert.equal(await page.$eval('#tabla', (box) => box.value), kIdentifiers);
  // The box's own link carries what it holds.
  const link = await page.$eval('#tabla-enlace', (a) => a.getAttribute('href'));
  assert.equal(decodeURIComponent(link.replace(/^\?tabla=/, '')), kIdentifiers);
  await rig.WaitForText(page, 19, 'OK');
  await page.focus('#entrada');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UNA LINEA:');
  assert.deepEqual(page.problems, []);
  await page.close();
});
