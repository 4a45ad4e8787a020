// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise on the page, ?ejercicio=termina_en_abb: an automaton typed in
// «Escribir un autómata» that accepts the reference's language is said to,
// in --comparar's words, to a screen reader too; a wrong one chosen as a
// file gets the shortest counterexample each way, and the button runs the
// first through it step by step on the grid; the reference's table is
// nowhere in the page, before or after; and an exercise that is not beside
// the page is refused by its name. Its picture goes into docs/.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// The reference's own words: its states and its comments
// (examples/termina_en_abb.txt).
const kReferenceWords = ['Nada', 'ABB', 'lo leído termina', 'Cada estado dice'];

// (a+b)*abb with the student's own names.
const kRightAnswer = 'estados: s0 s1 s2 s3\ninicial: s0\nfinales: s3\n' +
    'clase a = a\nclase b = b\ntabla:\n    a   b\ns0  s1  s0\ns1  s1  s2\n' +
    's2  s1  s3\ns3  s1  s0\n';
// (a+b)*ab: one «b» short.
const kWrongAnswer = 'estados: p q r\ninicial: p\nfinales: r\n' +
    'clase a = a\nclase b = b\ntabla:\n   a  b\np  q  p\nq  q  r\nr  q  p\n';

async function ExerciseSays(page, start) {
  try {
    await page.waitForFunction((start) =>
        document.getElementById('ejercicio-dice').textContent.startsWith(start),
        {timeout: 15000, polling: 20}, start);
  } catch (error) {
    const said = await page.$eval('#ejercicio-dice', (line) => line.textContent);
    throw new Error(`the exercise never said "${start}": "${said}"`);
  }
  return page.$eval('#ejercicio-dice', (line) => line.textContent);
}

// Everything of the page a student could read or a script could find: its
// text, the editor's box, the graph and what was said to a screen reader.
async function ExercisePageText(page) {
  return page.evaluate(() => [
    document.body.innerText,
    document.documentElement.outerHTML,
    document.getElementById('tabla').value,
    window.zorvelan.said.map((said) => said.text).join('\n'),
  ].join('\n'));
}

async function AssertNoReference(page) {
  const text = await ExercisePageText(page);
  for (const word of kReferenceWords) {
    assert.ok(!text.includes(word), `«${word}» is in the page`);
  }
}

test('an equivalent automaton typed in the box is right, and the reference is never shown',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?ejercicio=termina_en_abb&rapido`);
  await page.waitForFunction(() => !document.getElementById('ejercicio').hidden,
                             {timeout: 10000, polling: 20});
  assert.equal(await page.$eval('#ejercicio h2', (h) => h.textContent),
               'Ejercicio «termina_en_abb»');
  assert.ok(held.server.requests.includes('/automatas/termina_en_abb.jff'));
  await rig.WaitForText(page, 19, 'OK');
  // The program runs its own automaton, and the page shows nothing of the
  // reference: not in the box, not in the graph.
  await page.click('#escribir');
  assert.match(await page.$eval('#tabla', (box) => box.value), /tipo: entero/);
  await page.click('#ver-grafo');
  await page.waitForFunction(() => document.querySelector('#grafo g.node'),
                             {timeout: 30000});
  await AssertNoReference(page);

  await page.focus('#tabla');
  await page.keyboard.down('Control');
  await page.keyboard.press('KeyA');
  await page.keyboard.up('Control');
  await page.keyboard.press('Backspace');
  await page.keyboard.sendCharacter(kRightAnswer);
  // Read: the graph is the typed automaton's.
  const typedGraph = () => page.waitForFunction(
      () => [...document.querySelectorAll('#grafo g.node text')]
          .some((text) => text.textContent === 's3'), {timeout: 30000});
  await typedGraph();
  await page.click('#tabla-usar');
  assert.equal(await ExerciseSays(page, 'Correcto.'),
               'Correcto.\ntermina_en_abb.jff y escrito.txt aceptan el mismo lenguaje');
  assert.equal(await page.$eval('#ejercicio-dice', (line) => line.getAttribute('role')),
               'status');
  assert.equal(await page.$eval('#ejercicio-probar', (button) => button.hidden), true);
  // The program starts again on the student's automaton, the graph too.
  await page.waitForFunction(() => document.getElementById('carga').textContent
      .startsWith('Autómata: escrito.txt.'), {timeout: 10000});
  await rig.WaitForText(page, 19, '║    OK     ║');
  await typedGraph();
  await AssertNoReference(page);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a wrong automaton chosen as a file: each way\'s counterexample, and the first run',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?ejercicio=termina_en_abb&rapido`);
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-exercise-'));
  const file = path.join(folder, 'mio.txt');
  fs.writeFileSync(file, kWrongAnswer);
  await (await page.$('#fichero')).uploadFile(file);
  fs.rmSync(folder, {recursive: true, force: true});
  assert.equal(await ExerciseSays(page, 'No es correcto.'),
               'No es correcto.\ntermina_en_abb.jff acepta «abb» y mio.txt no\n' +
               'mio.txt acepta «ab» y termina_en_abb.jff no');
  const button = await page.$('#ejercicio-probar');
  assert.equal(await button.evaluate((b) => b.hidden), false);
  assert.equal(await button.evaluate((b) => b.textContent),
               'Ejecutar «ab» en su autómata, paso a paso');
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 12, 'Autómata: mio');
  await page.screenshot({path: path.join(rig.kDocs, 'web-exercise.png')});

  // The line run through the student's automaton, step by step.
  await button.click();
  assert.equal(await page.evaluate(() => document.activeElement.id), 'entrada');
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 1, ' El autómata, paso a paso ');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 22, ' Antes de leer el primer carácter,', {column: 1, timeout: 8000});
  await page.keyboard.press('Space');
  await rig.WaitForText(page, 22, ' El carácter «a», clase a ', {column: 1});
  await page.keyboard.press('Space');
  await rig.WaitForText(page, 22, ' El carácter «b», clase b ', {column: 1});
  await AssertNoReference(page);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('an exercise that is not beside the page is refused by its name', async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?ejercicio=no_esta`);
  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 2);
  assert.equal(end.status, 'No se encontró el ejercicio «no_esta»: ni automatas/no_esta.jff ' +
               'ni automatas/no_esta.txt junto a la página.');
  const rows = await rig.ScreenRows(page);
  assert.ok(rows.every((row) => row === ' '.repeat(80)), rows.join('\n'));
  await page.close();
  // Without ?ejercicio= there is no exercise's box.
  const plain = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await rig.WaitForText(plain, 19, 'OK');
  assert.equal(await plain.$eval('#ejercicio', (box) => box.hidden), true);
  assert.equal(await plain.$eval('#ejercicio-dice', (line) => line.textContent), '');
  await plain.close();
});
