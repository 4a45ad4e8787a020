// SPDX-License-Identifier: GPL-3.0-or-later
// The blinking of the cursor and of blinking text, at the PC's rates, by a
// mark that a timer turns on and off: a few style recalculations a second,
// where a CSS animation would recalculate the page's style at every frame.
// The timer runs only while something on the screen blinks.
Module.zvBlink = (cursor, screen) => {
  const kTickMs = 265;        // the cursor: on and off, 0.53 s a blink
  const kTicksPerText = 2;    // blinking text: 1.06 s a blink
  let timer = null;
  let ticks = 0;
  const state = {cursorShown: false, blinkingRows: new Set()};

  function tick() {
    ++ticks;
    cursor.toggleAttribute('data-apagado');
    if (ticks % kTicksPerText === 0) screen.classList.toggle('texto-apagado');
    timer = setTimeout(tick, kTickMs);
  }
  function update() {
    const needed = state.cursorShown || state.blinkingRows.size > 0;
    if (needed && timer === null) {
      timer = setTimeout(tick, kTickMs);
    } else if (!needed && timer !== null) {
      clearTimeout(timer);
      timer = null;
      cursor.removeAttribute('data-apagado');
      screen.classList.remove('texto-apagado');
    }
  }
  return {
    // A cursor newly placed is shown at once, as the PC's is.
    cursor(shown) {
      state.cursorShown = shown;
      cursor.removeAttribute('data-apagado');
      update();
    },
    row(row, blinking) {
      if (blinking) state.blinkingRows.add(row);
      else state.blinkingRows.delete(row);
      update();
    },
  };
};
