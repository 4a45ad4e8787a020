// SPDX-License-Identifier: GPL-3.0-or-later
// The page measured as ratios, in one run, each printed with its aim: the
// whole page's size gzipped, without the graph's library (fetched only when
// the graph is first shown), and the library's apart; the time from the
// address to the About box, and to the program running and taking keys,
// against a static page of the same cells, both served compressed, on this machine and on a modelled phone (a processor
// four times slower, a slow mobile network); the time from a key press to the changed cell
// in the page; the run of " -12" over the waits it prescribes; the tab's
// processor time while the program waits at the About box and at the input
// field, where the cursor blinks, with the style recalculations a second
// there. Usage:
//   node bench/browser/page_ratios.js [page folder]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const rig = require('../../tests/browser/page_rig.js');

const kPageFolder = path.resolve(process.argv[2] || rig.kPageFolder);
const kSizeAimKb = 100;
const kStartAimRatio = 2;
// A phone as the browser's developer tools model one: a processor four
// times slower, and a network of 1.6 Mbit/s down with 150 ms of latency.
const kPhone = {cpuSlowdown: 4, latencyMs: 150, downBytesPerSecond: 1.6e6 / 8,
                upBytesPerSecond: 750e3 / 8};
const kStartRuns = 5;
const kFrameMs = 16;
const kPacingAimPercent = 0.5;
const kIdleAimPercent = 1;
const kIdleSeconds = 10;
const kKeyPresses = 20;
const kRecalcAimPerSecond = 5;

function GzippedKb(files) {
  return files.reduce((sum, file) => sum + zlib.gzipSync(
      fs.readFileSync(path.join(kPageFolder, file)), {level: 9}).length, 0) / 1024;
}

function Median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function Report(what, figure, aim, ratio) {
  console.log(`${what}: ${figure} (aim: ${aim}; ratio ${ratio.toFixed(3)})`);
}

async function OpenAtAboutBox(chromium, server) {
  const page = await rig.OpenPage(chromium.browser, server.url);
  await rig.WaitForText(page, 19, '║    OK     ║');
  return page;
}

async function MainScreen(page) {
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
}

// Main-thread task time over wall time, from the browser's own metrics.
async function IdleShare(page) {
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const taskSeconds = async () => (await session.send('Performance.getMetrics'))
      .metrics.find((metric) => metric.name === 'TaskDuration').value;
  const recalcs = async () => (await session.send('Performance.getMetrics'))
      .metrics.find((metric) => metric.name === 'RecalcStyleCount').value;
  const before = await taskSeconds();
  const recalcsBefore = await recalcs();
  const started = Date.now();
  await new Promise((resolve) => setTimeout(resolve, kIdleSeconds * 1000));
  const busy = await taskSeconds() - before;
  const recalculations = await recalcs() - recalcsBefore;
  const wall = (Date.now() - started) / 1000;
  await session.detach();
  return {busy, wall, recalculations};
}

// From each key press (the event's own time stamp) to the mutation of the
// screen's rows that shows it, in the page's clock.
async function KeyToCellMs(page) {
  await page.evaluate(() => {
    window.benchKeyAt = null;
    window.benchLatencies = [];
    document.addEventListener('keydown', (event) => {
      window.benchKeyAt = event.timeStamp;
    }, true);
    new MutationObserver(() => {
      if (window.benchKeyAt !== null) {
        window.benchLatencies.push(performance.now() - window.benchKeyAt);
        window.benchKeyAt = null;
      }
    }).observe(document.getElementById('pantalla'), {childList: true, subtree: true});
  });
  for (let i = 0; i < kKeyPresses; ++i) {
    const before = await page.evaluate(() => window.benchLatencies.length);
    await page.keyboard.press(i % 2 === 0 ? '7' : 'Backspace');
    await page.waitForFunction((n) => window.benchLatencies.length > n, {}, before);
  }
  return page.evaluate(() => window.benchLatencies);
}

