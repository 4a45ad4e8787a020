// SPDX-License-Identifier: GPL-3.0-or-later
// The page quiet while it waits, and its sound without clicks: at the input
// field the cursor blinks at the PC's rate with a few style recalculations a
// second, not one a frame; and an alarm sweep is one oscillator whose
// frequency steps, not a new oscillator for each of its 3081 steps.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

const kWatchMs = 3000;
const kMostRecalcsPerSecond = 8;
const kBlinkToggleMs = 265;
const kSweepSteps = 3520 - 440 + 1;

test('at the field: the cursor blinks, with a few recalculations a second', async (t) => {
  const page = await rig.OpenPage(held.chromium.browser, held.server.url);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  // The main window's last strokes settle first.
  await new Promise((resolve) => setTimeout(resolve, 500));
  await page.evaluate(() => {
    window.blinks = 0;
    new MutationObserver(() => ++window.blinks)
        .observe(document.getElementById('cursor'), {attributes: true});
  });
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const recalcs = async () => (await session.send('Performance.getMetrics'))
      .metrics.find((metric) => metric.name === 'RecalcStyleCount').value;
  const before = await recalcs();
  const started = Date.now();
  await new Promise((resolve) => setTimeout(resolve, kWatchMs));
  const perSecond = (await recalcs() - before) / ((Date.now() - started) / 1000);
  await session.detach();
  const blinks = await page.evaluate(() => window.blinks);
  t.diagnostic(`at the field: ${perSecond.toFixed(1)} style recalculations a second, ` +
               `${blinks} cursor changes in ${kWatchMs} ms`);
  assert.ok(perSecond <= kMostRecalcsPerSecond, `${perSecond.toFixed(1)} recalculations a second`);
  // The cursor goes on and off about every 265 ms.
  const expected = kWatchMs / kBlinkToggleMs;
  assert.ok(blinks >= expected * 0.7 && blinks <= expected * 1.3, `${blinks} changes`);
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('an alarm: one oscillator a sweep, its frequency scheduled step by step',
     {timeout: 90000}, async () => {
  const page = await held.chromium.browser.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`error: ${error.message}`));
  await page.evaluateOnNewDocument(() => {
    window.audioCalls = {oscillators: 0, steps: 0};
    const create = BaseAudioContext.prototype.createOscillator;
    BaseAudioContext.prototype.createOscillator = function() {
      ++window.audioCalls.oscillators;
      const oscillator = create.call(this);
      const schedule = oscillator.frequency.setValueAtTime.bind(oscillator.frequency);
      oscillator.frequency.setValueAtTime = (value, time) => {
        ++window.audioCalls.steps;
        return schedule(value, time);
      };
      return oscillator;
    };
  });
  await page.setViewport({width: 1280, height: 800});
  await page.goto(`${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type('1x');
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('║    OK     ║') &&
            document.getElementById('pantalla').textContent.includes('MENSAJE DE ERROR'),
      {timeout: 60000, polling: 20});
  const calls = await page.evaluate(() => window.audioCalls);
  const tones = await page.evaluate(() => window.zorvelan.tones.length);
  // One oscillator for each tone but the sweeps' steps: the About box's OK,
  // a tone a character read, and one a sweep.
  assert.ok(calls.oscillators < 12, `${calls.oscillators} oscillators for ${tones} tones`);
  assert.ok(calls.steps >= 3 * (kSweepSteps - 1), JSON.stringify(calls));
  await page.keyboard.press('Enter');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación?'),
      {timeout: 60000, polling: 20});
  await page.keyboard.type('n');
  await rig.WaitForEnd(page);
  assert.deepEqual(page.problems, []);
  await page.close();
});
