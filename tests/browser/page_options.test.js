// SPDX-License-Identifier: GPL-3.0-or-later
// The options in the page's address: ?pasos&rapido brings the step mode's
// introduction, then the step panel in rows 21 to 25 a tenth as late, and
// Space moves it on; ?silencio&rapido
// runs a line with no tone recorded; a name the page does not know keeps
// the program from starting, and the line under the screen names it.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// At the default pace the bar takes 15 seconds to fill before the first
// character is read; a tenth as long, the panel is up well within this.
const kFastPanelMs = 8000;

async function TypeALine(page, line, {stepMode = false} = {}) {
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  if (stepMode) {
    // The step mode's introduction comes first; Intro closes it.
    await rig.WaitForText(page, 1, ' El autómata, paso a paso ');
    // Said too, with its keys, not the prompt beneath it.
    const introduction = await rig.LiveSays(page, 'El autómata, paso a paso: ');
    assert.equal(introduction.moment, 'introduccion');
    assert.ok(introduction.text.endsWith('. Intro/Esc: empezar'), JSON.stringify(introduction.text));
    await page.keyboard.press('Enter');
  }
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type(line);
  await page.keyboard.press('Enter');
}

async function AnswerNoAndEnd(page) {
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación? [S/N] '),
      {timeout: 30000, polling: 20});
  await page.keyboard.type('n');
  return rig.WaitForEnd(page);
}

async function PanelRows(page) {
  return (await rig.ScreenRows(page)).slice(20);
}

test('?pasos&rapido: the step panel, moved on by Space', {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?pasos&rapido`);
  await TypeALine(page, '12', {stepMode: true});
  await rig.WaitForText(page, 22, ' Antes de leer el primer carácter,',
                        {column: 1, timeout: kFastPanelMs});
  let panel = await PanelRows(page);
  assert.match(panel[0], /^ Línea \[12 +\] n\.º 1, posición 1 /);
  assert.match(panel[4], /^ Espacio\/Intro: siguiente {2}Esc: el resto │ Cola {4}Salt/);
  // The panel waits for the student, however fast the rest goes.
  await new Promise((resolve) => setTimeout(resolve, 1000));
  panel = await PanelRows(page);
  assert.ok(panel[1].startsWith(' Antes de leer el primer carácter,'), panel.join('\n'));

  await page.keyboard.press('Space');
  await rig.WaitForText(page, 22, ' El carácter «1», clase Dígito ', {column: 1});
  panel = await PanelRows(page);
  assert.match(panel[0], /^ Línea \[12 +\] n\.º 1, posición 1 /);
  assert.ok(panel[2].startsWith(' Inicio ── Acumular ──► Dígitos '), panel.join('\n'));
  assert.ok(panel[3].startsWith(' Valor hasta aquí: 1, signo + '), panel.join('\n'));

  await page.keyboard.press('Space');
  await rig.WaitForText(page, 22, ' El carácter «2», clase Dígito ', {column: 1});
  assert.match((await PanelRows(page))[0], /^ Línea \[12 +\] n\.º 2, posición 2 /);
  await rig.WaitForText(page, 24, ' Valor hasta aquí: 12, signo + ', {column: 1});

  // Esc reads the rest without stopping; the line is accepted.
  await page.keyboard.press('Escape');
  const end = await AnswerNoAndEnd(page);
  assert.equal(end.exitCode, 0);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('?silencio&rapido: a line run without a tone', {timeout: 60000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?silencio&rapido`);
  await TypeALine(page, '12');
  const end = await AnswerNoAndEnd(page);
  assert.equal(end.exitCode, 0);
  const heard = await page.evaluate(() => ({
    tones: window.zorvelan.tones, bells: window.zorvelan.bells,
    prescribedMs: window.zorvelan.prescribedMs,
  }));
  assert.deepEqual(heard.tones, []);
  assert.equal(heard.bells, 0);
  // The waits were there all the same, with no tone to pace them.
  assert.ok(heard.prescribedMs > 1000, JSON.stringify(heard));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('a name the page does not know: no program, and the line says so', async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?pasos&rapida`);
  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 2);
  assert.equal(end.status,
               'La página no conoce la opción «rapida»; conoce afn, automata=NOMBRE, ejercicio=NOMBRE, pasos, practica, rapido, silencio y tabla=TEXTO.');
  const rows = await rig.ScreenRows(page);
  assert.ok(rows.every((row) => row === ' '.repeat(80)), rows.join('\n'));
  assert.deepEqual(page.problems, []);
  await page.close();
  // A NUL in the name does not cut the line short: shown as typed.
  const nul = await rig.OpenPage(held.chromium.browser, `${held.server.url}?pasos%00x`);
  const nulEnd = await rig.WaitForEnd(nul);
  assert.equal(nulEnd.status, 'La página no conoce la opción «pasos%00x»; conoce ' +
               'afn, automata=NOMBRE, ejercicio=NOMBRE, pasos, practica, rapido, silencio y tabla=TEXTO.');
  await nul.close();
});
