// SPDX-License-Identifier: GPL-3.0-or-later
// The page on a phone, held upright and turned: a tap brings up the text
// input, text comes through the input's own events (an on-screen keyboard,
// a dead key's composition), every touch key gives the PC key it names, and
// a whole line runs to its result and the repeat question, answered with
// the touch key N. Everything the page adds stays outside the 80 x 25 grid.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

const kPrompt = 'INTRODUCE UN ENTERO: ';
const kFieldColumn = 39;

// The touch keys and the key presses they must give, as the PC's keys do.
const kTouchKeys = [
  {label: 'Intro', key: 'Enter', code: 'Enter'},
  {label: 'Esc', key: 'Escape', code: 'Escape'},
  {label: 'F1 (ayuda)', key: 'F1', code: 'F1'},
  {label: 'Ins', key: 'Insert', code: 'Insert'},
  {label: 'Flecha izquierda', key: 'ArrowLeft', code: 'ArrowLeft'},
  {label: 'Flecha derecha', key: 'ArrowRight', code: 'ArrowRight'},
  {label: 'Flecha arriba', key: 'ArrowUp', code: 'ArrowUp'},
  {label: 'Flecha abajo', key: 'ArrowDown', code: 'ArrowDown'},
  {label: 'Inicio', key: 'Home', code: 'Home'},
  {label: 'Fin', key: 'End', code: 'End'},
  {label: 'Supr', key: 'Delete', code: 'Delete'},
  {label: 'RePág', key: 'PageUp', code: 'PageUp'},
  {label: 'AvPág', key: 'PageDown', code: 'PageDown'},
  {label: 'S', key: 's', code: 'KeyS'},
  {label: 'N', key: 'n', code: 'KeyN'},
];

const kPhones = [
  {name: 'upright', width: 390, height: 844, upright: true},
  {name: 'turned', width: 844, height: 390, upright: false},
];

function Box(page, selector) {
  return page.$eval(selector, (element) => {
    const {left, top, right, bottom, width, height} = element.getBoundingClientRect();
    return {left, top, right, bottom, width, height};
  });
}

// Taps the touch key named `label` and returns the key press it gave.
async function TapKey(page, label) {
  const button = await page.evaluateHandle((label) =>
      [...document.querySelectorAll('#teclas button')]
          .find((b) => (b.getAttribute('aria-label') || b.textContent) === label), label);
  const before = await page.evaluate(() => window.pressed.length);
  await button.tap();
  await page.waitForFunction((n) => window.pressed.length > n, {timeout: 5000}, before);
  return page.evaluate(() => window.pressed[window.pressed.length - 1]);
}

async function FieldShows(page, text) {
  await page.waitForFunction(
      (prompt, text) => document.querySelectorAll('#pantalla .fila')[13]
                            .textContent.includes(prompt + text),
      {timeout: 5000, polling: 10}, kPrompt, text)
      .catch(() => {});
  const row = (await rig.ScreenRows(page))[13];
  assert.equal(row.substr(row.indexOf(kPrompt) + kPrompt.length, 10), text);
}

async function CursorColumn(page) {
  return page.$eval('#cursor', (cursor) => {
    const screen = document.getElementById('pantalla').getBoundingClientRect();
    const box = cursor.getBoundingClientRect();
    return Math.round((box.left - screen.left) / (screen.width / 80)) + 1;
  });
}

async function CursorAt(page, column) {
  await page.waitForFunction((column) => {
    const screen = document.getElementById('pantalla').getBoundingClientRect();
    const box = document.getElementById('cursor').getBoundingClientRect();
    return Math.round((box.left - screen.left) / (screen.width / 80)) + 1 === column;
  }, {timeout: 5000}, column).catch(() => {});
  assert.equal(await CursorColumn(page), column);
}

function ScreenHas(page, text, timeout = 15000) {
  return page.waitForFunction(
      (text) => document.getElementById('pantalla').textContent.includes(text),
      {timeout, polling: 20}, text);
}

