// SPDX-License-Identifier: GPL-3.0-or-later
// Each page's head (put there by first_frame_page.cmake, which fills
// in kSame): the grid already holds the program's first frame, the About
// box, made when the page was built, and this decides before the page is
// first painted whether it stands. It does for an address made only of
// names under which the program's first frame is that one (kSame); for any
// other the frame is hidden, and page.js blanks it. Keys pressed, and the
// touch keys tapped, before page.js runs are kept in order for it
// (window.zvFirstFrame.keys), which hands them to the program, as it does
// the last press of a mouse button on the grid.
window.zvFirstFrame = (() => {
  const kSame = [];
  let shown = true;
  for (const part of location.search.replace(/^\?/, '').split('&')) {
    if (part === '') continue;
    let name = null;
    try {
      name = decodeURIComponent(part);
    } catch (error) {
      // A "%" the page reads otherwise: no frame.
    }
    if (!kSame.includes(name)) shown = false;
  }
  // The served page opened from the disk (its WebAssembly already asked
  // for, window.zvWasm) cannot load its WebAssembly: page.js says so, and
  // no program will take the About box's keys.
  if (location.protocol === 'file:' && window.zvWasm) shown = false;
  // Until page.js fits the grid to the window, the frame takes the size
  // that fitting gives on a computer's screen with the page's first font:
  // its advance, a row's height over the font's (page.js's kLineHeight),
  // the row in whole pixels, and below the grid only the licence's line.
  const kAdvance = 0.602;
  const kLineHeight = 1.17;
  const kBelowPx = 19.4;
  const style = document.createElement('style');
  style.textContent = shown
      ? `#pantalla[data-primer-cuadro] {
           font-size: min(calc((100vh - ${kBelowPx}px) / 25 / ${kLineHeight}),
                          calc(100vw / 80 / ${kAdvance}));
           line-height: ${kLineHeight};
           line-height: round(down, min(calc((100vh - ${kBelowPx}px) / 25),
                                        calc(100vw / 80 / ${kAdvance} * ${kLineHeight})), 1px); }`
      : '#pantalla[data-primer-cuadro] .fila { visibility: hidden; }';
  document.head.appendChild(style);
  const early = {shown, keys: [], taken: false};
  // As page.js does, the browser keeps its own shortcuts.
  const browsersKey = (event) =>
      event.metaKey || (event.altKey && !event.ctrlKey) ||
      (event.ctrlKey && !event.altKey && event.key !== 'ArrowLeft' &&
       event.key !== 'ArrowRight') ||
      /^F([2-9]|1[0-9])$/.test(event.key);
  document.addEventListener('keydown', (event) => {
    if (early.taken) return;
    if (!browsersKey(event)) event.preventDefault();
    early.keys.push(event);
  });
  // A touch key (Intro at the About box) is the key it names.
  document.addEventListener('click', (event) => {
    const button = early.taken || !(event.target instanceof Element) ? null
        : event.target.closest('#teclas button, #ok');
    if (!button) return;
    early.keys.push(new KeyboardEvent('keydown', {
      key: button.dataset.key, code: button.dataset.code,
      ctrlKey: button.dataset.ctrl === '1', cancelable: true,
    }));
  });
  // A press on the grid (the box's OK clicked or tapped), where it fell
  // on the grid as it was then, in fractions of its size.
  document.addEventListener('mousedown', (event) => {
    const grid = document.getElementById('pantalla');
    if (early.taken || !grid || !grid.contains(event.target)) return;
    const box = grid.getBoundingClientRect();
    early.press = {x: (event.clientX - box.left) / box.width,
                   y: (event.clientY - box.top) / box.height,
                   buttons: event.buttons};
  });
  return early;
})();
