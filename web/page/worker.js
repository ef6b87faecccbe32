// The page's worker: the core in WebAssembly, one report or guess at a time, so that the page
// never waits on one. emscripten's glue, which defines createQuilletCore, comes before this.
'use strict';

const decoder = new TextDecoder();
const encoder = new TextEncoder();
// How often rows go to the page while a long report runs: often enough to show progress, seldom
// enough that a short report is one message.
const ROW_BATCH_MS = 50;

let core = null;
let session = 0;
let report = 0; // the last report, kept so that its rows can be copied whole

class OutOfMemory extends Error {}

function bytesOf(pointer, size) {
  return core.HEAPU8.subarray(pointer, pointer + size);
}

// A std::string the core made: its text, and it is freed.
function takeString(pointer) {
  if (!pointer) throw new OutOfMemory();
  const text = decoder.decode(
    bytesOf(core._quillet_string_data(pointer), core._quillet_string_size(pointer)));
  core._quillet_string_free(pointer);
  return text;
}

// Bytes copied into the core's memory, for the length of one call.
function withBytes(bytes, use) {
  const pointer = core._malloc(Math.max(bytes.length, 1));
  if (!pointer) throw new OutOfMemory();
  try {
    core.HEAPU8.set(bytes, pointer);
    return use(pointer, bytes.length);
  } finally {
    core._free(pointer);
  }
}

function failure(error) {
  const memory = error instanceof OutOfMemory || error instanceof RangeError ||
    /OOM|out of memory|Cannot enlarge memory/i.test(String(error));
  return { memory, detail: String(error && error.message || error) };
}

async function start({ module, language }) {
  core = await createQuilletCore({
    // The page compiled the module once; every worker it starts instantiates that.
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module),
        (error) => postMessage({ type: 'failed', fatal: true, ...failure(error) }));
      return {};
    },
    onAbort(what) {
      postMessage({ type: 'failed', fatal: true, ...failure(what) });
    },
    print() {},
    printErr() {},
  });
  session = withBytes(new Uint8Array(language), (pointer, size) =>
    core._quillet_session_new(pointer, size));
  if (!session) throw new OutOfMemory();
  postMessage({
    type: 'ready',
    header: takeString(core._quillet_report_header()),
    maxTextBytes: core._quillet_max_text_bytes(),
    languageError: takeString(core._quillet_session_language_error(session)),
  });
}

// What the page hands over: a typed text, or a file's bytes as they stand (read as GBK when gbk).
function inputBytes({ text, bytes }) {
  return bytes ?? encoder.encode(text);
}

// Bytes of each piece in the core's memory, for the length of one call: use hears a pointer and
// a size for each.
function withAll(pieces, use, taken = []) {
  if (taken.length === 2 * pieces.length) return use(...taken);
  return withBytes(pieces[taken.length / 2], (pointer, size) =>
    withAll(pieces, use, [...taken, pointer, size]));
}

function runReport({ id, input, key, startBytes }) {
  if (report) core._quillet_report_free(report);
  report = 0;
  let rows = [];
  let sent = performance.now();
  core.onRowAdded = (number, label, labelSize, start, startSize, size, marked) => {
    rows.push({
      number,
      label: decoder.decode(bytesOf(label, labelSize)),
      start: decoder.decode(bytesOf(start, startSize)),
      size,
      whole: size <= startBytes,
      marked: Boolean(marked),
    });
    if (performance.now() - sent >= ROW_BATCH_MS) {
      postMessage({ type: 'rows', id, rows });
      rows = [];
      sent = performance.now();
    }
  };
  report = withAll([inputBytes(input), encoder.encode(key)], (text, size, keyText, keySize) =>
    core._quillet_report_run(session, text, size, Boolean(input.gbk), keyText, keySize, startBytes));
  if (!report) throw new OutOfMemory();
  if (rows.length > 0) postMessage({ type: 'rows', id, rows });
  postMessage({
    type: 'report',
    id,
    message: takeString(core._quillet_report_message(report)),
    loss: takeString(core._quillet_report_loss(report)),
  });
}

// The candidates as quillet-report --guess --json gives them, with the answer the window's status
// line names and that line; less the bytes in hexadecimal but a file's (a text's are its UTF-8,
// which the page makes itself, and a long text's are megabytes).
function runGuess({ id, input, key, top }) {
  const json = withAll([inputBytes(input), encoder.encode(key)], (text, size, keyText, keySize) =>
    takeString(core._quillet_page_guess(session, text, size, Boolean(input.gbk), keyText, keySize,
      top)));
  const shown = json ? JSON.parse(json) : null;
  if (shown) {
    delete shown.guess.text_bytes;
    for (const candidate of shown.guess.candidates) {
      if (!candidate.file_type) delete candidate.bytes;
    }
  }
  postMessage({ type: 'guess', id, guess: shown });
}

function sendRow({ id, index }) {
  const text = report ? takeString(core._quillet_report_row_text(report, index)) : null;
  postMessage({ type: 'row', id, text });
}

// A row's GBK bytes, as they are.
function sendRowBytes({ id, index }) {
  let bytes = null;
  const pointer = report ? core._quillet_report_row_bytes(report, index) : 0;
  if (pointer) {
    bytes = bytesOf(core._quillet_string_data(pointer), core._quillet_string_size(pointer)).slice();
    core._quillet_string_free(pointer);
  }
  postMessage({ type: 'row', id, bytes }, bytes ? [bytes.buffer] : []);
}

function applySteps({ id, steps, text, key }) {
  const json = withAll([encoder.encode(steps.join('\n')), encoder.encode(text), encoder.encode(key)],
    (names, namesSize, typed, size, keyText, keySize) =>
      takeString(core._quillet_apply_steps(session, names, namesSize, typed, size, keyText, keySize)));
  postMessage({ type: 'applied', id, applied: json ? JSON.parse(json) : null });
}

const handlers = { report: runReport, guess: runGuess, row: sendRow, rowBytes: sendRowBytes, apply: applySteps };

onmessage = (event) => {
  const message = event.data;
  if (message.type === 'start') {
    start(message).catch((error) => postMessage({ type: 'failed', fatal: true, ...failure(error) }));
    return;
  }
  try {
    handlers[message.type](message);
  } catch (error) {
    postMessage({ type: 'failed', id: message.id, ...failure(error) });
  }
};
