// The core as the page sees it: a worker that answers one request at a time. Cancelling a run,
// or a run that ran out of memory, replaces the worker with a fresh one, which gives all of its
// memory back.
'use strict';

class QuilletCoreError extends Error {
  constructor(kind, detail) {
    super(detail || kind);
    this.kind = kind; // 'cancelled', 'memory' or 'failed'
  }
}

class QuilletCore {
  constructor({ workerSource, module, language }) {
    this.workerUrl = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    this.module = module;
    this.language = language;
    this.worker = null;
    this.pending = null; // { id, resolve, reject, onRows }
    this.nextId = 1;
    this.ready = null;
    this.turn = Promise.resolve(); // requests go one after another
  }

  // Resolves with what the core says of itself once it can take a request: the report's
  // header, the longest text it takes, and what is wrong with the language data, if anything.
  start() {
    const worker = new Worker(this.workerUrl);
    this.worker = worker;
    let started = false;
    this.ready = new Promise((resolve, reject) => {
      const broken = (error) => {
        if (this.worker !== worker) return;
        // A worker that cannot start is not started again and again.
        if (started) this.fail(error);
        else reject(error);
      };
      worker.onmessage = (event) => {
        const message = event.data;
        if (this.worker !== worker) return; // from a worker already replaced
        if (message.type === 'ready') {
          started = true;
          resolve(message);
        } else if (message.type === 'failed' && message.fatal) {
          broken(new QuilletCoreError(message.memory ? 'memory' : 'failed', message.detail));
        } else {
          this.answer(message);
        }
      };
      worker.onerror = (event) => {
        event.preventDefault();
        broken(new QuilletCoreError('failed', event.message || 'the worker stopped'));
      };
    });
    worker.postMessage({ type: 'start', module: this.module, language: this.language });
    return this.ready;
  }

  // The report of an input ({ text } typed, or { bytes, gbk } of a file) with RC4's key:
  // onRows hears of the rows as they come; resolves once all rows are in with the empty-text
  // message ('' when there was text) and what the text lost on its way into GBK ('' for none).
  report(input, key, startBytes, onRows) {
    return this.request({ type: 'report', input, key, startBytes }, onRows)
      .then(({ message, loss }) => ({ message, loss }));
  }

  // The guess: { answer, summary, guess } where guess is as quillet-report --guess --json gives
  // it; null without language data.
  guess(input, key, top) {
    return this.request({ type: 'guess', input, key, top }).then((m) => m.guess);
  }

  // A row of the last report, whole; null when the report is gone.
  rowText(index) {
    return this.request({ type: 'row', index }).then((m) => m.text);
  }

  // A row of the last report as its GBK bytes; null when the report is gone.
  rowBytes(index) {
    return this.request({ type: 'rowBytes', index }).then((m) => m.bytes);
  }

  // steps applied to a text: { result } or { unknown: a name that is no step's }.
  applySteps(steps, text, key) {
    return this.request({ type: 'apply', steps, text, key }).then((m) => m.applied);
  }

  // Stops what runs now; the next request goes to a fresh worker.
  cancel() {
    this.fail(new QuilletCoreError('cancelled'));
  }

  request(message, onRows) {
    const turn = this.turn.then(() => this.send(message, onRows));
    this.turn = turn.catch(() => {});
    return turn;
  }

  async send(message, onRows) {
    // The worker that is ready; one started while waiting (after a cancel) is waited for too.
    for (let ready = null; ready !== this.ready;) {
      ready = this.ready;
      await ready;
    }
    const id = this.nextId++;
    return new Promise((resolve, reject) => {
      this.pending = { id, resolve, reject, onRows };
      this.worker.postMessage({ ...message, id });
    });
  }

  answer(message) {
    const pending = this.pending;
    if (!pending || message.id !== pending.id) return;
    if (message.type === 'rows') {
      pending.onRows(message.rows);
      return;
    }
    this.pending = null;
    if (message.type === 'failed') {
      const error = new QuilletCoreError(message.memory ? 'memory' : 'failed', message.detail);
      if (message.memory) this.restart();
      pending.reject(error);
    } else {
      pending.resolve(message);
    }
  }

  // Ends the worker and whatever it was doing, and starts another.
  fail(error) {
    const pending = this.pending;
    this.pending = null;
    this.restart();
    if (pending) pending.reject(error);
  }

  restart() {
    if (this.worker) this.worker.terminate();
    this.start().catch(() => {});
  }
}
