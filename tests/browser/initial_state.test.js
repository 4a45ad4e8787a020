// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's automaton whose initial state is listed last, in both forms,
// chosen on the page and run on "a", the one line it accepts: a run that
// started in the first state listed would reject it.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();
const kFixtures = path.join(__dirname, '..', 'data', 'automata');

for (const file of ['tabla_inicial_al_final.txt', 'jflap_inicial_al_final.jff']) {
  test(`${file}: "a" accepted from the initial state`, {timeout: 60000}, async () => {
    const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
    await rig.WaitForText(page, 19, '║    OK     ║');
    const chooser = await page.$('#fichero');
    await chooser.uploadFile(path.join(kFixtures, file));
    await page.waitForFunction(
        (file) => document.getElementById('carga').textContent.startsWith(`Autómata: ${file}.`),
        {timeout: 10000, polling: 20}, file);
    // Started again on it: the About box first.
    await rig.WaitForText(page, 19, '║    OK     ║');
    await page.keyboard.press('Enter');
    await rig.WaitForText(page, 14, 'INTRODUCE');
    await page.keyboard.type('a');
    await page.keyboard.press('Enter');
    await page.waitForFunction(
        () => document.getElementById('pantalla').textContent.includes('Repetir la Operación?'),
        {timeout: 30000, polling: 20});
    const screen = (await rig.ScreenRows(page)).join('\n');
    assert.ok(screen.includes('LA LINEA ES ACEPTADA'), screen);
    assert.ok(!screen.includes('EL ERROR OCURRIO'), screen);
    await page.keyboard.type('n');
    await rig.WaitForEnd(page);
    assert.deepEqual(page.problems, []);
  });
}
