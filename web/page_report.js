// SPDX-License-Identifier: GPL-3.0-or-later
// The practice's report on the page, outside the 80 x 25 grid: the
// student's name, asked once (before the first session; the tab keeps it
// for the next ones) for the report's rows, and when the program ends the
// session's rows, which the program kept in the browser's memory, offered
// as a CSV file to download. The program writes the rows; this only asks
// and hands over.
Module.zvReport = ({form, input, download, field}) => {
  const kKept = 'zorvelan-alumno';
  let offered = '';

  function kept() {
    try {
      return sessionStorage.getItem(kKept);
    } catch (error) {
      return null;  // storage turned off: asked each time
    }
  }
  function keep(name) {
    try {
      sessionStorage.setItem(kKept, name);
    } catch (error) {
      // Storage turned off: nothing to keep it in.
    }
  }
  // The name's keys are the form's, not the program's.
  input.addEventListener('keydown', (event) => event.stopPropagation());

  download.addEventListener('click', () => {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([offered], {type: 'text/csv;charset=utf-8'}));
    // "Ana Pérez" names informe-Ana-Perez.csv.
    const name = (kept() || '').normalize('NFD').replace(/[\u0300-\u036f]/g, '')
        .replace(/[^A-Za-z0-9]+/g, '-').replace(/^-|-$/g, '');
    link.download = name ? `informe-${name}.csv` : 'informe.csv';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  });

  return {
    studentName() {
      const name = kept();
      if (name !== null) return Promise.resolve(name);
      form.hidden = false;
      input.focus();
      return new Promise((resolve) => {
        form.addEventListener('submit', (event) => {
          event.preventDefault();
          const given = input.value.trim();
          keep(given);
          form.hidden = true;
          // The screen takes the form's room; the keys go to the program.
          Module.zv.fit();
          field.focus({preventScroll: true});
          resolve(given);
        }, {once: true});
      });
    },
    offerReport(csv) {
      offered = csv;
      this.report = csv;
      download.hidden = false;
    },
    // The rows offered, for the tests.
    report: '',
  };
};
