// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's automaton for the page, outside the 80 x 25 grid: the file
// chosen through "Cargar un autómata…" or dropped on the page, and the one
// the program fetches for ?automata=NOMBRE from the automatas/ folder
// beside the page. A JFLAP file (its first character that is not blank is
// "<") is parsed here, with the browser's own XML parser, into the plain
// form that automaton/files/jflap_page_form.hpp reads: one line an element,
// each named by its ordinal among the document's elements, which the
// program turns into the element's line and column in the file's text
// (the parser itself tells no element's place). The program reads the
// file, checks it and says what became of it; this only moves bytes. A file
// past the terminal's 4 MiB is handed over without its bytes, and one that
// declares a document type without being parsed: the program refuses both
// in the terminal's words, and no file costs the page more than its size.
Module.zvAutomata = ({chooser, shown, running, wakeUp}) => {
  const queued = [];
  let handed = [];
  const encoder = new TextEncoder();
  // kMaxAutomatonFileBytes and kTooLargeForm
  // (automaton/files/automaton_file_size.hpp, app/page_automaton.hpp).
  const kMaxBytes = 4 << 20;
  const kTooLargeForm = 'grande';

  function isXml(text) {
    return /^[ \t\r\n]*</.test(text.replace(/^\uFEFF/, ''));
  }
  // A field of the form: "\" "\t" "\n" "\r" escaped, nothing else.
  function field(value) {
    return String(value).replace(/\\/g, '\\\\').replace(/\t/g, '\\t')
        .replace(/\n/g, '\\n').replace(/\r/g, '\\r');
  }
  // The parser's error, where the browser gives its place: Chromium says
  // "error on line L at column C: what", Firefox "Line Number L, Column C".
  function parseError(error) {
    const detail = error.querySelector('div');
    const text = (detail || error).textContent;
    let found = /line (\d+) at column (\d+):\s*([^\n]*)/.exec(text);
    if (found) return [found[1], found[2], found[3].trim()];
    found = /Line Number (\d+), Column (\d+)/.exec(text);
    const words = text.split('\n')[0].replace(/^XML Parsing Error:\s*/, '');
    return found ? [found[1], found[2], words.trim()] : [0, 0, words.trim()];
  }
  // A document type declaration, outside comments and CDATA sections: its
  // entities could make a small file a huge document, and the program
  // refuses such a file on its text before it reads any form.
  function declaresType(text) {
    return /<!DOCTYPE/.test(text.replace(/<!--[\s\S]*?-->/g, '')
        .replace(/<!\[CDATA\[[\s\S]*?\]\]>/g, ''));
  }
  // Blanks before the XML declaration, which a file edited by hand may
  // have and the terminal's parser takes: the declaration is blanked out,
  // every line and column kept (the program reads UTF-8 whatever it says).
  function withoutLateDeclaration(text) {
    return text.replace(/^(\uFEFF?[ \t\r\n]+)(<\?xml[^>]*\?>)/,
                        (all, blanks, declaration) =>
                          blanks + declaration.replace(/[^\n]/g, ' '));
  }
  // What the browser's parser found, in the program's form.
  function xmlForm(text) {
    if (declaresType(text)) return '';
    const doc = new DOMParser().parseFromString(withoutLateDeclaration(text),
                                                'application/xml');
    const error = doc.getElementsByTagName('parsererror')[0];
    if (error) return ['malformado'].concat(parseError(error)).map(field).join('\t');
    const ordinals = new Map();
    Array.from(doc.getElementsByTagName('*')).forEach((e, i) => ordinals.set(e, i));
    const lines = [];
    const line = (...fields) => lines.push(fields.map(field).join('\t'));
    const children = (parent, name) =>
      Array.from(parent.children).filter((e) => e.nodeName === name);
    const child = (parent, name) => children(parent, name)[0];
    const textOf = (element) => (element ? element.textContent : '');
    const root = doc.documentElement;
    line('raiz', ordinals.get(root), root.nodeName);
    if (root.nodeName === 'structure') {
      const type = child(root, 'type');
      if (type) line('tipo', ordinals.get(type), textOf(type));
      // Files of older versions hold the states in <structure> itself.
      const automaton = child(root, 'automaton') || root;
      line('automata', ordinals.get(automaton));
      for (const state of children(automaton, 'state')) {
        const id = state.getAttribute('id');
        line('estado', ordinals.get(state), id === null ? 0 : 1, id || '',
             state.getAttribute('name') || '', child(state, 'initial') ? 1 : 0,
             child(state, 'final') ? 1 : 0);
      }
      for (const transition of children(automaton, 'transition')) {
        line('transicion', ordinals.get(transition), textOf(child(transition, 'from')),
             textOf(child(transition, 'to')), textOf(child(transition, 'read')));
      }
    }
    return lines.join('\n');
  }
  // The name, the bytes and the form, as the program takes them; a file
  // past the cap with no bytes, before any is read.
  function tooLarge(name) {
    return [encoder.encode(name), new Uint8Array(0), encoder.encode(kTooLargeForm)];
  }
  function prepared(name, buffer) {
    if (buffer.byteLength > kMaxBytes) return tooLarge(name);
    const bytes = new Uint8Array(buffer);
    const text = new TextDecoder().decode(bytes);
    return [encoder.encode(name), bytes, encoder.encode(isXml(text) ? xmlForm(text) : '')];
  }

  function say(text, error) {
    shown.textContent = text;
    shown.classList.toggle('error', error);
    Module.zv.fit();
  }
  async function queue(file) {
    if (!file) return;
    if (!running()) {
      say(`El programa ha terminado: pulse «Empezar de nuevo» y cargue ${file.name} otra vez.`, true);
      return;
    }
    try {
      queued.push(file.size > kMaxBytes ? tooLarge(file.name)
                                        : prepared(file.name, await file.arrayBuffer()));
      wakeUp();
    } catch (error) {
      say(`${file.name}: el navegador no pudo leer el fichero.`, true);
    }
  }
  chooser.addEventListener('change', () => {
    queue(chooser.files[0]);
    // The same file chosen again is a change too.
    chooser.value = '';
  });
  document.addEventListener('dragover', (event) => {
    if (!event.dataTransfer || !event.dataTransfer.types.includes('Files')) return;
    event.preventDefault();
    document.body.classList.add('soltar');
  });
  document.addEventListener('dragleave', (event) => {
    if (!event.relatedTarget) document.body.classList.remove('soltar');
  });
  document.addEventListener('drop', (event) => {
    document.body.classList.remove('soltar');
    if (!event.dataTransfer || !event.dataTransfer.files.length) return;
    event.preventDefault();
    queue(event.dataTransfer.files[0]);
  });

  return {
    // A file made in the page (the editor's text), as if it were chosen.
    useFile: queue,
    // A request of the page's in place of a file: no name, no bytes, and a
    // form that no file has.
    queueForm(form) {
      queued.push([new Uint8Array(0), new Uint8Array(0), encoder.encode(form)]);
      wakeUp();
    },
    takeFile() {
      if (!queued.length) return 0;
      handed = queued.shift();
      return 1;
    },
    // From the automatas/ folder beside the page; the program has checked
    // the name (letters, digits, "_" and "-").
    // 1: handed over; 2: the browser would not read them; 0: not there.
    async fetchAutomaton(name) {
      let refused = false;
      for (const file of [`${name}.jff`, `${name}.txt`]) {
        try {
          const response = await fetch(`automatas/${file}`);
          if (!response.ok) continue;
          const length = Number(response.headers.get('content-length'));
          handed = length > kMaxBytes ? tooLarge(file)
                                      : prepared(file, await response.arrayBuffer());
          return 1;
        } catch (error) {
          // Not served (a page opened from the disk) or no network.
          refused = true;
        }
      }
      return refused && location.protocol === 'file:' ? 2 : 0;
    },
    handedSize: (index) => handed[index].length,
    handedCopy(index, out) {
      HEAPU8.set(handed[index], out);
    },
    automatonLoaded(name) {
      say(`Autómata: ${name}. El programa empieza con él.`, false);
      document.body.dataset.automata = name;
    },
    automatonRefused(line) {
      say(`No se cargó el autómata. ${line}`, true);
    },
  };
};
