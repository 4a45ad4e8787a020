// SPDX-License-Identifier: GPL-3.0-or-later
// The page for a screen reader: the grid hidden from it, the text input a
// labelled text box, the OK button a button, and a polite live region that
// says in Spanish what the screen shows as a line is run (the prompt, the
// run's steps, the message with its OK, the error's position, the repeat
// question) and the help page's text. Read from Chromium's accessibility
// tree; its text goes into docs/ as a picture.
'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {test} = require('node:test');
const rig = require('./page_rig.js');

const held = rig.ServedPageAndBrowser();

// The tree as lines of "role name", indented by depth, and the live
// region's text.
async function Tree(page) {
  const session = await page.createCDPSession();
  const {nodes} = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const property = (node, name) => node.properties?.find((p) => p.name === name)?.value.value;
  const lines = [];
  let live = null;
  const shown = (node) => !node.ignored && node.role?.value !== 'none' &&
      node.role?.value !== 'generic' && node.role?.value !== 'InlineTextBox';
  function walk(node, depth) {
    if (property(node, 'live') === 'polite' && property(node, 'atomic') === true &&
        live === null) {
      live = {role: node.role?.value, text: TextOf(node)};
    }
    let next = depth;
    if (shown(node)) {
      lines.push(`${'  '.repeat(depth)}${node.role?.value} "${node.name?.value ?? ''}"`);
      next = depth + 1;
    }
    for (const child of node.childIds ?? []) walk(byId.get(child), next);
  }
  function TextOf(node) {
    if (node.role?.value === 'StaticText') return node.name?.value ?? '';
    return (node.childIds ?? []).map((id) => TextOf(byId.get(id))).join('');
  }
  walk(nodes[0], 0);
  return {lines, live, nodes};
}

test('the accessibility tree and the live region through a session', {timeout: 120000},
     async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, '║    OK     ║');
  await rig.LiveSays(page, 'Acerca: Zorvelan');

  // At the About box: a short tree, no frame glyph in it, the text box,
  // the OK button, and the box in words in the live region.
  const about = await Tree(page);
  assert.ok(about.nodes.length < 60, `${about.nodes.length} nodes:\n${about.lines.join('\n')}`);
  assert.ok(!about.lines.some((line) => /[═║╔▓█]/.test(line)), about.lines.join('\n'));
  assert.ok(about.lines.some((line) =>
      line.trim() === 'textbox "Teclado de Zorvelan: lo que escribe aquí va al programa"'),
      about.lines.join('\n'));
  assert.ok(about.lines.some((line) => line.trim() === 'button "OK"'), about.lines.join('\n'));
  assert.match(about.live.text, /^Acerca: Zorvelan\. \[2\.0\]\. .*OK$/);
  const picture = about;

  // The OK button, pressed as a screen reader presses it, closes the box.
  await page.$eval('#ok', (button) => button.click());
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  const prompt = await rig.LiveSays(page, 'INTRODUCE UN ENTERO:');
  assert.equal(prompt.text, 'INTRODUCE UN ENTERO: escriba la línea y pulse Intro. ' +
               'Rango de Enteros en Pascal=[-32767..32767]. F1: ayuda; Esc: salir.');
  assert.equal(await page.$eval('#ok', (button) => button.hidden), true, 'no OK at the prompt');

  // The line typed is said before Intro, its blanks with it.
  await page.keyboard.type(' 3 2');
  await rig.LiveSays(page, 'Línea escrita: « 3 2».');
  await page.keyboard.press('Enter');
  await rig.LiveSays(page, 'Automata en Operación: UN MOMENTO: 100%');
  await rig.LiveSays(page, 'Automata en Operación: UN MOMENTO: 75%');
  // The message is said whole with its button, and stays in the region.
  const message = await rig.LiveSays(page, 'MENSAJE DE ERROR: " Formato Numérico Inválido ".');
  assert.equal(message.moment, 'mensaje');
  assert.ok(message.text.endsWith('. OK'), message.text);
  assert.equal(await page.$eval('#ok', (button) => button.hidden), false, 'OK at the message');
  await new Promise((resolve) => setTimeout(resolve, 1500));
  assert.equal(await page.$eval('#locucion', (region) => region.textContent), message.text);
  await page.keyboard.press('Enter');
  const result = await rig.LiveSays(page, 'RESULTADOS:');
  assert.equal(result.text, 'RESULTADOS: EL ERROR OCURRIO EN LA POSICION: 2 -> 3 2. ' +
               'Repetir la Operación? [S/N]');
  const repeat = await Tree(page);
  assert.equal(repeat.live.text, result.text);

  // Another line: the help page's text, then the way out.
  await page.keyboard.type('s');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.press('F1');
  const help = await rig.LiveSays(page, 'AYUDA, Pagina 1: EL MODELO DEL AUTOMATA DE ESTADOS FINITOS');
  assert.ok(help.text.endsWith('AvPág: página siguiente; RePág: página anterior; Esc: salir.'),
            help.text);
  const helpTree = await Tree(page);
  assert.equal(helpTree.live.text, help.text);
  await page.keyboard.press('Escape');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.keyboard.press('Escape');
  await rig.WaitForEnd(page);
  const end = await Tree(page);
  assert.ok(end.lines.some((line) => line.trim() === 'button "Empezar de nuevo"'),
            end.lines.join('\n'));
  assert.ok(end.lines.some((line) => /^ *status "".*/.test(line) ||
                                     line.includes('Fin del programa')), end.lines.join('\n'));

  // The tree at the About box, as text in a picture.
  const shot = await held.chromium.browser.newPage();
  await shot.setViewport({width: 900, height: 520});
  await shot.setContent(`<body style="margin:0;background:#fff">
      <h3 style="font:16px sans-serif;margin:8px">Árbol de accesibilidad de la página (Chromium), en la caja Acerca</h3>
      <pre style="font:14px/1.35 monospace;margin:8px" id="arbol"></pre>
      <h3 style="font:16px sans-serif;margin:8px">Región viva (polite)</h3>
      <pre style="font:14px/1.35 monospace;margin:8px;white-space:pre-wrap" id="viva"></pre></body>`);
  await shot.$eval('#arbol', (pre, text) => { pre.textContent = text; }, picture.lines.join('\n'));
  await shot.$eval('#viva', (pre, text) => { pre.textContent = text; }, picture.live.text);
  await shot.screenshot({path: path.join(rig.kDocs, 'web-a11y-tree.png'), fullPage: true});
  await shot.close();
  assert.deepEqual(page.problems, []);
});

test('the OK button pressed with its focus leaves the focus on the text box', async () => {
  const page = await rig.OpenPage(held.chromium.browser, `${held.server.url}?rapido`);
  await rig.WaitForText(page, 19, '║    OK     ║');
  await page.focus('#ok');
  await page.keyboard.press('Enter');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO:');
  await page.waitForFunction(() => document.getElementById('ok').hidden, {timeout: 5000});
  assert.equal(await page.evaluate(() => document.activeElement.id), 'entrada');
  // The keys go on reaching the program.
  await page.keyboard.type('7');
  await rig.WaitForText(page, 14, 'INTRODUCE UN ENTERO: 7');
  assert.deepEqual(page.problems, []);
  await page.close();
});
