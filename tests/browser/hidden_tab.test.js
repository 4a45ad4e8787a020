// SPDX-License-Identifier: GPL-3.0-or-later
// A silent run while the student looks at another tab: the browser holds a
// hidden tab's timers to one a second, but the run of a line ends when its
// waits say, as it does in front. The hidden run is timed against a run of
// the same line in the tab in front, started at the same moment in the same
// browser: a machine busy with a compile delays both alike, so only the
// ratio of the two is judged, never the clock alone.
'use strict';

const assert = require('node:assert/strict');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// The hidden run's wall time over the one in front's, each over the waits
// its program asked for. Side by side on a loaded machine the two differ by
// a few percent; a hidden run on the tab's own throttled timers takes
// several times as long (each of its waits rounded up to a whole second).
const kMostRatio = 1.05;

// Opens the page and brings it to the typed line " -12", Intro not yet
// pressed; the Intro's moment and the waits prescribed so far are noted.
async function AtTypedLine(url) {
  const page = await rig.OpenPage(held.chromium.browser, url);
  await rig.WaitForText(page, 19, 'OK');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type(' -12');
  await page.evaluate(() => {
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && window.runStart === undefined) {
        window.runStart = {at: event.timeStamp, prescribed: window.zorvelan.prescribedMs};
      }
    }, true);
  });
  return page;
}

// Chromium holds a hidden tab's timers only some seconds after it was hidden:
// waits until three chained timers of a millisecond take most of a second
// there, so that a run on those timers would be seen late.
const kHeldMs = 500;
async function UntilTimersHeld(page) {
  for (let tries = 0; tries < 40; ++tries) {
    const ms = await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      const chain = (left) => (left ? setTimeout(chain, 1, left - 1)
                                    : resolve(performance.now() - start));
      chain(3);
    }));
    if (ms > kHeldMs) return ms;
    await new Promise((resolve) => setTimeout(resolve, 1000));
  }
  assert.fail('the hidden tab\'s timers were never held');
}

// From the Intro to the program's end ("n" is typed ahead for the repeat
// prompt), against the waits it asked for meanwhile.
async function TimedRun(page) {
  await page.waitForFunction(() => window.zorvelan.end, {timeout: 30000, polling: 100})
      .catch(() => {});
  return page.evaluate(() => {
    const wallMs = (window.zorvelan.endedAt ?? performance.now()) - window.runStart.at;
    const prescribedMs = window.zorvelan.prescribedMs - window.runStart.prescribed;
    return {
      ended: window.zorvelan.end !== null,
      visibility: document.visibilityState,
      wallMs, prescribedMs, stretch: wallMs / prescribedMs,
    };
  });
}

test('?silencio&rapido: a run in a hidden tab keeps the pace of one in front',
     {timeout: 120000}, async (t) => {
  const url = `${held.server.url}?silencio&rapido`;
  const hidden = await AtTypedLine(url);
  const front = await AtTypedLine(url);
  await front.bringToFront();
  assert.equal(await hidden.evaluate(() => document.visibilityState), 'hidden');
  assert.equal(await front.evaluate(() => document.visibilityState), 'visible');
  const heldMs = await UntilTimersHeld(hidden);
  for (const page of [hidden, front]) {
    await page.keyboard.press('Enter');
    await page.keyboard.type('n');
  }
  const [hiddenRun, frontRun] = await Promise.all([TimedRun(hidden), TimedRun(front)]);
  const ratio = hiddenRun.stretch / frontRun.stretch;
  t.diagnostic(`hidden: ${hiddenRun.wallMs.toFixed(1)} ms over ` +
               `${hiddenRun.prescribedMs.toFixed(1)} ms prescribed; in front: ` +
               `${frontRun.wallMs.toFixed(1)} ms over ${frontRun.prescribedMs.toFixed(1)} ms; ` +
               `ratio ${ratio.toFixed(4)} (at most ${kMostRatio}); ` +
               `the tab's own three timers of 1 ms took ${heldMs.toFixed(0)} ms`);
  const both = JSON.stringify({hiddenRun, frontRun});
  assert.ok(hiddenRun.ended && frontRun.ended, both);
  assert.equal(hiddenRun.visibility, 'hidden', both);
  assert.ok(hiddenRun.prescribedMs > 4000, both);
  assert.ok(Math.abs(hiddenRun.prescribedMs - frontRun.prescribedMs) < 1, both);
  assert.ok(ratio < kMostRatio, both);
  assert.deepEqual(hidden.problems, []);
  assert.deepEqual(front.problems, []);
});
