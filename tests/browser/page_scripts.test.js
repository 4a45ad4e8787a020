// SPDX-License-Identifier: GPL-3.0-or-later
// The page's own scripts where a change went unseen: text that an input
// method composes comes as one character, a phone keyboard's backspace that
// only the input event names, a click pressed and released between two of
// the program's looks, a dropped JFLAP file that starts with a byte order
// mark, an old JFLAP file with its states straight under <structure>, and
// the same file chosen twice.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();
const kScriptExamples = path.join(__dirname, '..', '..', 'examples');

async function ScriptsPastTheAbout(page) {
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE');
}

// The field's row as the screen shows it: the line typed so far.
async function FieldShows(page, text) {
  await page.waitForFunction((text) => {
    const row = document.querySelectorAll('#pantalla .fila')[13];
    return row && row.textContent.includes(`INTRODUCE UN ENTERO: ${text} `);
  }, {timeout: 10000, polling: 20}, text).catch(async () => {
    const rows = await rig.ScreenRows(page);
    throw new Error(`the field never showed "${text}":\n${rows[13]}`);
  });
}

function LoadLineStarts(page, start) {
  return page.waitForFunction((start) =>
      document.getElementById('carga').textContent.startsWith(start),
      {timeout: 10000, polling: 20}, start).catch(async () => {
    const line = await page.$eval('#carga', (element) => element.textContent);
    throw new Error(`the load line never began "${start}": "${line}"`);
  });
}

function DropText(page, name, text) {
  return page.evaluate((name, text) => {
    const files = new DataTransfer();
    files.items.add(new File([text], name));
    for (const type of ['dragover', 'drop']) {
      document.body.dispatchEvent(new DragEvent(type, {dataTransfer: files, bubbles: true,
                                                       cancelable: true}));
    }
  }, name, text);
}

test('composed text is one character; a backspace named only by its input event',
     {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await ScriptsPastTheAbout(page);
  await page.focus('#entrada');
  // A phone keyboard composing a word: «1», then «12», then the end of the
  // composition; the input events on the way give nothing, the end «12»
  // once.
  await page.$eval('#entrada', (field) => {
    field.dispatchEvent(new CompositionEvent('compositionstart', {data: ''}));
    for (const text of ['1', '12']) {
      field.value = text;
      field.dispatchEvent(new InputEvent('input', {isComposing: true, data: text,
                                                   inputType: 'insertCompositionText'}));
    }
    field.dispatchEvent(new CompositionEvent('compositionend', {data: '12'}));
  });
  await FieldShows(page, '12');
  // A dead key: ´ then a, composed, gives á once.
  await page.$eval('#entrada', (field) => {
    field.dispatchEvent(new CompositionEvent('compositionstart', {data: ''}));
    field.value = '´';
    field.dispatchEvent(new InputEvent('input', {isComposing: true, data: '´',
                                                 inputType: 'insertCompositionText'}));
    field.value = 'á';
    field.dispatchEvent(new InputEvent('input', {isComposing: true, data: 'á',
                                                 inputType: 'insertCompositionText'}));
    field.dispatchEvent(new CompositionEvent('compositionend', {data: 'á'}));
  });
  await FieldShows(page, '12á');
  // Then 3 and 4 through the field, and the phone's backspace.
  await page.$eval('#entrada', (field) => {
    for (const c of ['3', '4']) {
      field.value = c;
      field.dispatchEvent(new InputEvent('input', {data: c, inputType: 'insertText'}));
    }
  });
  await FieldShows(page, '12á34');
  await page.$eval('#entrada', (field) => {
    field.value = '';
    field.dispatchEvent(new InputEvent('input', {inputType: 'deleteContentBackward'}));
  });
  await FieldShows(page, '12á3');
  assert.deepEqual(page.problems, []);
});

test('a click pressed and released between two looks still clicks', {timeout: 30000},
     async () => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 19, '║    OK     ║', {column: 29});
  const ok = await rig.FindText(page, 'OK');
  const centre = await rig.CellCentre(page, ok.column, ok.row);
  // Both in one task of the page's: the program cannot look between them.
  await page.evaluate(({x, y}) => {
    const at = {clientX: x, clientY: y, bubbles: true};
    const target = document.elementFromPoint(x, y);
    target.dispatchEvent(new MouseEvent('mousedown', {...at, buttons: 1}));
    target.dispatchEvent(new MouseEvent('mouseup', {...at, buttons: 0}));
  }, centre);
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  assert.deepEqual(page.problems, []);
});

test('JFLAP files: a byte order mark first, the old form, the same file twice',
     {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await ScriptsPastTheAbout(page);
  const jflap = fs.readFileSync(path.join(kScriptExamples, 'identificadores.jff'), 'utf8');

  // As some editors save it.
  await DropText(page, 'con_bom.jff', '\uFEFF' + jflap);
  await LoadLineStarts(page, 'Autómata: con_bom.jff. El programa empieza con él.');
  await ScriptsPastTheAbout(page);

  // The older JFLAP files have no <automaton>: the states and transitions
  // stand straight in <structure>.
  const old = jflap.replace(/<\/?automaton>/g, '');
  assert.notEqual(old, jflap);
  await DropText(page, 'antiguo.jff', old);
  await LoadLineStarts(page, 'Autómata: antiguo.jff. El programa empieza con él.');
  await ScriptsPastTheAbout(page);
  await rig.WaitForText(page, 14, 'INTRODUCE UNA LINEA:');

  // Chosen twice through the chooser: the second time starts it again too.
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-page-'));
  const chosen = path.join(folder, 'elegido.txt');
  fs.copyFileSync(path.join(kScriptExamples, 'binarios_multiplos_de_3.txt'), chosen);
  const chooser = await page.$('#fichero');
  for (let time = 1; time <= 2; ++time) {
    await page.$eval('#carga', (line) => { line.textContent = ''; });
    await chooser.uploadFile(chosen);
    await LoadLineStarts(page, 'Autómata: elegido.txt. El programa empieza con él.');
    // Started again: the About box first.
    await ScriptsPastTheAbout(page);
  }
  fs.rmSync(folder, {recursive: true});
  assert.equal(await page.evaluate(() => window.zorvelan.end), null);
  assert.deepEqual(page.problems, []);
});
