// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton's graph below the grid: Graphviz's library fetched only when
// the graph is first shown; during a ?pasos run the state the run is in is
// filled and the edge it took drawn thick, each step as the panel shows it;
// hidden from a screen reader; on a phone held upright it fits the width and
// hides again; the one-file page draws it from the disk. Its picture during
// a run goes into docs/.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {pathToFileURL} = require('node:url');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// Shows the graph by its button and waits for the drawing.
async function ShowGraph(page) {
  await page.click('#ver-grafo');
  await page.waitForSelector('#grafo svg', {timeout: 30000});
}

// The lit node's and edge's titles in the drawing (Graphviz writes a
// node's name and an edge's "tail->head" as their titles).
function Lit(page) {
  return page.evaluate(() => [...document.querySelectorAll('#grafo .encendido')]
      .map((element) => `${element.classList.contains('node') ? 'node' : 'edge'} ` +
                        element.querySelector('title').textContent));
}

async function LitChangesFrom(page, before) {
  await page.waitForFunction((before) => {
    const lit = document.getElementById('grafo').dataset.encendido;
    return lit && lit !== before;
  }, {timeout: 10000, polling: 20}, before);
  return page.$eval('#grafo', (box) => box.dataset.encendido);
}

test('?pasos: the graph lit at each step, in step with the panel', {timeout: 90000}, async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?pasos&rapido`);
  await rig.WaitForText(page, 19, 'OK');
  assert.equal(await page.$eval('#grafo', (box) => box.hidden), true);
  assert.equal(await page.$eval('#grafo', (box) => box.getAttribute('aria-hidden')), 'true');
  const rowsBefore = await rig.ScreenRows(page);
  assert.ok(!held.server.requests.includes('/viz-global.js'), 'the library waits to be shown');

  await ShowGraph(page);
  assert.ok(held.server.requests.includes('/viz-global.js'));
  assert.deepEqual(await rig.ScreenRows(page), rowsBefore, 'the grid as it was');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'entrada');
  const nodes = await page.$$eval('#grafo g.node title', (titles) => titles.map((t) => t.textContent));
  const labels = await page.$$eval('#grafo g.node text', (texts) => texts.map((t) => t.textContent));
  for (const state of ['Inicio', 'Signo', 'Dígitos', 'Cola']) {
    assert.ok(labels.includes(state), `${state} in ${labels}`);
  }
  assert.ok(nodes.includes('StateStart'), nodes.join());

  await page.keyboard.press('Enter');  // the About box
  await rig.WaitForText(page, 1, ' El autómata, paso a paso ');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.type('12');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 22, ' Antes de leer el primer carácter,', {column: 1, timeout: 8000});
  const atStart = await LitChangesFrom(page, undefined);
  const startLit = await Lit(page);
  assert.deepEqual(startLit.sort(), ['edge comienzo->StateStart', 'node StateStart']);

  await page.keyboard.press('Space');
  await rig.WaitForText(page, 22, ' El carácter «1», clase Dígito ', {column: 1});
  await LitChangesFrom(page, atStart);
  const firstStep = await Lit(page);
  assert.deepEqual(firstStep.sort(), ['edge StateStart->StateDigits', 'node StateDigits']);
  // The lit edge is drawn thicker than the others.
  const widths = await page.evaluate(() => {
    const width = (path) => parseFloat(getComputedStyle(path).strokeWidth);
    return {
      lit: width(document.querySelector('#grafo g.edge.encendido path')),
      other: width(document.querySelector('#grafo g.edge:not(.encendido) path')),
    };
  });
  assert.ok(widths.lit > 2 * widths.other, JSON.stringify(widths));
  await page.screenshot({path: path.join(rig.kDocs, 'web-graph.png')});
  await page.keyboard.press('Escape');
  await page.waitForFunction(
      () => document.getElementById('pantalla').textContent.includes('Repetir la Operación? [S/N] '),
      {timeout: 30000, polling: 20});
  assert.ok((await Lit(page)).some((lit) => lit.startsWith('node FinAcepta')));
  assert.deepEqual(page.problems, []);
  await page.close();
});

test('on a phone held upright the graph fits the width, and hides again', async () => {
  const page = await held.chromium.browser.newPage();
  await page.setViewport({width: 390, height: 844, deviceScaleFactor: 2, isMobile: true,
                          hasTouch: true});
  await page.goto(`${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, 'OK');
  await ShowGraph(page);
  const box = await page.$eval('#grafo svg', (svg) => {
    const {left, right} = svg.getBoundingClientRect();
    return {left, right, page: document.documentElement.scrollWidth};
  });
  assert.ok(box.left >= 0 && box.right <= 390 && box.page <= 390, JSON.stringify(box));
  await page.click('#ver-grafo');
  assert.equal(await page.$eval('#grafo', (graph) => graph.offsetHeight), 0);
  assert.equal(await page.$eval('#ver-grafo', (button) => button.textContent), 'Ver el grafo');
  await page.close();
});

test('the one-file page draws the graph from the disk', async () => {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvelan-graph-'));
  const copy = path.join(folder, 'zorvelan-portable.html');
  fs.copyFileSync(path.join(rig.kPageFolder, 'zorvelan-portable.html'), copy);
  const page = await rig.OpenPage(held.chromium.browser, pathToFileURL(copy).href);
  await rig.WaitForText(page, 19, 'OK');
  await ShowGraph(page);
  assert.ok((await page.$$('#grafo g.node')).length >= 4);
  assert.deepEqual(page.problems, []);
  await page.close();
  fs.rmSync(folder, {recursive: true, force: true});
});