for (const phone of kPhones) {
  test(`a phone held ${phone.name}: tap, type, every key, a line`, {timeout: 90000}, async () => {
    const page = await held.chromium.browser.newPage();
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(`error: ${error.message}`));
    await page.setViewport({width: phone.width, height: phone.height, deviceScaleFactor: 2,
                            isMobile: true, hasTouch: true});
    await page.evaluateOnNewDocument(() => {
      window.pressed = [];
      document.addEventListener('keydown', (event) => {
        window.pressed.push({key: event.key, code: event.code});
      }, true);
    });
    await page.goto(`${held.server.url}?rapido`);
    await rig.WaitForText(page, 19, 'OK');

    // The extras lie outside the grid, the grid fills the width upright,
    // and upright the page suggests turning the phone.
    const screen = await Box(page, '#pantalla');
    const keys = await Box(page, '#teclas');
    assert.ok(keys.height > 0, 'the touch keys are shown');
    assert.ok(keys.top >= screen.bottom - 0.5, `keys below the grid: ${JSON.stringify({screen, keys})}`);
    assert.ok(keys.bottom <= phone.height + 0.5, `keys on the page: ${JSON.stringify(keys)}`);
    if (phone.upright) assert.ok(screen.width > phone.width - 2, JSON.stringify(screen));
    assert.equal(await page.$eval('#girar', (note) => !note.hidden), phone.upright);

    // Intro closes the About box; a tap on the screen focuses the input.
    assert.deepEqual(await TapKey(page, 'Intro'), {key: 'Enter', code: 'Enter'});
    await rig.WaitForText(page, 14, kPrompt);
    await page.evaluate(() => document.activeElement.blur());
    const centre = await rig.CellCentre(page, 40, 14);
    await page.touchscreen.tap(centre.x, centre.y);
    const input = await page.evaluate(() => ({
      focused: document.activeElement.id,
      inputmode: document.activeElement.getAttribute('inputmode'),
    }));
    assert.deepEqual(input, {focused: 'entrada', inputmode: 'text'});

    // Text through the input's events, with no key press: an on-screen
    // keyboard's, then a dead key's accent composed with a letter.
    const session = await page.createCDPSession();
    await session.send('Input.insertText', {text: '12'});
    await FieldShows(page, '12        ');
    await session.send('Input.imeSetComposition', {text: '´', selectionStart: 1, selectionEnd: 1});
    await session.send('Input.insertText', {text: 'á'});
    await FieldShows(page, '12á       ');
    if (phone.upright) await page.screenshot({path: path.join(rig.kDocs, 'web-phone.png')});
    await session.detach();
    assert.equal(await page.$eval('#entrada', (field) => field.value), '', 'the input stays empty');

    // Every touch key gives its key press; those the field answers show it.
    const gave = {};
    for (const touch of kTouchKeys) {
      if (touch.key === 's' || touch.key === 'n') continue;  // only at the question
      if (['Enter', 'Escape', 'F1', 'PageUp', 'PageDown', 'Insert'].includes(touch.key)) continue;
      gave[touch.label] = await TapKey(page, touch.label);
      if (touch.key === 'Home') await CursorAt(page, kFieldColumn);
      if (touch.key === 'End') await CursorAt(page, kFieldColumn + 3);
    }
    await TapKey(page, 'Inicio');
    await TapKey(page, 'Supr');
    await FieldShows(page, '2á        ');
    await TapKey(page, 'Flecha derecha');
    await CursorAt(page, kFieldColumn + 1);
    await TapKey(page, 'Flecha izquierda');
    await CursorAt(page, kFieldColumn);
    gave['Ins'] = await TapKey(page, 'Ins');
    await page.waitForFunction(() => document.getElementById('cursor').className === 'bloque',
                               {timeout: 5000});
    await TapKey(page, 'Ins');
    await page.waitForFunction(() => document.getElementById('cursor').className === 'subrayado',
                               {timeout: 5000});
    gave['F1 (ayuda)'] = await TapKey(page, 'F1 (ayuda)');
    await ScreenHas(page, 'EL MODELO DEL AUTOMATA');
    gave['AvPág'] = await TapKey(page, 'AvPág');
    await ScreenHas(page, 'PARTES DE COMPILADORES');
    gave['RePág'] = await TapKey(page, 'RePág');
    await ScreenHas(page, 'EL MODELO DEL AUTOMATA');
    gave['Esc'] = await TapKey(page, 'Esc');
    await rig.WaitForText(page, 14, kPrompt);
    await FieldShows(page, '          ');

    // A whole line to its result, and N at the question.
    assert.equal(await page.$eval('#teclas .sn', (key) => key.offsetWidth), 0,
                 'S and N only at the question');
    const session2 = await page.createCDPSession();
    await session2.send('Input.insertText', {text: '-7'});
    await session2.detach();
    await FieldShows(page, '-7        ');
    gave['Intro'] = await TapKey(page, 'Intro');
    await ScreenHas(page, 'EL VALOR ES: -7', 30000);
    await ScreenHas(page, 'Repetir la Operación? [S/N] ');
    await page.waitForFunction(() => document.querySelector('#teclas .sn').offsetWidth > 0,
                               {timeout: 5000});
    gave['N'] = await TapKey(page, 'N');
    const end = await rig.WaitForEnd(page);
    assert.equal(end.exitCode, 0);
    for (const touch of kTouchKeys) {
      if (touch.label === 'S') continue;  // answered N; S gives the same way
      assert.deepEqual(gave[touch.label], {key: touch.key, code: touch.code}, touch.label);
    }
    const keyS = await page.$eval('#teclas button.sn', (b) => ({key: b.dataset.key, code: b.dataset.code}));
    assert.deepEqual(keyS, {key: 's', code: 'KeyS'});
    assert.deepEqual(page.problems, []);
    await page.close();
  });
}

