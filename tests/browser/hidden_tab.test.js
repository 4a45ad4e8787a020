// SPDX-License-Identifier: GPL-3.0-or-later
// A silent run while the student looks at another tab: the browser holds a
// hidden tab's timers to one a second, but the run of a line ends when its
// waits say, within 1 %, as it does in front.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

const kMostDrift = 0.01;
// A machine busy with other tests delays a wake-up now and then by a few
// milliseconds; a throttled hidden tab would be seconds late.
const kLoadSlackMs = 150;

test('?silencio&rapido: a run in a hidden tab keeps its time', {timeout: 120000}, async (t) => {
  const page = await rig.OpenPage(held.chromium.browser,
                                  `${held.server.url}?silencio&rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type(' -12');
  // From the Enter to the program's end, against the waits it asked for
  // meanwhile; "n" is typed ahead for the repeat prompt.
  await page.evaluate(() => {
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && window.runStart === undefined) {
        window.runStart = {at: event.timeStamp, prescribed: window.zorvelan.prescribedMs};
      }
    }, true);
  });
  await page.keyboard.press('Enter');
  await page.keyboard.type('n');

  const front = await held.chromium.browser.newPage();
  await front.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  const started = Date.now();
  await page.waitForFunction(() => window.zorvelan.end, {timeout: 20000, polling: 100})
      .catch(() => {});
  const run = await page.evaluate(() => ({
    ended: window.zorvelan.end !== null,
    visibility: document.visibilityState,
    wallMs: (window.zorvelan.endedAt ?? performance.now()) - window.runStart.at,
    prescribedMs: window.zorvelan.prescribedMs - window.runStart.prescribed,
  }));
  await front.close();
  t.diagnostic(`hidden: ${run.wallMs.toFixed(1)} ms over ${run.prescribedMs.toFixed(1)} ms prescribed`);
  assert.ok(run.ended, `not ended after ${Date.now() - started} ms hidden: ${JSON.stringify(run)}`);
  assert.equal(run.visibility, 'hidden');
  assert.ok(run.prescribedMs > 4000, JSON.stringify(run));
  assert.ok(Math.abs(run.wallMs - run.prescribedMs) < kMostDrift * run.prescribedMs + kLoadSlackMs,
            JSON.stringify(run));
  assert.deepEqual(page.problems, []);
});
