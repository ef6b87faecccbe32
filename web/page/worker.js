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

function runReport({ id, text, startBytes }) {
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
  report = withBytes(encoder.encode(text), (pointer, size) =>
    core._quillet_report_run(session, pointer, size, startBytes));
  if (!report) throw new OutOfMemory();
  if (rows.length > 0) postMessage({ type: 'rows', id, rows });
  postMessage({ type: 'report', id, message: takeString(core._quillet_report_message(report)) });
}

// The candidates as quillet-report --guess --json gives them, less the bytes in hexadecimal,
// which the page does not show (a long text's are megabytes).
function runGuess({ id, text, top }) {
  const json = withBytes(encoder.encode(text), (pointer, size) =>
    takeString(core._quillet_guess(session, pointer, size, top)));
  const guess = json ? JSON.parse(json) : null;
  if (guess) {
    delete guess.text_bytes;
    for (const candidate of guess.candidates) delete candidate.bytes;
  }
  postMessage({ type: 'guess', id, guess });
}

function sendRow({ id, index }) {
  const text = report ? takeString(core._quillet_report_row_text(report, index)) : null;
  postMessage({ type: 'row', id, text });
}

const handlers = { report: runReport, guess: runGuess, row: sendRow };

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
