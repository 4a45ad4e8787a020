// SPDX-License-Identifier: GPL-3.0-or-later
// The page's timers for the program's sleeps and its waits for input: kept
// in a small dedicated worker, whose message wakes the page when one is
// due. A hidden tab's own timers are held to one a second, and later one a
// minute, which would stretch every paced wait of a silent run; a worker's
// timers are not, and its messages reach the page at once. Where no worker
// can start, the page's own timers serve.
Module.zvClock = (() => {
  const kWorkerSource =
      'onmessage = (event) => setTimeout(postMessage, event.data[1], event.data[0]);';
  const due = new Map();  // the worker's timers: id -> callback
  let nextId = 1;
  let worker = null;

  // The worker's timers, if it fails, go on as the page's own.
  function withoutWorker() {
    worker = null;
    for (const callback of due.values()) setTimeout(callback, 0);
    due.clear();
  }
  try {
    const source = new Blob([kWorkerSource], {type: 'text/javascript'});
    worker = new Worker(URL.createObjectURL(source));
    worker.onmessage = (event) => {
      const callback = due.get(event.data);
      if (callback) {
        due.delete(event.data);
        callback();
      }
    };
    worker.onerror = withoutWorker;
  } catch (error) {
    worker = null;
  }

  return {
    // Calls `callback` in `ms` milliseconds; `cancel` takes what it returns.
    after(ms, callback) {
      if (!worker) return {timer: setTimeout(callback, ms)};
      const id = nextId++;
      due.set(id, callback);
      worker.postMessage([id, ms]);
      return {id};
    },
    cancel(handle) {
      if (!handle) return;
      if (handle.timer !== undefined) clearTimeout(handle.timer);
      else due.delete(handle.id);
    },
    sleep(ms) {
      return new Promise((resolve) => this.after(ms, resolve));
    },
  };
})();