// The session after the main screen: " -12", Enter, and "n" typed ahead
// for the repeat prompt; its wall time from the Enter to the end over the
// waits the program asked for meanwhile.
async function RunOverPrescribed(page) {
  await page.keyboard.type(' -12');
  await page.evaluate(() => {
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Enter' && window.benchEnterAt === undefined) {
        window.benchEnterAt = event.timeStamp;
        window.benchPrescribedBefore = window.zorvelan.prescribedMs;
      }
    }, true);
    const end = window.zorvelan.ended;
    window.zorvelan.ended = function(...args) {
      window.benchEndAt = performance.now();
      window.benchPrescribed = window.zorvelan.prescribedMs - window.benchPrescribedBefore;
      return end.apply(this, args);
    };
  });
  await page.keyboard.press('Enter');
  await page.keyboard.type('n');
  await rig.WaitForEnd(page, 120000);
  return page.evaluate(() => ({
    wallMs: window.benchEndAt - window.benchEnterAt,
    prescribedMs: window.benchPrescribed,
  }));
}

// Notes the moment (performance.now(), from the navigation's start) the
// About box's OK button is in the document, whoever puts it there: the
// parser (for the static page, and for the page, whose HTML holds the
// program's first frame), or the program. And the moment the program
// runs and takes keys: its first narration, said when it first waits for
// a key, over the rows it has just painted. The static page has no
// program: it takes keys, such as they are, once its About box is there.
const kWatchForAbout = `(() => {
  const seen = () => {
    if (window.benchAboutAt === undefined && document.body &&
        document.body.textContent.includes('║    OK     ║')) {
      window.benchAboutAt = performance.now();
    }
    if (window.benchProgramAt === undefined && window.zorvelan &&
        window.zorvelan.said.some((said) => said.moment === 'acerca')) {
      window.benchProgramAt = performance.now();
    }
  };
  new MutationObserver(seen).observe(document, {childList: true, subtree: true,
                                                characterData: true});
})();`;

async function MsToAboutBox(chromium, url, phone) {
  const page = await chromium.browser.newPage();
  await page.setViewport({width: 1280, height: 800});
  await page.setCacheEnabled(false);
  const session = await page.createCDPSession();
  if (phone) {
    await session.send('Emulation.setCPUThrottlingRate', {rate: kPhone.cpuSlowdown});
    await session.send('Network.enable');
    await session.send('Network.emulateNetworkConditions', {
      offline: false, latency: kPhone.latencyMs,
      downloadThroughput: kPhone.downBytesPerSecond,
      uploadThroughput: kPhone.upBytesPerSecond,
    });
  }
  await page.evaluateOnNewDocument(kWatchForAbout);
  await page.goto(url);
  await page.waitForFunction(() => window.benchAboutAt !== undefined &&
                                   (!window.zorvelan || window.benchProgramAt !== undefined),
                             {timeout: 60000, polling: 10});
  const at = await page.evaluate(() => ({
    ms: window.benchAboutAt,
    programMs: window.zorvelan ? window.benchProgramAt : window.benchAboutAt,
    prescribedMs: window.zorvelan ? window.zorvelan.prescribedMs : 0,
  }));
  await page.close();
  return at;
}

// The page's About box as a static page: the cells as the page painted
// them, its style, and nothing else.
async function StaticAboutPage(chromium, server) {
  const page = await OpenAtAboutBox(chromium, server);
  const html = await page.evaluate(() => {
    const style = document.querySelector('style').outerHTML;
    const screen = document.getElementById('pantalla');
    return `<!doctype html><html lang="es"><head><meta charset="utf-8">${style}</head>` +
           `<body><div id="pantalla" style="${screen.getAttribute('style')}">` +
           `${screen.innerHTML}</div></body></html>`;
  });
  await page.close();
  fs.writeFileSync(path.join(kPageFolder, 'acerca-estatica.html'), html);
  return server.url.replace('zorvelan.html', 'acerca-estatica.html');
}

