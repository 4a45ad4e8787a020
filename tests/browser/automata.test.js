// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's automaton on the page: ?automata=identificadores fetched from
// the automatas/ folder beside the page and run on a line; a name that
// could lead elsewhere refused with nothing fetched; a JFLAP file chosen
// through the labelled chooser, read by the browser's XML parser, refused
// at the very line and column the terminal's reader gives, while the
// program goes on; a table file dropped on the page starts the program
// again on it. The line under the screen is a live region that says each.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {execFileSync} = require('node:child_process');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();
const kFixtures = path.join(__dirname, '..', 'data', 'automata');
const kExamples = path.join(__dirname, '..', '..', 'examples');

function LoadLine(page) {
  return page.$eval('#carga', (line) => line.textContent);
}

async function WaitForLoadLine(page, start, timeout = 10000) {
  try {
    await page.waitForFunction((start) =>
        document.getElementById('carga').textContent.startsWith(start),
        {timeout, polling: 20}, start);
  } catch (error) {
    throw new Error(`the load line never began "${start}": "${await LoadLine(page)}"`);
  }
}

async function PastTheAboutBox(page) {
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE');
}

test('?automata=identificadores: fetched from beside the page and run',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?automata=identificadores&rapido`);
  await WaitForLoadLine(page, 'Autómata: identificadores.jff.');
  assert.equal(await page.$eval('#carga', (line) => line.getAttribute('role')), 'status');
  assert.ok(held.server.requests.includes('/automatas/identificadores.jff'),
            held.server.requests.join('\n'));
  await PastTheAboutBox(page);
  await page.screenshot({path: path.join(rig.kDocs, 'web-automata.png')});
  await page.keyboard.type('_x1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación?'),
      {timeout: 30000, polling: 20});
  const screen = (await rig.ScreenRows(page)).join('\n');
  // Accepted: no error box of the built-in automaton's integers.
  assert.ok(!screen.includes('Formato Numérico Inválido'), screen);
  assert.ok(!screen.includes('EL ERROR OCURRIO'), screen);
  await page.keyboard.type('n');
  await rig.WaitForEnd(page);
  assert.deepEqual(page.problems, []);
});

// The page alone (make web builds no more than its two targets) must bring
// the examples beside it: the build's own list of what it runs for them.
test('the page built alone copies the examples into its automatas/', (t) => {
  const build = path.dirname(rig.kPageFolder);
  if (!fs.existsSync(path.join(build, 'build.ninja'))) {
    t.skip('not a Ninja build');
    return;
  }
  for (const target of ['zorvelan', 'zorvelan-portable']) {
    const commands = execFileSync('ninja', ['-C', build, '-t', 'commands', target],
                                  {encoding: 'utf8'});
    for (const example of fs.readdirSync(kExamples)) {
      if (!/\.(jff|txt)$/.test(example)) continue;
      assert.ok(commands.includes(path.join('page', 'automatas', example)),
                `${target} does not copy ${example}`);
    }
  }
});

test('a name that is not a plain name: refused, nothing fetched', {timeout: 30000},
     async () => {
  for (const name of ['..%2Fsecreto', 'a.jff', 'http%3A%2F%2Fx']) {
    const before = held.server.requests.length;
    const page = await rig.OpenPage(held.chromium.browser,
                                    `${held.server.url}?automata=${name}`);
    const end = await rig.WaitForEnd(page);
    assert.equal(end.exitCode, 2);
    assert.match(end.status, /^El nombre de autómata «.*» no vale: la página solo toma letras/);
    const fetched = held.server.requests.slice(before);
    assert.ok(!fetched.some((request) => request.includes('automatas') ||
                                         request.includes('secreto')),
              fetched.join('\n'));
    await page.close();
  }
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?automata=no_esta`);
  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 2);
  assert.equal(end.status, 'No se encontró el autómata «no_esta»: ni automatas/no_esta.jff ' +
               'ni automatas/no_esta.txt junto a la página.');
});

test('a bad JFLAP file chosen: refused at its line, the program goes on',
     {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await PastTheAboutBox(page);
  const chooser = await page.$('#fichero');
  assert.equal(await chooser.evaluate((input) => input.labels[0].textContent),
               'Cargar un autómata…');
  // The same places and words as the terminal's reader gives these files.
  const rows = [
    ['jflap_no_es_fa.jff', 3, 2, 'el autómata es de tipo «pda»'],
    ['jflap_sin_inicial.jff', 4, 2, 'ningún estado es inicial'],
    ['jflap_dos_caracteres.jff', 7, 3, 'la transición lee «ab», más de un carácter'],
    ['jflap_no_determinista.jff', 8, 3,
     'no es determinista: desde «q0» hay dos transiciones con «a»'],
    ['jflap_fuera_de_cp437.jff', 7, 3, 'el carácter «€» no está en la página de códigos 437'],
  ];
  for (const [file, line, column, says] of rows) {
    await chooser.uploadFile(path.join(kFixtures, file));
    await WaitForLoadLine(page, `No se cargó el autómata. ${file}, línea ${line}, ` +
                          `columna ${column}: ${says}`);
  }
  // Not well-formed: the browser's parser's place and words. Chosen with
  // the keyboard, as a student does, so that the chooser has the focus.
  await chooser.focus();
  await chooser.uploadFile(path.join(kFixtures, 'jflap_mal_formado.jff'));
  await WaitForLoadLine(page, 'No se cargó el autómata. jflap_mal_formado.jff, línea 7');
  assert.match(await LoadLine(page), /: el fichero no es XML bien formado \(el navegador dice: «.+»\)$/);
  // The program has gone on with its own automaton, at its prompt.
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  assert.equal(await page.evaluate(() => document.body.dataset.automata), undefined);
  assert.equal(await page.evaluate(() => window.zorvelan.end), null);
  // The keys are the program's again, not the chooser's: Intro runs the line.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'entrada');
  await page.keyboard.type('5');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación?'),
      {timeout: 30000, polling: 20});
});

// An example's file dropped on the page as a file manager drops it.
function Drop(page, name) {
  const text = fs.readFileSync(path.join(kExamples, name), 'utf8');
  return page.evaluate((name, text) => {
    const files = new DataTransfer();
    files.items.add(new File([text], name));
    for (const type of ['dragover', 'drop']) {
      document.body.dispatchEvent(new DragEvent(type, {dataTransfer: files, bubbles: true,
                                                       cancelable: true}));
    }
  }, name, text);
}

test('a table file dropped on the page: the program starts again on it',
     {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await PastTheAboutBox(page);
  await Drop(page, 'binarios_multiplos_de_3.txt');
  await WaitForLoadLine(page, 'Autómata: binarios_multiplos_de_3.txt. El programa empieza con él.');
  assert.equal(await page.evaluate(() => document.body.dataset.automata),
               'binarios_multiplos_de_3.txt');
  // Started again: the About box first.
  await rig.WaitForText(page, 19, '║    OK     ║');
  assert.equal(await page.evaluate(() => window.zorvelan.end), null);

  // In the middle of a run, between two of its waits, a JFLAP file.
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE');
  await page.keyboard.type('110');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('UN MOMENTO'),
      {timeout: 30000, polling: 20});
  await Drop(page, 'identificadores.jff');
  await WaitForLoadLine(page, 'Autómata: identificadores.jff. El programa empieza con él.');
  await rig.WaitForText(page, 19, '║    OK     ║');
  assert.equal(await page.evaluate(() => window.zorvelan.end), null);
  assert.deepEqual(page.problems, []);
});
