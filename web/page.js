// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the browser's back end (platform/browser/page_calls):
// it queues the keyboard's and the mouse's events for the program, paints
// the rows of HTML it is handed, places the cursor, sounds and records the
// speaker's tones, says how the program ended, and gives the page's extras
// outside the 80 x 25 grid: the screen in words for a screen reader, the
// text input and the touch keys, the way to start again, a teacher's
// automaton chosen or dropped (page_automata.js), the automaton's graph
// (page_graph.js), an automaton written in the page (page_editor.js) and an
// exercise's check (page_exercise.js). Everything the
// program decides is in the program; this only moves events and pictures.
// The address's query string (?pasos&rapido) is the program's one argument.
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
  const spoken = document.getElementById('locucion');
  const field = document.getElementById('entrada');
  const touchKeys = document.getElementById('teclas');
  const okButton = document.getElementById('ok');
  const restartButton = document.getElementById('reiniciar');
  restartButton.addEventListener('click', () => location.reload());
  const turnNote = document.getElementById('girar');
  // Below this many pixels to a row the screen is hard to read: on a phone
  // held upright, the page suggests turning it.
  const kReadableRowPx = 12;

  // zorvelan.html opened from the disk: the browser refuses to load its
  // zorvelan.wasm from there. The one-file page has its script inline.
  const script = document.currentScript;
  if (location.protocol === 'file:' && script && script.src) {
    status.innerHTML = 'El navegador no deja que una página abierta desde el disco ' +
        'cargue <code>zorvelan.wasm</code>. Abra <a href="zorvelan-portable.html">' +
        'zorvelan-portable.html</a>, la página de un solo fichero, o sirva esta carpeta.';
    document.body.dataset.fin = 'disco';
  }
  // The served page's rows hold the program's first frame already (made
  // when the page was built; page_first_frame.js): they are the screen's,
  // blanked when the address's first screen is another.
  const firstFrame = window.zvFirstFrame;
  const rows = [...screen.querySelectorAll('.fila')];
  if (firstFrame && !firstFrame.shown) {
    for (const row of rows) row.textContent = ' '.repeat(kColumns);
    screen.removeAttribute('data-primer-cuadro');
  }
  for (let row = rows.length; row < kRows; ++row) {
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
  // A row's width of the font's own advance, measured apart from the rows:
  // their runs are sized from it.
  const probe = document.createElement('span');
  probe.id = 'avance';
  probe.textContent = '0'.repeat(kColumns);
  screen.appendChild(probe);

  // Scales the screen to the window, keeping 80 x 25 cells: each row a
  // whole number of device pixels, so that rows and frame lines meet
  // without seams or notches at any zoom.
  let cellWidth = 0;
  let rowHeight = 0;
  let cursorPlace = {column: 1, row: 1, look: 0};
  // Fewer pixels to a row than this and the screen cannot be read (a phone
  // turned with its keyboard up leaves it a few dozen): the screen keeps
  // this much, the page scrolls, and the touch keys stand at the bottom of
  // what is seen, above the keyboard.
  const kLeastRowPx = 9;
  function othersHeight() {
    let height = 0;
    for (const element of document.body.children) {
      if (element === screen || element.offsetHeight === 0) continue;
      const style = getComputedStyle(element);
      if (style.position === 'fixed' || style.position === 'absolute') continue;
      height += element.offsetHeight + parseFloat(style.marginTop) +
                parseFloat(style.marginBottom);
    }
    return height;
  }
  // The touch keys at the bottom of the part of the page that is seen.
  function placeKeys() {
    const view = window.visualViewport;
    if (!touchKeys.classList.contains('al-pie') || !view) return;
    touchKeys.style.left = view.offsetLeft + 'px';
    touchKeys.style.width = view.width + 'px';
    touchKeys.style.top = view.offsetTop + view.height - touchKeys.offsetHeight + 'px';
  }
  function fit() {
    const view = window.visualViewport;
    // A pinch zoom is the student's: the screen stays as it was under it.
    if (view && view.scale > 1.01) {
      placeKeys();
      return;
    }
    const dpr = window.devicePixelRatio || 1;
    // A cell's width for each pixel of font size, from the probe alone: the
    // screen is not laid out again at another size for it.
    probe.style.fontSize = '100px';
    const advance = probe.getBoundingClientRect().width / kColumns / 100;
    probe.style.fontSize = '';
    const viewHeight = view ? view.height : window.innerHeight;
    touchKeys.classList.remove('al-pie');
    const room = {width: view ? view.width : window.innerWidth,
                  height: viewHeight - othersHeight()};
    // Rows in whole device pixels, the font as large as they allow, or as
    // the window's width allows when that is narrower (a phone held upright
    // gets the whole width). Columns follow the font's own advance.
    const rowsFromWidth = room.width / kColumns / advance * kLineHeight;
    if (Math.min(room.height / kRows, rowsFromWidth) < kLeastRowPx &&
        touchKeys.offsetHeight > 0) {
      touchKeys.classList.add('al-pie');
      room.height = viewHeight - othersHeight() - touchKeys.offsetHeight;
    }
    const widthBound = rowsFromWidth < room.height / kRows;
    const rowDevice = Math.max(Math.ceil(kLeastRowPx * dpr),
                               Math.floor(dpr * Math.min(room.height / kRows,
                                                         rowsFromWidth)));
    document.body.classList.toggle('desborda', rowDevice / dpr * kRows > room.height);
    rowHeight = rowDevice / dpr;
    screen.style.fontSize = (widthBound ? room.width / kColumns / advance
                                        : rowHeight / kLineHeight) + 'px';
    screen.style.lineHeight = rowHeight + 'px';
    // Each row's height such that its top edge falls where it should:
    // equal heights laid end to end would add up the layout's rounding of a
    // fractional pixel (to 1/64), row after row. The rows stay in the flow,
    // so that a frame glyph stretched over its neighbour rows is painted
    // above their backgrounds.
    const layoutUnit = (px) => Math.round(px * 64) / 64;
    rows.forEach((row, i) => {
      row.style.height = layoutUnit((i + 1) * rowDevice / dpr) -
                         layoutUnit(i * rowDevice / dpr) + 'px';
    });
    cellWidth = probe.getBoundingClientRect().width / kColumns;
    rows.forEach(sizeRuns);
    // The line under the screen stays one line, however narrow the window.
    status.style.fontSize = Math.min(16, Math.max(10, rowHeight * 0.6)) + 'px';
    turnNote.hidden = !(rowHeight < kReadableRowPx && room.height > room.width);
    // The screen's top edge on a whole device pixel too, wherever centring
    // puts it.
    screen.style.top = '0px';
    const top = screen.getBoundingClientRect().top;
    screen.style.top = Math.round(top * dpr) / dpr - top + 'px';
    placeCursor();
    placeKeys();
  }
  // Each run of a row as wide as its cells, its edges where the layout
  // puts a column's edge (to 1/64 of a pixel), the same in every row:
  // runs measured by their text would add up their rounding differently
  // row by row, and a box's edge would step by a pixel between its text
  // row and its frame.
  function sizeRuns(row) {
    const layoutUnit = (px) => Math.round(px * 64) / 64;
    let column = 0;
    for (const run of row.children) {
      const cells = [...run.textContent].length;
      run.style.width = layoutUnit((column + cells) * cellWidth) -
                        layoutUnit(column * cellWidth) + 'px';
      column += cells;
    }
  }
  const blink = Module.zvBlink(cursor, screen);
  function placeCursor() {
    // No destructuring here: the toolchain's minifier drops it.
    const place = cursorPlace;
    cursor.className = ['', 'subrayado', 'bloque'][place.look] || '';
    blink.cursor(cursor.className !== '');
    cursor.style.left = (place.column - 1) * cellWidth + 'px';
    cursor.style.top = (place.row - 1) * rowHeight + 'px';
    cursor.style.width = cellWidth + 'px';
    cursor.style.height = rowHeight + 'px';
  }
  window.addEventListener('resize', fit);
  if (window.visualViewport) {
    window.visualViewport.addEventListener('resize', fit);
    window.visualViewport.addEventListener('scroll', placeKeys);
  }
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
  function queueKey(event) {
    keys.push(event);
    wakeUp();
  }
  // Keys that bring text through the text input instead: a dead key's
  // accent, an input method's or an on-screen keyboard's unnamed key.
  const kTextComing = new Set(['Dead', 'Process', 'Unidentified', 'Compose']);
  const chooser = document.getElementById('fichero');
  const graphButton = document.getElementById('ver-grafo');
  function onKeyDown(event) {
    startAudio();
    if (event.isComposing || kTextComing.has(event.key) || browsersKey(event)) return;
    // Intro or Space on the automaton's chooser opens it, and on the
    // graph's button shows or hides the graph.
    if ((event.target === chooser || event.target === graphButton) &&
        (event.key === 'Enter' || event.key === ' ')) {
      return;
    }
    // The editor's keys are its own.
    if (event.target instanceof Element && event.target.closest('#editor')) return;
    event.preventDefault();
    queueKey(event);
  }
  document.addEventListener('keydown', onKeyDown);
  Module.zvTextInput({
    field, keys: touchKeys, okButton,
    pressKey: (key) => document.dispatchEvent(new KeyboardEvent('keydown', key)),
    typeText(text) {
      startAudio();
      for (const character of text) {
        queueKey({key: character, code: '', ctrlKey: false, altKey: false,
                  shiftKey: false, metaKey: false});
      }
    },
  });
  // A tap on the screen brings up the phone's keyboard.
  screen.addEventListener('click', () => field.focus({preventScroll: true}));
  field.focus({preventScroll: true});
  // A file chosen: the keys go back to the program, or the next Intro would
  // open the chooser again.
  chooser.addEventListener('change', () => field.focus({preventScroll: true}));
  const graph = Module.zvGraph({
    box: document.getElementById('grafo'), button: graphButton, refit: () => fit(),
  });
  graphButton.addEventListener('click', () => field.focus({preventScroll: true}));
  // The screen reader's OK button is there only at the About box and a
  // message; when it goes while it has the focus, the focus goes to the
  // text input, not to the page's body.
  function showOk(shown) {
    if (!shown && document.activeElement === okButton) field.focus({preventScroll: true});
    okButton.hidden = !shown;
  }
  // While the program runs, leaving the page asks first.
  window.addEventListener('beforeunload', (event) => {
    if (Module.zv.end) return;
    event.preventDefault();
    event.returnValue = '';
  });

  // The pointer over the screen, and the buttons pressed since the program
  // last looked, so that a quick click is not missed between two looks.
  const pointer = {x: 0, y: 0, buttons: 0, pressed: 0};
  // A press on the grid before this ran, where it fell on the grid then.
  if (firstFrame && firstFrame.press) {
    const box = screen.getBoundingClientRect();
    pointer.x = firstFrame.press.x * box.width;
    pointer.y = firstFrame.press.y * box.height;
    pointer.pressed = firstFrame.press.buttons;
  }
  function track(event) {
    const box = screen.getBoundingClientRect();
    pointer.x = event.clientX - box.left;
    pointer.y = event.clientY - box.top;
    pointer.buttons = event.buttons;
    if (event.type === 'mousedown') pointer.pressed |= event.buttons;
    wakeUp();
  }
  // The page's own controls outside the grid are not the program's mouse.
  function ownControl(event) {
    return event.target instanceof Element &&
           event.target.closest('button, input, a, label, textarea, #editor');
  }
  document.addEventListener('mousedown', (event) => {
    startAudio();
    if (!ownControl(event)) track(event);
  });
  document.addEventListener('mouseup', (event) => {
    if (!ownControl(event)) track(event);
  });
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
    // A sweep changes the frequency of the one sounding oscillator, step by
    // step, without a click between the steps.
    if (hertz && audio.oscillator) {
      audio.oscillator.frequency.setValueAtTime(hertz, audio.context.currentTime);
      return;
    }
    if (audio.oscillator) {
      audio.oscillator.stop();
      audio.oscillator = null;
    }
    if (hertz) audio.oscillator = square(hertz, 0);
  }

  const automata = Module.zvAutomata({
    chooser, shown: document.getElementById('carga'),
    running: () => !Module.zv.end, wakeUp,
  });
  const editor = Module.zvEditor({
    box: document.getElementById('editor'),
    button: document.getElementById('escribir'),
    text: document.getElementById('tabla'),
    said: document.getElementById('tabla-dice'),
    use: document.getElementById('tabla-usar'),
    jflap: document.getElementById('tabla-jff'),
    download: document.getElementById('tabla-descarga'),
    link: document.getElementById('tabla-enlace'),
    graph, refit: () => fit(), running: () => !Module.zv.end,
  });

  const report = Module.zvReport({
    form: document.getElementById('alumno'),
    input: document.getElementById('nombre-alumno'),
    download: document.getElementById('informe'),
    field,
  });

  // The exercise's box, made when the program first speaks of one.
  let exercise = null;
  function exerciseBox() {
    exercise = exercise || Module.zvExercise({
      box: document.getElementById('ejercicio'),
      said: document.getElementById('ejercicio-dice'),
      run: document.getElementById('ejercicio-probar'),
      field, queueForm: automata.queueForm, running: () => !Module.zv.end,
    });
    return exercise;
  }

  // The keys pressed before this ran, first and in order, now that the
  // keyboard's handler has all it uses.
  if (firstFrame) {
    firstFrame.taken = true;
    firstFrame.keys.splice(0).forEach(onKeyDown);
  }

  return Object.assign(automata, report, {
    fit,
    exercise: exerciseBox,
    graph: graph.graph,
    graphLit: graph.graphLit,
    automatonTable: editor.automatonTable,
    tableChecked: editor.tableChecked,
    tableJflap: editor.tableJflap,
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
      // The program's own painting has begun.
      if (row === 0) screen.removeAttribute('data-primer-cuadro');
      rows[row].innerHTML = html;
      sizeRuns(rows[row]);
      blink.row(row, html.includes(' k"'));
    },
    cursor(column, row, look) {
      cursorPlace = {column, row, look};
      placeCursor();
    },
    tone,
    // Every narration said, for the tests; the live region holds the last.
    said: [],
    say(moment, text) {
      this.said.push({moment, text});
      document.body.dataset.momento = moment;
      showOk(moment === 'acerca' || moment === 'mensaje');
      spoken.textContent = text;
    },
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
      this.finish(exitCode);
    },
    refused(exitCode, line) {
      this.end = {exitCode, restart: false, line, refused: true};
      status.textContent = line;
      this.finish(exitCode);
    },
    // The cursor goes, and a button offers the next session.
    finish(exitCode) {
      cursorPlace = {column: 1, row: 1, look: 0};
      document.body.dataset.fin = String(exitCode);
      document.body.dataset.momento = '';
      showOk(false);
      restartButton.hidden = false;
      fit();
    },
  });
})();
window.zorvelan = Module.zv;
