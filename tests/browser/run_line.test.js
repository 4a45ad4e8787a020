// SPDX-License-Identifier: GPL-3.0-or-later
// One whole line through the automaton, " 3 2", as a student would run it:
// the run screen (its picture goes into docs/), the error box, the result
// window with the position, the repeat prompt and the way out; and the
// speaker's tones as the page recorded them. About 45 seconds.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

const kSweepLow = 440;
const kSweepHigh = 3520;
const kOkHertz = 450;

function ScreenHas(page, text, timeout) {
  return page.waitForFunction(
      (text) => document.getElementById('pantalla').textContent.includes(text),
      {timeout, polling: 20}, text);
}

test('" 3 2" through the automaton', {timeout: 180000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type(' 3 2');
  await page.keyboard.press('Enter');

  await ScreenHas(page, 'UN MOMENTO: ', 30000);
  await page.screenshot({path: path.join(rig.kDocs, 'web-run.png')});

  // The box for error 106 stays until OK.
  await ScreenHas(page, 'Formato Numérico Inválido', 60000);
  await ScreenHas(page, '║    OK     ║', 10000);
  await page.keyboard.press('Enter');

  await ScreenHas(page, ' RESULTADOS ', 60000);
  await ScreenHas(page, 'Repetir la Operación? [S/N] ', 10000);
  const result = (await rig.ScreenRows(page)).join('\n');
  assert.ok(result.includes('EL ERROR OCURRIO EN LA POSICION: 2 ->  3 2'), result);
  await page.keyboard.type('n');

  const end = await rig.WaitForEnd(page);
  assert.equal(end.exitCode, 0);
  assert.match(end.status, /código de salida 0 · Tiempo Transcurrido: 00:00:\d\d\.\d\d/);

  // The tones: the About box's OK, one tone a character read, the alarm's
  // sweeps with the box, and its OK. Their lengths follow the waits'
  // deadlines, which the benchmark measures.
  const tones = await page.evaluate(() => window.zorvelan.tones);
  const heard = JSON.stringify(tones.filter((tone) => tone.hertz <= kSweepLow));
  assert.ok(tones.every((tone) => tone.ms !== null), 'every tone ended');
  const oks = tones.filter((tone) => tone.hertz === kOkHertz);
  assert.ok(oks.length >= 2, `the OK tones: ${heard}`);
  const firstSweep = tones.findIndex((tone) => tone.hertz === kSweepLow);
  assert.ok(firstSweep > 0, 'an alarm sweep');
  const steps = tones.slice(1, firstSweep);
  assert.ok(steps.length >= 3, `a tone a character: ${JSON.stringify(steps)}`);
  for (const step of steps) {
    assert.ok(step.hertz > 18 && step.hertz < 1000 && step.ms > 0, JSON.stringify(step));
  }
  const sweep = tones.slice(firstSweep, firstSweep + kSweepHigh - kSweepLow + 1);
  assert.deepEqual(sweep.map((tone) => tone.hertz),
                   Array.from({length: kSweepHigh - kSweepLow + 1}, (_, i) => kSweepLow + i));
  assert.deepEqual(page.problems, []);
});
