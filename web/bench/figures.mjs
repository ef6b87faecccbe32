// The page's figures (make bench-web): what the browser downloads on first load, how soon the
// page is ready, how long a report takes in the page beside the native quillet-report, and
// quillet-report.js under Node beside the native program. Medians of a few runs; timings vary
// with what else the computer does.
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';
import { launchChromium, serveFolder } from '../test/browser.mjs';

const site = process.env.QUILLET_SITE;
const nativeReport = process.env.QUILLET_NATIVE_REPORT;
const nodeReport = process.env.QUILLET_NODE_REPORT;
const runs = Number(process.env.RUNS || 7);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const ms = (value) => `${value.toFixed(value < 10 ? 2 : 0)} ms`;

// The benchmarks' mixed text (bench/bench_texts.cc): whole repetitions up to 1 MiB of GBK.
const piece = 'Hello, 中文测试 ab%20cd 繁體　x=1;';
const pieceGbkBytes = 35;
const mebibyteRepeats = Math.ceil((1 << 20) / pieceGbkBytes);
const mebibyteText = piece.repeat(mebibyteRepeats);

function wallTime(command, args, input) {
  const start = process.hrtime.bigint();
  const run = spawnSync(command, args, { input, maxBuffer: 1 << 30, stdio: ['pipe', 'ignore', 'inherit'] });
  if (run.status !== 0) throw new Error(`${command} ${args.join(' ')}: status ${run.status}`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const server = await serveFolder(site);
const browser = await launchChromium();
try {
  // First load: every file the page asks for, as a server that compresses would send it.
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const files = [];
  page.on('requestfinished', (request) => {
    const name = new URL(request.url()).pathname.slice(1) || 'index.html';
    if (request.url().startsWith(server.origin) && !files.includes(name)) files.push(name);
  });
  await page.goto(`${server.origin}/`);
  await page.waitForFunction(() => performance.getEntriesByName('quillet-ready').length > 0);
  let raw = 0, gzip = 0, brotli = 0;
  console.log('First load, per file: bytes / gzip -9 / brotli -11');
  for (const name of files) {
    const bytes = readFileSync(join(site, name));
    // gzip itself: Node's zlib makes a fifth more of the language data at the same level.
    const gzipped = spawnSync('gzip', ['-9c'], { input: bytes, maxBuffer: 1 << 30 }).stdout;
    const sizes = [bytes.length, gzipped.length,
      brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length];
    raw += sizes[0]; gzip += sizes[1]; brotli += sizes[2];
    console.log(`  ${name.padEnd(20)} ${sizes.map((s) => String(s).padStart(9)).join(' ')}`);
  }
  console.log(`  ${'total'.padEnd(20)} ${[raw, gzip, brotli].map((s) => String(s).padStart(9)).join(' ')}`);
  await context.close();

  // Ready: from the start of navigation to the first report possible, each load in a fresh
  // context (nothing cached).
  const ready = [];
  for (let i = 0; i < runs; i++) {
    const fresh = await browser.createBrowserContext();
    const tab = await fresh.newPage();
    await tab.goto(`${server.origin}/`);
    await tab.waitForFunction(() => performance.getEntriesByName('quillet-ready').length > 0);
    ready.push(await tab.evaluate(() => performance.getEntriesByName('quillet-ready')[0].startTime));
    await fresh.close();
  }
  console.log(`Page ready after load starts: median ${ms(median(ready))} (of ${runs}: ${ready.map((t) => t.toFixed(0)).join(', ')})`);

  // A report in the page: from pressing 运行 to all 27 rows in the page, and to the frame that
  // shows them.
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1366, height: 768 });
  await tab.goto(`${server.origin}/`);
  await tab.waitForFunction(() => performance.getEntriesByName('quillet-ready').length > 0);
  // Rows: until the last row is in the page; laid out: until the browser has laid them out too.
  const timeReport = () => tab.evaluate(async () => {
    const channel = new MessageChannel(); // a turn of the event loop, without timers' clamping
    const turn = () => new Promise((resolve) => {
      channel.port1.onmessage = resolve;
      channel.port2.postMessage(0);
    });
    const marks = (name) => performance.getEntriesByName(name);
    const done = marks('quillet-report-done').length;
    const guessed = marks('quillet-guess-done').length;
    const start = performance.now();
    document.getElementById('run-form').requestSubmit();
    while (marks('quillet-report-done').length === done) await turn();
    const rows = marks('quillet-report-done')[done].startTime - start;
    document.getElementById('rows').getBoundingClientRect();
    const shown = performance.now() - start;
    while (marks('quillet-guess-done').length === guessed) await turn();
    return { rows, shown, guess: marks('quillet-guess-done')[guessed].startTime - start };
  });
  const summarize = (label, times) => console.log(`${label}: rows ${ms(median(times.map((t) => t.rows)))}, ` +
    `laid out ${ms(median(times.map((t) => t.shown)))}, with the guess ${ms(median(times.map((t) => t.guess)))}`);

  await tab.$eval('#source', (box) => { box.value = 'Hello, 中文测试 ab%2'; }); // 20 bytes of GBK
  const small = [];
  for (let i = 0; i < 5 * runs; i++) small.push(await timeReport());
  summarize('20-byte report in the page, median', small);

  await tab.$eval('#source', (box, text, count) => { box.value = text.repeat(count); },
    piece, mebibyteRepeats);
  const large = [];
  for (let i = 0; i < runs; i++) large.push(await timeReport());
  summarize('1 MiB report in the page, median', large);

  const folder = mkdtempSync(join(tmpdir(), 'quillet-figures-'));
  const textFile = join(folder, 'mebibyte.txt');
  writeFileSync(textFile, mebibyteText);
  const input = readFileSync(textFile);
  const native = [], node = [];
  for (let i = 0; i < runs; i++) {
    native.push(wallTime(nativeReport, [], input));
    node.push(wallTime(process.execPath, [nodeReport], input));
  }
  rmSync(folder, { recursive: true, force: true });
  const pageRows = median(large.map((t) => t.shown));
  console.log(`1 MiB with the native quillet-report (text to /dev/null): median ${ms(median(native))}`);
  console.log(`  the page's report, until laid out, is ${(pageRows / median(native)).toFixed(2)} times that`);
  console.log(`1 MiB with node quillet-report.js: median ${ms(median(node))}, ` +
    `${(median(node) / median(native)).toFixed(2)} times the native program`);
} finally {
  await browser.close();
  await server.close();
}
