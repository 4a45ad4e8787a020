// SPDX-License-Identifier: GPL-3.0-or-later
// The automaton's graph below the 80 x 25 grid, outside it: the DOT text
// the program hands over (the graph --grafo prints, with an id on each node
// and edge), laid out by Graphviz compiled to WebAssembly (@viz-js/viz).
// The library is a megabyte and a half: it is loaded only when the student
// first shows the drawing, from viz-global.js beside the page, or from the
// inert copy the one-file page carries, so that the page opens as fast
// without it. During a run the node the run is in is filled and the edge it
// took drawn thick (a nondeterministic automaton's every state of its set
// and every edge its step took), as the program says at each step. A screen reader does
// not read it: the live region already says the step.
Module.zvGraph = ({box, button, refit}) => {
  let dot = '';         // what the drawing is to show
  let programs = '';    // the program's automaton's, which its runs light
  let lit = {node: '', edge: ''};
  let shown = false;
  let library = null;  // the promise of Graphviz's instance
  let drawn = '';      // the DOT text of the drawing in the box

  function loadLibrary() {
    if (!library) {
      library = new Promise((resolve, reject) => {
        const script = document.createElement('script');
        const inert = document.getElementById('grafo-biblioteca');
        script.src = inert
            ? URL.createObjectURL(new Blob([inert.textContent], {type: 'text/javascript'}))
            : 'viz-global.js';
        script.onload = () => resolve(window.Viz.instance());
        script.onerror = () => reject(new Error(script.src));
        document.head.appendChild(script);
      });
      // A library that failed to load may come at the next showing.
      library.catch(() => { library = null; });
    }
    return library;
  }
  // The program's ids are letters and digits only; a nondeterministic
  // automaton's step lights several, split by blanks.
  function light() {
    for (const old of box.querySelectorAll('.encendido')) old.classList.remove('encendido');
    if (dot !== programs) return;
    for (const id of `${lit.node} ${lit.edge}`.split(' ')) {
      const element = id && box.querySelector(`[id="${id}"]`);
      if (element) element.classList.add('encendido');
    }
    box.dataset.encendido = `${lit.node} ${lit.edge}`.trim();
  }
  async function draw() {
    if (!shown || !dot || drawn === dot) return;
    const wanted = dot;
    try {
      const viz = await loadLibrary();
      if (wanted !== dot || !shown) return;
      box.replaceChildren(viz.renderSVGElement(dot));
      drawn = dot;
      light();
    } catch (error) {
      box.textContent = 'El navegador no pudo cargar el dibujo del grafo.';
    }
    refit();
  }
  button.addEventListener('click', () => {
    shown = !shown;
    box.hidden = !shown;
    button.textContent = shown ? 'Ocultar el grafo' : 'Ver el grafo';
    button.setAttribute('aria-expanded', String(shown));
    refit();
    draw();
  });

  return {
    // A new automaton's graph (each time the program starts on one).
    graph(text) {
      dot = programs = text;
      lit = {node: '', edge: ''};
      draw();
    },
    graphLit(node, edge) {
      lit = {node, edge};
      if (drawn === dot) light();
    },
    // Another automaton's graph drawn in place of the program's (the
    // editor's text as it reads), until the program hands over its next;
    // a run lights nothing in it.
    preview(text) {
      dot = text;
      draw();
    },
  };
};
