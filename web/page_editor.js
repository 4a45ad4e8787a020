// SPDX-License-Identifier: GPL-3.0-or-later
// «Escribir un autómata», below the 80 x 25 grid, outside it: a text box
// for the table form (as --tabla prints it), starting from the automaton
// the program runs. As the teacher or student types, the program reads the
// text with the reader a file gets (web/page_editor.cpp) and the line under
// the box says where it is wrong, in the terminal's words, or that it
// reads; the graph, when shown, is redrawn from it. «Usar» hands the text
// to the program as a file, which starts again on it; «Descargar .txt» and
// «Descargar .jff» save it; the link carries it in the address (?tabla=).
Module.zvEditor = ({box, button, text, said, use, download, link, jflap, graph, refit,
                    running}) => {
  const kCheckDelayMs = 150;  // the reader runs once typing pauses
  const kFileName = 'escrito.txt';
  let shown = false;
  let timer = null;
  let readable = false;
  let wantedJflap = false;

  // With ?afn the program takes a nondeterministic automaton, and so does
  // its reader of the text.
  const nondeterministic = new URLSearchParams(location.search).has('afn') ? 1 : 0;

  // The text into the program's memory for `call` (one of its exports).
  function callWithText(call) {
    const bytes = new TextEncoder().encode(text.value);
    const at = Module._malloc(bytes.length + 1);
    HEAPU8.set(bytes, at);
    try {
      call(at, bytes.length, nondeterministic);
    } finally {
      Module._free(at);
    }
  }
  function check() {
    timer = null;
    if (!running()) {
      said.textContent = 'El programa ha terminado: pulse «Empezar de nuevo» para usar el autómata.';
      return;
    }
    callWithText(Module._zv_check_table);
  }
  function checkSoon() {
    if (timer !== null) clearTimeout(timer);
    timer = setTimeout(check, kCheckDelayMs);
    link.href = `?tabla=${encodeURIComponent(text.value)}`;
  }
  function save(name, contents, type) {
    const url = URL.createObjectURL(new Blob([contents], {type}));
    download.href = url;
    download.download = name;
    download.click();
    setTimeout(() => URL.revokeObjectURL(url), 0);
  }

  text.addEventListener('input', checkSoon);
  button.addEventListener('click', () => {
    shown = !shown;
    box.hidden = !shown;
    button.setAttribute('aria-expanded', String(shown));
    if (shown) {
      checkSoon();
      text.focus();
    }
    refit();
  });
  use.addEventListener('click', () => {
    if (readable) Module.zv.useFile(new File([text.value], kFileName));
  });
  box.querySelector('#tabla-txt').addEventListener('click', () =>
      save(kFileName, text.value, 'text/plain;charset=utf-8'));
  jflap.addEventListener('click', () => {
    if (!running()) return;
    wantedJflap = true;
    callWithText(Module._zv_table_as_jflap);
  });

  return {
    // The automaton the program starts on: the box starts from it.
    automatonTable(table) {
      text.value = table;
      link.href = `?tabla=${encodeURIComponent(table)}`;
      if (shown) checkSoon();
    },
    tableChecked(refusal, dot) {
      readable = refusal === '';
      said.textContent = readable ? 'Se lee bien: «Usar» lo ejecuta.' : refusal;
      said.classList.toggle('error', !readable);
      use.disabled = !readable;
      if (readable) graph.preview(dot);
    },
    tableJflap(refusal, xml) {
      if (!wantedJflap) return;
      wantedJflap = false;
      if (refusal) {
        said.textContent = refusal;
        said.classList.add('error');
        return;
      }
      save('escrito.jff', xml, 'application/xml');
    },
  };
};
