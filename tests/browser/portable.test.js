// SPDX-License-Identifier: GPL-3.0-or-later
// The one-file page opened straight from the disk, alone in a folder of its
// own as a teacher would copy it: no request fails, the About box closes
// with Enter and the main screen comes up; the options in its address reach
// the program there too.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {after, before, test} = require('node:test');
const rig = require('./page_rig.js');

let chromium;
let folder;
before(async () => {
  chromium = await rig.StartBrowser();
  folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-portable-'));
});
after(async () => {
  await chromium?.close();
  fs.rmSync(folder, {recursive: true, force: true});
});

test('the one-file page works from file://', async () => {
  const copy = path.join(folder, 'zorvelan-portable.html');
  fs.copyFileSync(path.join(rig.kPageFolder, 'zorvelan-portable.html'), copy);
  const page = await rig.OpenPage(chromium.browser, pathToFileURL(copy).href);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  assert.deepEqual(page.problems, []);
});

test('the one-file page takes ?pasos&rapido from file://', async () => {
  const copy = path.join(folder, 'zorvelan-portable.html');
  fs.copyFileSync(path.join(rig.kPageFolder, 'zorvelan-portable.html'), copy);
  const page = await rig.OpenPage(chromium.browser, `${pathToFileURL(copy).href}?pasos&rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  // The step mode's introduction comes first; Intro closes it.
  await rig.WaitForText(page, 1, ' El autómata, paso a paso ');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type('7');
  await page.keyboard.press('Enter');
  // A tenth of the 15 seconds the bar takes at the default pace.
  await rig.WaitForText(page, 22, ' Antes de leer el primer carácter,', {column: 1, timeout: 8000});
  assert.deepEqual(page.problems, []);
});

// From the disk the browser reads no file beside the page, though the
// examples are there: the line says so, and how to go on.
test('?automata= from file://: the browser refuses, and the line says so', async () => {
  const copy = path.join(folder, 'zorvelan-portable.html');
  fs.copyFileSync(path.join(rig.kPageFolder, 'zorvelan-portable.html'), copy);
  fs.mkdirSync(path.join(folder, 'automatas'), {recursive: true});
  fs.copyFileSync(path.join(rig.kPageFolder, 'automatas', 'identificadores.jff'),
                  path.join(folder, 'automatas', 'identificadores.jff'));
  const page = await rig.OpenPage(chromium.browser,
                                  `${pathToFileURL(copy).href}?automata=identificadores`);
  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 2);
  assert.equal(end.status, 'El navegador no deja que una página abierta desde el disco lea ' +
               'automatas/identificadores.jff ni automatas/identificadores.txt: sirva la ' +
               'carpeta de la página o cargue el fichero con «Cargar un autómata…».');
});
