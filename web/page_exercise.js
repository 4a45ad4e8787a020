// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise, ?ejercicio=NOMBRE, outside the 80 x 25 grid: the box that
// asks the student for an automaton (chosen, dropped or written in
// «Escribir un autómata»), says what the program's check against the
// teacher's reference found, in --comparar's words, to a screen reader
// too, and offers to run the counterexample through the student's
// automaton step by step. Made the first time the program speaks of an
// exercise; a page without one never makes it. The reference itself never
// comes here: the program keeps it.
Module.zvExercise = ({box, said, run, field, queueForm, running}) => {
  // kRunCounterexampleForm (web/page_exercise.hpp): what the program takes
  // for the request to run the counterexample.
  const kRunCounterexampleForm = 'contraejemplo';
  const heading = box.querySelector('h2');
  const ask = box.querySelector('p');

  run.addEventListener('click', () => {
    if (!running()) {
      said.textContent = 'El programa ha terminado: pulse «Empezar de nuevo».';
      return;
    }
    queueForm(kRunCounterexampleForm);
    // The keys go back to the program, which now runs the line.
    field.focus({preventScroll: true});
  });

  return {
    asked(name) {
      heading.textContent = `Ejercicio «${name}»`;
      ask.textContent =
          'Cargue su autómata («Cargar un autómata…», o suéltelo en la ' +
          'página) o escríbalo en «Escribir un autómata» y pulse «Usar»: la página lo ' +
          'compara con el del profesor, que no se muestra.';
      box.hidden = false;
      Module.zv.fit();
    },
    answered(text, equivalent, line) {
      said.textContent = text.trim();
      said.classList.toggle('correcto', equivalent);
      run.hidden = line === null;
      if (line !== null) {
        run.textContent = `Ejecutar ${line} en su autómata, paso a paso`;
      }
      Module.zv.fit();
    },
  };
};
