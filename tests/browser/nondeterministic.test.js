// SPDX-License-Identifier: GPL-3.0-or-later
// ?afn: the page takes a nondeterministic automaton, a JFLAP file chosen
// or one beside it (?automata=tercera_desde_el_final, a table), and runs
// it on its sets of states: with ?pasos the panel shows the set, the graph
// fills every state of it and draws the edges just taken thick, and the
// live region says the set; with ?practica the states are toggled by their
// keys and Intro confirms, and the editor starts from the NFA's table and
// reads it. Without ?afn the file is refused, as the terminal refuses it
// without --afn.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();
const kNondeterministic = path.join(__dirname, '..', '..', 'examples', 'no_deterministas');

function Lit(page) {
  return page.evaluate(() => [...document.querySelectorAll('#grafo .encendido')]
      .map((element) => `${element.classList.contains('node') ? 'node' : 'edge'} ` +
                        element.querySelector('title').textContent));
}

async function LitChangesFrom(page, before) {
  await page.waitForFunction((before) => {
    const lit = document.getElementById('grafo').dataset.encendido;
    return lit && lit !== before;
  }, {timeout: 10000, polling: 20}, before);
  return page.$eval('#grafo', (box) => box.dataset.encendido);
}

test('?afn&pasos: the set in the panel, the graph and the live region',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?afn&pasos&rapido`);
  await rig.WaitForText(page, 19, 'OK');
  // The JFLAP example chosen: the program starts again on it.
  const chooser = await page.$('#fichero');
  await chooser.uploadFile(path.join(kNondeterministic, 'termina_en_abb.jff'));
  await page.waitForFunction(
      () => document.body.dataset.automata === 'termina_en_abb.jff',
      {timeout: 10000, polling: 20});
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.click('#ver-grafo');
  await page.waitForSelector('#grafo svg', {timeout: 30000});
  await page.keyboard.press('Enter');  // the About box
  await rig.WaitForText(page, 1, ' El autómata, paso a paso ');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UNA LINEA:');
  await page.keyboard.type('abb');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 23, ' el autómata está en {q0}', {column: 1, timeout: 8000});
  const atStart = await LitChangesFrom(page, undefined);
  assert.deepEqual((await Lit(page)).sort(), ['edge comienzo->q0', 'node q0']);

  await page.keyboard.press('Space');
  await rig.WaitForText(page, 23, ' {q0} ── «a» ──► {q0,q1}', {column: 1});
  const afterA = await LitChangesFrom(page, atStart);
  // Two states filled at once, and both edges that «a» took.
  assert.deepEqual((await Lit(page)).sort(),
                   ['edge q0->q0', 'edge q0->q1', 'node q0', 'node q1']);
  const filled = await page.$$eval('#grafo g.node.encendido', (nodes) => nodes.length);
  assert.equal(filled, 2);
  // The live region says the step from set to set.
  const step = 'El carácter «a». {q0} «a» ► {q0,q1}. {q0,q1} no tiene ningún estado final.';
  await page.waitForFunction((step) =>
      window.zorvelan.said.some((said) => said.text.includes(step)),
      {timeout: 10000, polling: 20}, step).catch(() => {});
  const said = await page.evaluate(() => window.zorvelan.said.map((said) => said.text));
  assert.ok(said.some((text) => text.includes(step)), said.join('\n'));

  await page.keyboard.press('Space');
  await rig.WaitForText(page, 23, ' {q0,q1} ── «b» ──► {q0,q1.1}', {column: 1});
  await LitChangesFrom(page, afterA);
  assert.deepEqual((await Lit(page)).sort(),
                   ['edge q0->q0', 'edge q1->q3', 'node q0', 'node q3']);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('?afn&practica: the set asked, toggled and confirmed; the editor reads the NFA',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(
      held.chromium.browser,
      `${held.server.url}?afn&practica&rapido&silencio&automata=tercera_desde_el_final`);
  await page.waitForSelector('#alumno:not([hidden])');
  await page.type('#nombre-alumno', 'Ana');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UNA LINEA:');
  // The editor starts from the NFA's table, with its sets, and reads it.
  await page.click('#escribir');
  await page.waitForFunction(
      () => document.getElementById('tabla-dice').textContent.startsWith('Se lee bien'),
      {timeout: 10000, polling: 20});
  assert.match(await page.$eval('#tabla', (box) => box.value), /\{p0,p1\}/);
  await page.focus('#entrada');
  await page.keyboard.type('ab');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 22, ' En {p0}, «a»: ¿a qué estados?', {column: 1, timeout: 8000});
  // 1 p0, 2 p1: both toggled on, then Intro.
  await page.keyboard.type('1');
  await rig.WaitForText(page, 24, ' Elegidos: {p0}  Intro: confirma', {column: 1});
  await page.keyboard.type('2');
  await rig.WaitForText(page, 24, ' Elegidos: {p0,p1}  Intro: confirma', {column: 1});
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 22, ' En {p0,p1}, «b»: ¿a qué estados?', {column: 1});
  await rig.WaitForText(page, 25, ' ¡Bien! Aciertos: 1 de 1', {column: 1});
  const question = 'En {p0,p1}, «b»: ¿a qué estados?';
  await page.waitForFunction((question) =>
      window.zorvelan.said.some((said) => said.text.includes(question)),
      {timeout: 10000, polling: 20}, question).catch(() => {});
  const said = await page.evaluate(() => window.zorvelan.said);
  const asked = said.find((entry) => entry.text.includes(question));
  assert.ok(asked, said.map((entry) => entry.text).join('\n'));
  assert.equal(asked.moment, 'practica');
  // The example is a table only: the page looks for its .jff first.
  assert.deepEqual(page.problems.filter((problem) =>
      !problem.includes('tercera_desde_el_final.jff') && !problem.includes('404')), []);
  await page.close();
});

test('without ?afn a nondeterministic file is refused', {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?automata=tercera_desde_el_final`);
  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 2);
  assert.match(end.status, /^tercera_desde_el_final\.txt, línea \d+/);
  await page.close();
});