async function StartRatios(chromium, server) {
  const staticUrl = await StaticAboutPage(chromium, server);
  try {
    for (const phone of [false, true]) {
      const pageTimes = [];
      const staticTimes = [];
      const programTimes = [];
      const staticProgramTimes = [];
      let prescribed = 0;
      for (let run = 0; run < kStartRuns; ++run) {
        const at = await MsToAboutBox(chromium, server.url, phone);
        pageTimes.push(at.ms);
        programTimes.push(at.programMs);
        prescribed = at.prescribedMs;
        const staticAt = await MsToAboutBox(chromium, staticUrl, phone);
        staticTimes.push(staticAt.ms);
        staticProgramTimes.push(staticAt.programMs);
      }
      const pageMs = Median(pageTimes);
      const staticMs = Median(staticTimes);
      const programMs = Median(programTimes);
      const staticProgramMs = Median(staticProgramTimes);
      Report(`Address to the About box${phone ? ', modelled phone' : ''}, median of ${kStartRuns}`,
             `${pageMs.toFixed(0)} ms against ${staticMs.toFixed(0)} ms for a static page ` +
             `(the program's own waits before it: ${prescribed.toFixed(0)} ms)`,
             `within ${kStartAimRatio} times`, pageMs / staticMs / kStartAimRatio);
      console.log(`  (and to the program running, taking keys: ${programMs.toFixed(0)} ms ` +
                  `against ${staticProgramMs.toFixed(0)} ms for the static page, ` +
                  `${(programMs / staticProgramMs).toFixed(1)} times)`);
    }
  } finally {
    fs.rmSync(path.join(kPageFolder, 'acerca-estatica.html'), {force: true});
  }
}

async function Main() {
  const served = ['zorvelan.html', 'zorvelan.js', 'zorvelan.wasm'];
  const sizeKb = GzippedKb(served);
  Report('Page size, gzipped (html + js + wasm)', `${sizeKb.toFixed(1)} KB`,
         `under ${kSizeAimKb} KB`, sizeKb / kSizeAimKb);
  const portableKb = GzippedKb(['zorvelan-portable.html']);
  console.log(`  (the one-file page, gzipped: ${portableKb.toFixed(1)} KB, the graph's library inside)`);
  if (fs.existsSync(path.join(kPageFolder, 'viz-global.js'))) {
    console.log(`  (the graph's library, viz-global.js, gzipped: ` +
                `${GzippedKb(['viz-global.js']).toFixed(1)} KB, fetched when the graph is first shown)`);
  }

  // Compressed, as a web server sends the page and as its size is counted.
  const server = await rig.ServePage(kPageFolder, {gzip: true});
  const chromium = await rig.StartBrowser();
  try {
    await StartRatios(chromium, server);
    const page = await OpenAtAboutBox(chromium, server);
    const idle = await IdleShare(page);
    const share = 100 * idle.busy / idle.wall;
    Report(`Tab's processor time at the About box, ${idle.wall.toFixed(1)} s`,
           `${(idle.busy * 1000).toFixed(1)} ms = ${share.toFixed(3)}%`,
           `under ${kIdleAimPercent}%`, share / kIdleAimPercent);

    await MainScreen(page);
    const field = await IdleShare(page);
    const fieldShare = 100 * field.busy / field.wall;
    Report(`Tab's processor time at the input field, ${field.wall.toFixed(1)} s`,
           `${(field.busy * 1000).toFixed(1)} ms = ${fieldShare.toFixed(3)}%`,
           `under ${kIdleAimPercent}%`, fieldShare / kIdleAimPercent);
    const perSecond = field.recalculations / field.wall;
    Report('Style recalculations a second at the input field',
           `${perSecond.toFixed(2)}`, `at most ${kRecalcAimPerSecond}`,
           perSecond / kRecalcAimPerSecond);

    const latencies = await KeyToCellMs(page);
    const median = Median(latencies);
    Report(`Key press to changed cell, ${latencies.length} keys`,
           `median ${median.toFixed(2)} ms, worst ${Math.max(...latencies).toFixed(2)} ms`,
           `under ${kFrameMs} ms`, median / kFrameMs);

    // A fresh field for the line.
    await page.keyboard.press('Home');
    for (let i = 0; i < 10; ++i) await page.keyboard.press('Delete');
    const run = await RunOverPrescribed(page);
    const drift = 100 * (run.wallMs / run.prescribedMs - 1);
    Report('The run of " -12"',
           `${(run.wallMs / 1000).toFixed(3)} s over ${(run.prescribedMs / 1000).toFixed(3)} s ` +
           `prescribed = ${drift >= 0 ? '+' : ''}${drift.toFixed(3)}%`,
           `within ${kPacingAimPercent}%`, Math.abs(drift) / kPacingAimPercent);
  } finally {
    await chromium.close();
    await server.close();
  }
}

Main().catch((error) => {
  console.error(error);
  process.exit(1);
});
