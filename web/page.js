// The page's side of the browser's back end (platform/browser/page_calls):
// it queues the keyboard's and the mouse's events for the program, paints
// the rows of HTML it is handed, places the cursor, sounds and records the
// speaker's tones, and says how the program ended. Everything the program
// decides is in the program; this only moves events and pictures. The
// address's query string (?pasos&rapido) is the program's one argument.
Module.arguments = [location.search];
Module.zv = (() => {
  const kColumns = 80;
  const kRows = 25;
  const kLineHeight = 1.17;  // the frames' vertical lines join
  const kVolume = 0.04;      // a square wave is loud
  const kBellHertz = 750;
  const kBellSeconds = 0.12;

  const screen = document.getElementById('pantalla');
  const status = document.getElementById('estado');
  const rows = [];
  for (let row = 0; row < kRows; ++row) {
    const div = document.createElement('div');
    div.className = 'fila';
    // Blank until the program paints it, and already 80 cells wide.
    div.textContent = ' '.repeat(kColumns);
    screen.appendChild(div);
    rows.push(div);
  }
  const cursor = document.createElement('div');
  cursor.id = 'cursor';
  screen.appendChild(cursor);

  // Scales the screen to the window, keeping 80 x 25 cells: a whole number
  // of pixels to a row, so that rows meet without seams.
  let cellWidth = 0;
  let rowHeight = 0;
  let cursorPlace = {column: 1, row: 1, look: 0};
  function fit() {
    screen.style.fontSize = '100px';
    screen.style.lineHeight = kLineHeight * 100 + 'px';
    const natural = screen.getBoundingClientRect();
    const room = {width: window.innerWidth,
                  height: window.innerHeight - status.offsetHeight};
    rowHeight = Math.max(1, Math.floor(Math.min(
        room.height / kRows, room.width / natural.width * kLineHeight * 100)));
    screen.style.fontSize = rowHeight / kLineHeight + 'px';
    screen.style.lineHeight = rowHeight + 'px';
    cellWidth = screen.getBoundingClientRect().width / kColumns;
    // The line under the screen stays one line, however narrow the window.
    status.style.fontSize = Math.min(16, rowHeight * 0.6) + 'px';
    placeCursor();
  }
  function placeCursor() {
    // No destructuring here: the toolchain's minifier drops it.
    const place = cursorPlace;
    cursor.className = ['', 'subrayado', 'bloque'][place.look] || '';
    cursor.style.left = (place.column - 1) * cellWidth + 'px';
    cursor.style.top = (place.row - 1) * rowHeight + 'px';
    cursor.style.width = cellWidth + 'px';
    cursor.style.height = rowHeight + 'px';
  }
  window.addEventListener('resize', fit);
  fit();
  // A web font's metrics may come late.
  if (document.fonts) document.fonts.ready.then(fit);

  // Input. A wait for input resolves at the next event.
  const keys = [];
  let wake = null;
  function wakeUp() {
    if (wake) {
      const resolve = wake;
      wake = null;
      resolve();
    }
  }
  // The browser keeps its own shortcuts (copy, reload, full screen, the
  // developer tools); every other key is the program's.
  function browsersKey(event) {
    if (event.metaKey || (event.altKey && !event.ctrlKey)) return true;
    if (event.ctrlKey && !event.altKey) {
      return event.key !== 'ArrowLeft' && event.key !== 'ArrowRight';
    }
    return /^F([2-9]|1[0-9])$/.test(event.key);
  }
  document.addEventListener('keydown', (event) => {
    startAudio();
    if (event.isComposing || browsersKey(event)) return;
    event.preventDefault();
    keys.push(event);
    wakeUp();
  });

  // The pointer over the screen, and the buttons pressed since the program
  // last looked, so that a quick click is not missed between two looks.
  const pointer = {x: 0, y: 0, buttons: 0, pressed: 0};
  function track(event) {
    const box = screen.getBoundingClientRect();
    pointer.x = event.clientX - box.left;
    pointer.y = event.clientY - box.top;
    pointer.buttons = event.buttons;
    if (event.type === 'mousedown') pointer.pressed |= event.buttons;
    wakeUp();
  }
  document.addEventListener('mousedown', (event) => {
    startAudio();
    track(event);
  });
  document.addEventListener('mouseup', track);
  document.addEventListener('mousemove', track);
  screen.addEventListener('contextmenu', (event) => event.preventDefault());

  // The speaker: a square wave through Web Audio, which a browser lets start
  // only after a key or a click. Every tone is recorded, heard or not.
  const tones = [];
  let audio = null;
  let sounding = null;
  function startAudio() {
    if (audio === null) {
      try {
        audio = {context: new AudioContext(), oscillator: null};
      } catch (error) {
        audio = false;
      }
    }
    if (audio && audio.context.state === 'suspended') audio.context.resume();
  }
  function square(hertz, seconds) {
    const context = audio.context;
    const oscillator = context.createOscillator();
    const gain = context.createGain();
    oscillator.type = 'square';
    oscillator.frequency.value = hertz;
    gain.gain.value = kVolume;
    oscillator.connect(gain).connect(context.destination);
    oscillator.start();
    if (seconds) oscillator.stop(context.currentTime + seconds);
    return oscillator;
  }
  function tone(hertz) {
    const now = performance.now();
    if (sounding) sounding.ms = now - sounding.at;
    sounding = hertz ? {hertz, at: now, ms: null} : null;
    if (sounding) tones.push(sounding);
    if (!audio) return;
    if (audio.oscillator) {
      audio.oscillator.stop();
      audio.oscillator = null;
    }
    if (hertz) audio.oscillator = square(hertz, 0);
  }

  return {
    tones,
    bells: 0,
    // The sum of the waits the program has asked for, in milliseconds.
    prescribedMs: 0,
    end: null,
    takeKey(keyOut, keySize, codeOut, codeSize) {
      const event = keys.shift();
      if (!event) return 0;
      stringToUTF8(event.key, keyOut, keySize);
      stringToUTF8(event.code, codeOut, codeSize);
      return 1 | (event.ctrlKey << 1) | (event.altKey << 2) |
             (event.shiftKey << 3) | (event.metaKey << 4);
    },
    pointer(out) {
      const box = screen.getBoundingClientRect();
      const fields = [pointer.x, pointer.y, box.width, box.height,
                      pointer.buttons | pointer.pressed];
      pointer.pressed = 0;
      HEAPF64.set(fields, out >> 3);
    },
    waitInput(ms) {
      if (keys.length) return Promise.resolve();
      return new Promise((resolve) => {
        const timer = ms >= 0 ? Module.zvClock.after(ms, wakeUp) : null;
        wake = () => {
          Module.zvClock.cancel(timer);
          resolve();
        };
      });
    },
    paintRow(row, html) {
      rows[row].innerHTML = html;
    },
    cursor(column, row, look) {
      cursorPlace = {column, row, look};
      placeCursor();
    },
    tone,
    waiting(microseconds) {
      this.prescribedMs += microseconds / 1000;
    },
    bell() {
      this.bells++;
      if (audio) square(kBellHertz, kBellSeconds);
    },
    ended(exitCode, restart, line) {
      tone(0);
      this.endedAt = performance.now();
      this.end = {exitCode, restart, line};
      status.textContent = restart
          ? `El programa pidió reiniciar la máquina (código de salida ${exitCode})`
          : `Fin del programa, código de salida ${exitCode}` +
            (line ? ` · ${line.trim()}` : '');
      status.title = 'Recargue la página para empezar de nuevo.';
      document.body.dataset.fin = String(exitCode);
      fit();
    },
    refused(exitCode, line) {
      this.end = {exitCode, restart: false, line, refused: true};
      status.textContent = line;
      document.body.dataset.fin = String(exitCode);
      fit();
    },
  };
})();
window.zorvelan = Module.zv;
