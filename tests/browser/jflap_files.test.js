// SPDX-License-Identifier: GPL-3.0-or-later
// JFLAP files the page and the terminal must take alike: refused with the
// terminal's words at its place (a document type with an entity, a control
// character, a Latin-1 file, a tab read, nesting 100,000 deep, an entity
// referenced a million times), taken (blanks before the XML declaration, a
// valid 2 MiB file, for which the page's memory grows), and a file past
// 4 MiB refused before it is read; each said below the grid, and the
// program goes on after every one.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();
const kFixtures = path.join(__dirname, '..', 'data', 'automata');

function LoadLine(page) {
  return page.$eval('#carga', (line) => line.textContent);
}

async function WaitForLoadLine(page, start, timeout = 30000) {
  try {
    await page.waitForFunction((start) =>
        document.getElementById('carga').textContent.startsWith(start),
        {timeout, polling: 20}, start);
  } catch (error) {
    throw new Error(`the load line never began "${start}": "${await LoadLine(page)}"`);
  }
}

// A file made here, dropped on the page as a file manager drops it: its
// bytes, given as a string of UTF-16 code units each below 256.
function DropBytes(page, name, bytes) {
  return page.evaluate((name, bytes) => {
    const array = Uint8Array.from(bytes, (c) => c.charCodeAt(0));
    const files = new DataTransfer();
    files.items.add(new File([array], name));
    for (const type of ['dragover', 'drop']) {
      document.body.dispatchEvent(new DragEvent(type, {dataTransfer: files, bubbles: true,
                                                       cancelable: true}));
    }
  }, name, bytes);
}

function Utf8(text) {
  return Buffer.from(text, 'utf8').toString('latin1');
}

// A valid automaton of `states` states over 0 and 1, as the C++ tests'
// large_automaton.hpp writes it.
function LargeJflap(states) {
  let text = '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n<structure>\n' +
             '\t<type>fa</type>\n\t<automaton>\n';
  for (let s = 0; s < states; ++s) {
    text += `\t\t<state id="${s}" name="e${s}">${s === 0 ? '<initial/>' : ''}` +
            `${s === 1234 ? '<final/>' : ''}</state>\n`;
  }
  for (let s = 0; s < states; ++s) {
    for (let d = 0; d < 2; ++d) {
      text += `\t\t<transition><from>${s}</from><to>${(s * 2 + d) % states}</to>` +
              `<read>${d}</read></transition>\n`;
    }
  }
  return text + '\t</automaton>\n</structure>\n';
}

async function PastTheAboutBox(page) {
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE');
}

test('refused as the terminal refuses them, and the program goes on',
     {timeout: 120000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await PastTheAboutBox(page);
  const chooser = await page.$('#fichero');
  // The terminal's places and words for the same files.
  const rows = [
    ['jflap_doctype.jff', 2, 1, 'el fichero declara un tipo de documento (<!DOCTYPE>), ' +
     'que JFLAP no escribe; ni él ni sus entidades se leen'],
    ['jflap_control.jff', 5, 14,
     'el fichero lleva un carácter de control (U+001B), que un fichero de JFLAP no lleva'],
    ['jflap_latin1.jff', 5, 26,
     'el fichero no es texto UTF-8 (¿está en Latin-1?): guárdelo como UTF-8, ' +
     'como lo guarda JFLAP'],
    ['jflap_tabulador.jff', 6, 3,
     'la transición lee un carácter de control (un tabulador); se leen caracteres que se ven'],
  ];
  for (const [file, line, column, says] of rows) {
    await chooser.uploadFile(path.join(kFixtures, file));
    await WaitForLoadLine(page, `No se cargó el autómata. ${file}, línea ${line}, ` +
                          `columna ${column}: ${says}`);
  }
  const deep = '<structure>' + '<a>'.repeat(100000) + '</a>'.repeat(100000) + '</structure>';
  await DropBytes(page, 'hondo.jff', deep);
  await WaitForLoadLine(page, 'No se cargó el autómata. hondo.jff, línea 1, columna 309: ' +
                        'el fichero anida más de 100 elementos');
  // A million references to one entity: refused on its text, never parsed.
  const bomb = '<?xml version="1.0"?>\n<!DOCTYPE structure [<!ENTITY e "<state id=\'x\'/>">]>\n' +
               '<structure>' + '&e;'.repeat(1000000) + '</structure>\n';
  const started = Date.now();
  await DropBytes(page, 'bomba.jff', bomb);
  await WaitForLoadLine(page, 'No se cargó el autómata. bomba.jff, línea 2, columna 1: ' +
                        'el fichero declara un tipo de documento');
  assert.ok(Date.now() - started < 20000, `${Date.now() - started} ms`);
  // Past 4 MiB: refused before it is read.
  await DropBytes(page, 'enorme.jff', '<structure>' + ' '.repeat(4 << 20) + '</structure>');
  await WaitForLoadLine(page, 'No se cargó el autómata. enorme.jff: pasa de 4 MiB, ' +
                        'más de lo que ocupa un autómata');
  // The program has gone on with its own automaton, at its prompt.
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  assert.equal(await page.evaluate(() => window.zorvelan.end), null);
  await page.keyboard.type('12');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación?'),
      {timeout: 30000, polling: 20});
  assert.deepEqual(page.problems, []);
});

test('blanks before the declaration and a 2 MiB file are taken', {timeout: 120000},
     async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await PastTheAboutBox(page);
  const chooser = await page.$('#fichero');
  await chooser.uploadFile(path.join(kFixtures, 'jflap_blancos_antes.jff'));
  await WaitForLoadLine(page, 'Autómata: jflap_blancos_antes.jff. El programa empieza con él.');
  await PastTheAboutBox(page);
  const startBytes = await page.evaluate(() => HEAPU8.length);
  const large = LargeJflap(16000);
  assert.ok(large.length > 2 << 20 && large.length < 4 << 20, `${large.length}`);
  await DropBytes(page, 'grande.jff', Utf8(large));
  await WaitForLoadLine(page, 'Autómata: grande.jff. El programa empieza con él.');
  await PastTheAboutBox(page);
  // The file, its parsed form and its definition do not fit in the memory
  // the page starts with: the allocator has grown it.
  const grownBytes = await page.evaluate(() => HEAPU8.length);
  assert.ok(grownBytes > startBytes, `${startBytes} bytes, then ${grownBytes}`);
  assert.equal(await page.evaluate(() => window.zorvelan.end), null);
  assert.deepEqual(page.problems, []);
});