// A phone's keyboard sends its Backspace as key 229 with an editing
// command, and the input is kept empty, so that only beforeinput tells it.
// The touch keys give what such a keyboard lacks: Retroceso and the word
// moves, Ctrl-← and Ctrl-→.
test('a phone keyboard\'s Backspace, and the touch keys for deleting and word moves',
     {timeout: 60000}, async () => {
  const page = await held.chromium.browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`error: ${error.message}`));
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2,
                          isMobile: true, hasTouch: true});
  await page.evaluateOnNewDocument(() => {
    window.pressed = [];
    document.addEventListener('keydown', (event) => {
      window.pressed.push({key: event.key, code: event.code, ctrl: event.ctrlKey});
    }, true);
  });
  await page.goto(`${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await TapKey(page, 'Intro');
  await rig.WaitForText(page, 14, kPrompt);
  const session = await page.createCDPSession();
  await session.send('Input.insertText', {text: '12 34'});
  await FieldShows(page, '12 34     ');
  await session.detach();
  await page.$eval('#entrada', (field) => field.dispatchEvent(new InputEvent('beforeinput', {
    inputType: 'deleteContentBackward', bubbles: true, cancelable: true,
  })));
  await FieldShows(page, '12 3      ');
  const wordLeft = 'Control y flecha izquierda: palabra anterior';
  assert.deepEqual(await TapKey(page, wordLeft), {key: 'ArrowLeft', code: 'ArrowLeft', ctrl: true});
  await CursorAt(page, kFieldColumn + 3);
  await TapKey(page, wordLeft);
  await CursorAt(page, kFieldColumn);
  assert.deepEqual(await TapKey(page, 'Control y flecha derecha: palabra siguiente'),
                   {key: 'ArrowRight', code: 'ArrowRight', ctrl: true});
  await CursorAt(page, kFieldColumn + 3);
  assert.deepEqual(await TapKey(page, 'Retroceso'),
                   {key: 'Backspace', code: 'Backspace', ctrl: false});
  await FieldShows(page, '123       ');
  assert.deepEqual(page.problems, []);
  await page.close();
});

// A phone turned with its keyboard up leaves the page a strip of it; a
// pinch zoom is the student's. The screen stays readable (the page scrolls
// instead), the touch keys stand within the strip, and a zoom is kept.
test('a phone turned with its keyboard up, and a pinch zoom', {timeout: 60000}, async () => {
  const page = await held.chromium.browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`error: ${error.message}`));
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2,
                          isMobile: true, hasTouch: true});
  await page.evaluateOnNewDocument(() => {
    window.pressed = [];
    document.addEventListener('keydown', (event) => {
      window.pressed.push({key: event.key, code: event.code});
    }, true);
  });
  await page.goto(`${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, 'OK');
  const font = () => page.$eval('#pantalla', (screen) => parseFloat(screen.style.fontSize));
  const full = await font();

  // The keyboard up: what is seen of the page is a strip 170 pixels high.
  await page.setViewport({width: 844, height: 170, deviceScaleFactor: 2,
                          isMobile: true, hasTouch: true});
  await page.waitForFunction(() => window.innerHeight === 170);
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const strip = await page.evaluate(() => {
    const row = document.querySelector('#pantalla .fila').getBoundingClientRect();
    const keys = document.getElementById('teclas').getBoundingClientRect();
    return {rowHeight: row.height, keysTop: keys.top, keysBottom: keys.bottom};
  });
  assert.ok(strip.rowHeight >= 9, `rows of ${strip.rowHeight} px`);
  assert.ok(strip.keysTop >= 0 && strip.keysBottom <= 170.5, JSON.stringify(strip));
  const tapped = await TapKey(page, 'Intro');
  assert.deepEqual(tapped, {key: 'Enter', code: 'Enter'});
  await rig.WaitForText(page, 14, kPrompt);

  // The keyboard down again, then a pinch zoom: the screen keeps its size.
  await page.setViewport({width: 844, height: 390, deviceScaleFactor: 2,
                          isMobile: true, hasTouch: true});
  await page.waitForFunction((full) => parseFloat(
      document.getElementById('pantalla').style.fontSize) === full, {timeout: 5000}, full);
  const session = await page.createCDPSession();
  await session.send('Emulation.setPageScaleFactor', {pageScaleFactor: 2});
  await page.waitForFunction(() => window.visualViewport.scale > 1.5, {timeout: 5000});
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await font(), full, 'the zoom is kept');
  await session.send('Emulation.setPageScaleFactor', {pageScaleFactor: 1});
  await session.detach();
  assert.deepEqual(page.problems, []);
  await page.close();
});
