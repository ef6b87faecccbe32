// The page in headless Chromium: texts typed as a person types them, every row and the guess
// held to the native quillet-report; the keyboard, the live regions, the progress of the load
// and of a run, and cancelling; what it refuses and what it survives; that nothing leaves the
// page's own files; the single file opened from disk; and screenshots to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  axeViolations, clearText, launchChromium, openPage, pasteText, readPage, runTyped, serveFolder,
  typeText,
} from './browser.mjs';
import { texts } from './texts.mjs';

const site = process.env.QUILLET_SITE;
const singleFile = process.env.QUILLET_SINGLE_FILE;
const screenshots = process.env.QUILLET_SCREENSHOTS;
const MIB = 1 << 20;

// A long text goes on standard input: an argument is at most 128 KiB.
function nativeOf(args, text) {
  return text.length > 100000 ? native(args, text) : native([...args, '--', text]);
}

function native(args, input) {
  const run = spawnSync(process.env.QUILLET_NATIVE_REPORT, [...args], { maxBuffer: 1 << 30, input });
  return JSON.parse(run.stdout.toString('utf8'));
}

// A candidate's result as the page shows it, on one line: whole, or from where it differs from
// its neighbours, after "…"; in both cases cut to the start the page lays out.
function shownPart(shown, whole) {
  const result = whole.replace(/\r?\n/g, ' ⏎ '); // on one line, as the list shows it
  if (shown.result === result) return true;
  const part = (shown.alike ? shown.result.slice(1) : shown.result).replace(/…$/, '');
  return shown.alike ? part.length > 0 && result.includes(part)
    : shown.result.endsWith('…') && result.startsWith(part);
}

// The rows and the guess the page shows, against the native program's for the same text.
function assertAsNative(shown, text) {
  const report = nativeOf(['--json'], text);
  assert.equal(shown.header, report.header, `${JSON.stringify(text)}: header`);
  assert.deepEqual(
    shown.rows.map((row) => ({ row: row.number, label: row.label, result: row.result })),
    report.rows.map((row) => ({ row: row.row, label: row.label, result: row.result })),
    `${JSON.stringify(text)}: rows`);
  assertGuessAsNative(shown, text);
}

// The candidates the page shows: their steps, scores and results, as the native program has them.
function assertGuessAsNative(shown, text) {
  const guess = nativeOf(['--guess', '--json'], text);
  assert.deepEqual(shown.candidates.map(({ score, plausible, steps }) => ({ score, plausible, steps })),
    guess.candidates.map((c) => ({
      score: String(c.score),
      plausible: c.plausible,
      steps: c.steps.length > 0 ? c.steps.join(' → ') : '原文',
    })), `${JSON.stringify(text)}: guess`);
  for (const [i, c] of guess.candidates.entries()) {
    const result = c.file_type ? `[${c.file_type}]` : c.result;
    assert.ok(shownPart(shown.candidates[i], result),
      `${JSON.stringify(text)}: candidate ${i + 1} shows ${JSON.stringify(shown.candidates[i].result)}`);
  }
}

let server;
let browser;
let page;

before(async () => {
  if (screenshots) mkdirSync(screenshots, { recursive: true });
  server = await serveFolder(site);
  browser = await launchChromium();
  await browser.defaultBrowserContext().overridePermissions(server.origin,
    ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  page = await openPage(browser, `${server.origin}/`);
});

after(async () => {
  await browser?.close();
  await server?.close();
});

async function setText(text) {
  await clearText(page);
  await page.$eval('#source', (box, value) => { box.value = value; }, text.replace(/\r\n/g, '\n'));
}

test('every text of the table, typed: all 27 rows and the guess as the native program has them', async () => {
  for (const text of texts) {
    await typeText(page, text);
    await runTyped(page);
    const shown = await readPage(page);
    assert.equal(shown.alert, '', JSON.stringify(text));
    assert.ok(shown.rows.every((row) => row.whole), `${JSON.stringify(text)}: a row shown in part`);
    assertAsNative(shown, text);
  }
});

test('the guess answers 中文 for %D6%D0%CE%C4 and JUU0JUI4JUFEJUU2JTk2JTg3, all of it in view', async () => {
  for (const text of ['JUU0JUI4JUFEJUU2JTk2JTg3', '%D6%D0%CE%C4']) {
    await typeText(page, text);
    await runTyped(page);
    const shown = await readPage(page);
    assert.equal(shown.candidates[0].result, '中文');
    assert.equal(shown.candidates[0].plausible, true);
    assert.match(shown.status, /猜测：中文（/);
    assert.equal(shown.candidates[0].answer, true);
    // The whole answer on a laptop's screen: 768 pixels less the browser's own bars.
    const bottom = await page.$eval('#guess', (guess) => guess.getBoundingClientRect().bottom);
    assert.ok(bottom <= 650, `the guess ends ${bottom} pixels down`);
  }
  // Row 4 decodes it, and is marked as the window marks it.
  assert.deepEqual((await readPage(page)).rows.filter((row) => row.marked).map((row) => row.number),
    [4]);
  assert.match((await readPage(page)).status, /第 4 行读起来像自然文本/);
  if (screenshots) await page.screenshot({ path: join(screenshots, 'guess.png') });
  // The best candidate, taken as the new test text, reads naturally itself: nothing is marked.
  const guesses = await page.evaluate(() => performance.getEntriesByName('quillet-guess-done').length);
  await page.click('#candidates .candidate button[aria-label="把候选 1 用作测试文本"]');
  await page.waitForFunction((g) => performance.getEntriesByName('quillet-guess-done').length > g,
    {}, guesses);
  assert.equal(await page.$eval('#source', (box) => box.value), '中文');
  assert.deepEqual((await readPage(page)).rows.filter((row) => row.marked), []);
});

test('a long result shows its start; 显示全部 and 复制 give all of it', async () => {
  const text = 'Hello, 中文测试 ab%20cd 繁體　x=1;'.repeat(200);
  await setText(text);
  await runTyped(page);
  const shown = await readPage(page);
  const report = native(['--json', '--', text]);
  for (const [i, row] of shown.rows.entries()) {
    assert.ok(report.rows[i].result.startsWith(row.result), `row ${i + 1}: not the start`);
    assert.equal(row.whole, row.result === report.rows[i].result, `row ${i + 1}: whole or not`);
  }
  assert.ok(!shown.rows[0].whole, 'row 1 is longer than what is shown at once');
  await page.click('#row-1 .row-more button');
  await page.waitForFunction(() => !document.querySelector('#row-1 .row-more'));
  assert.equal(await page.$eval('#row-1 .row-result', (r) => r.textContent), report.rows[0].result);
  await page.click('#row-3 .copy');
  await page.waitForFunction(() => document.getElementById('notice').textContent === '已复制第 3 行的结果。');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), report.rows[2].result);
  if (screenshots) {
    await page.evaluate(() => document.getElementById('row-1').scrollIntoView());
    await page.screenshot({ path: join(screenshots, 'long.png') });
  }
});

test('an empty text: the header, the message, no row and no guess card', async () => {
  await typeText(page, '%D6%D0%CE%C4');
  await runTyped(page);
  await typeText(page, '');
  await runTyped(page);
  const shown = await readPage(page);
  assert.equal(shown.header, '      Quillet 写软件找Marrowby');
  assert.equal(shown.alert, '请输入测试文本！！');
  assert.deepEqual(shown.rows, []);
  assert.deepEqual(shown.candidates, []);
  assert.equal(await page.$eval('#guess', (card) => card.hidden && card.offsetHeight === 0), true);
  // The next run has its card again.
  await typeText(page, 'ab');
  await runTyped(page);
  assert.equal(await page.$eval('#guess', (card) => card.hidden), false);
});

test('the keyboard and a screen reader: labels, focus order, Enter, input methods, live regions', async () => {
  assert.equal(await page.$eval('#source', (box) => box.labels[0].textContent), '测试文本：');
  assert.equal(await page.$eval('#status', (s) => s.getAttribute('role')), 'status');
  assert.equal(await page.$eval('#alert', (s) => s.getAttribute('role')), 'alert');
  // Shift+Enter is a line break, CR LF in the text; Enter runs.
  await typeText(page, 'x\r\ny');
  assert.equal(await page.$eval('#source', (box) => box.value), 'x\ny');
  await runTyped(page);
  assertAsNative(await readPage(page), 'x\r\ny');
  // The Enter that picks an input method's candidate runs nothing.
  const reports = await page.evaluate(() => performance.getEntriesByName('quillet-report-done').length);
  await page.$eval('#source', (box) => box.dispatchEvent(new KeyboardEvent('keydown',
    { key: 'Enter', keyCode: 229, isComposing: true, bubbles: true, cancelable: true })));
  await new Promise((resolve) => setTimeout(resolve, 300));
  assert.equal(await page.evaluate(() => performance.getEntriesByName('quillet-report-done').length),
    reports);
  // From the box: 运行, the tools, then the guess's buttons, then the rows'.
  await typeText(page, '%D6%D0%CE%C4');
  await runTyped(page);
  await page.focus('#source');
  const order = [];
  for (let i = 0; i < 6; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() =>
      document.activeElement.getAttribute('aria-label') || document.activeElement.innerText));
  }
  assert.deepEqual(order, ['运行', '文件、RC4 密钥、分享链接', '复制结果（候选 1）', '把候选 1 用作测试文本',
    '查看全部（候选 1）', '复制结果（候选 2）']);
  const names = await page.accessibility.snapshot({ interestingOnly: true });
  const flat = JSON.stringify(names);
  for (const name of ['测试文本：', '运行', '猜测原文', '复制第 1 行（RC4加密）的结果']) {
    assert.ok(flat.includes(name), `no accessible name ${name}`);
  }
});

test('while the page loads, a labelled bar and the live text say how much of its files has come', async () => {
  const total = ['quillet-worker.js', 'quillet-core.wasm', 'language.dat']
    .reduce((sum, name) => sum + statSync(join(site, name)).size, 0);
  const slow = await browser.newPage();
  const network = await slow.createCDPSession();
  await network.send('Network.enable');
  // The page's files in about three seconds.
  await network.send('Network.emulateNetworkConditions',
    { offline: false, latency: 20, downloadThroughput: total / 3, uploadThroughput: -1 });
  await slow.goto(`${server.origin}/`);
  await slow.waitForFunction(() => {
    const bar = document.getElementById('loading');
    return bar.value > 0 && bar.value < bar.max;
  }, { timeout: 20000 });
  const loading = await slow.evaluate(() => {
    const bar = document.getElementById('loading');
    return { max: bar.max, value: bar.value, hidden: bar.hidden, label: bar.getAttribute('aria-label'),
      valuetext: bar.getAttribute('aria-valuetext'), status: document.getElementById('status').textContent };
  });
  assert.equal(loading.max, total);
  assert.equal(loading.hidden, false);
  const totalText = `${(total / MIB).toFixed(1)} MB`;
  assert.match(loading.valuetext, new RegExp(`^[\\d.]+ (KB|MB|字节) / ${totalText}$`));
  assert.match(loading.status, new RegExp(`^正在加载：[\\d.]+ (KB|MB|字节) / ${totalText}（\\d?0%）。$`));
  const bars = [];
  const collect = (node) => {
    if (node.role === 'progressbar') bars.push(node);
    for (const child of node.children || []) collect(child);
  };
  collect(await slow.accessibility.snapshot({ interestingOnly: true }));
  assert.ok(bars.some((bar) => bar.name === '加载进度'), JSON.stringify(bars));
  // Once ready, both give way.
  await slow.waitForFunction(() => performance.getEntriesByName('quillet-ready').length > 0,
    { timeout: 60000 });
  assert.deepEqual(await slow.evaluate(() => ({
    hidden: document.getElementById('loading').hidden,
    status: document.getElementById('status').textContent,
  })), { hidden: true, status: '' });
  await slow.close();
});

test('a long run shows its progress, can be cancelled, and the page carries on', async () => {
  assert.equal(await pasteText(page, '中文,ab ', 3 * MIB), true);
  await page.focus('#source');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('progress').value >= 1, { timeout: 60000 });
  assert.equal(await page.$eval('#cancel', (b) => b.disabled), false);
  assert.equal(await page.$eval('#rows', (r) => r.getAttribute('aria-busy')), 'true');
  assert.deepEqual(await axeViolations(page), [], 'during a long run');
  await page.keyboard.press('Escape');
  const shown = await readPage(page);
  assert.equal(shown.status, '已取消。');
  // The cancelled run's rows go with its worker: none is left that could not be copied.
  assert.deepEqual(shown.rows, []);
  assert.deepEqual(shown.candidates, []);
  assert.equal(await page.$eval('#introduction', (note) => note.hidden), false);
  assert.equal(await page.$eval('#cancel', (b) => b.disabled), true);
  assert.deepEqual(await axeViolations(page), [], 'after a long run was cancelled');
  await typeText(page, 'ab');
  await runTyped(page);
  assertAsNative(await readPage(page), 'ab');
  // A run asked for during another replaces it, as a new run replaces the window's report.
  assert.equal(await pasteText(page, '中文,ab ', 3 * MIB), true);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('progress').value >= 1, { timeout: 60000 });
  await typeText(page, '%D6%D0%CE%C4');
  await runTyped(page);
  assertAsNative(await readPage(page), '%D6%D0%CE%C4');
});

test('a paste past 100 MiB is refused with a message; a long one is held, not put in the box', async () => {
  await typeText(page, 'ab');
  assert.equal(await pasteText(page, 'a', 100 * MIB - 1), true);
  assert.match((await readPage(page)).alert, /粘贴的文本太长.*100 MiB/);
  assert.equal(await page.$eval('#source', (box) => box.value), 'ab');
  // Less than the limit: held, and the box shows none of it.
  assert.equal(await pasteText(page, '中', 20 * MIB), true);
  assert.deepEqual(await page.$eval('#source', (box) => [box.value, box.readOnly]), ['', true]);
  assert.match(await page.$eval('#held', (note) => note.textContent), /20,971,5\d\d 个字符/);
  // Chinese is three bytes a character in UTF-8: twenty million more pass the limit.
  await page.$eval('#alert', (alert) => { alert.textContent = ''; });
  assert.equal(await pasteText(page, '文', 20 * MIB), true);
  assert.match((await readPage(page)).alert, /100 MiB/);
  await page.click('#clear-held');
  assert.deepEqual(await page.$eval('#source', (box) => [box.value, box.readOnly]), ['', false]);
});

test('memory running out in the worker is reported, and the page carries on', async () => {
  assert.equal(await pasteText(page, 'a', 95 * MIB), true);
  await page.focus('#source');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('alert').textContent.startsWith('内存不足'),
    { timeout: 240000, polling: 500 });
  if (screenshots) await page.screenshot({ path: join(screenshots, 'memory.png') });
  await page.click('#clear-held');
  await typeText(page, '%D6%D0%CE%C4');
  await runTyped(page);
  assertAsNative(await readPage(page), '%D6%D0%CE%C4');
});

test('nothing leaves the page: every request to its own files, the policy forbids others, no storage', async () => {
  assert.deepEqual(page.seen.requests.filter((url) =>
    !url.startsWith(`${server.origin}/`) && !url.startsWith(`blob:${server.origin}/`)), []);
  assert.deepEqual(page.seen.errors, []);
  const blocked = await page.evaluate(() =>
    fetch('http://127.0.0.2:9/').then(() => 'fetched', (error) => error.name));
  assert.equal(blocked, 'TypeError');
  const violation = 'CSP: connect-src blocked http://127.0.0.2:9/';
  for (let waited = 0; !page.seen.errors.includes(violation) && waited < 5000; waited += 50) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.ok(page.seen.errors.includes(violation), 'the policy did not stop the request');
  assert.ok(!page.seen.requests.some((url) => url.includes('127.0.0.2')), 'the request was made');
  assert.deepEqual(await page.evaluate(async () => ({
    cookie: document.cookie,
    local: localStorage.length,
    session: sessionStorage.length,
    databases: (await indexedDB.databases()).length,
    caches: (await caches.keys()).length,
  })), { cookie: '', local: 0, session: 0, databases: 0, caches: 0 });
});

test('the single file, opened from disk, works alone', async () => {
  const url = pathToFileURL(singleFile).href;
  const alone = await openPage(browser, url);
  for (const text of ['ab', '%D6%D0%CE%C4', '中文 ab,c']) {
    await typeText(alone, text);
    await runTyped(alone);
    assertAsNative(await readPage(alone), text);
  }
  assert.deepEqual(alone.seen.requests.filter((u) => u !== url && !u.startsWith('blob:') &&
    !u.startsWith('data:')), []);
  // A share link of the file runs too.
  const guesses = await alone.evaluate(() => performance.getEntriesByName('quillet-guess-done').length);
  await alone.evaluate(() => { location.hash = '#t=%25D6%25D0%25CE%25C4'; });
  await alone.waitForFunction((g) => performance.getEntriesByName('quillet-guess-done').length > g,
    { timeout: 60000 }, guesses);
  assertAsNative(await readPage(alone), '%D6%D0%CE%C4');
  assert.deepEqual(alone.seen.errors, []);
  await alone.close();
});


// Waits for a run that a click (not Enter) starts to be over.
async function afterRun(target, start) {
  const guesses = await target.evaluate(() => performance.getEntriesByName('quillet-guess-done').length);
  await start();
  await target.waitForFunction((g) => performance.getEntriesByName('quillet-guess-done').length > g,
    { timeout: 60000 }, guesses);
}

test('the status line names the answer the window names, by the core\'s one rule', async () => {
  const url = 'https://example.com/s?q=%E4%B8%AD%E6%96%87&x=1';
  await typeText(page, url);
  await runTyped(page);
  let shown = await readPage(page);
  assert.match(shown.status, /猜测：https:\/\/example\.com\/s\?q=中文&x=1（URL解码UTF8，0\.\d\d）$/);
  assert.deepEqual(shown.candidates.map((c) => c.answer), shown.candidates.map((_, i) => i === 0));
  // Noise has no answer, though it has candidates.
  await typeText(page, 'q7Zx');
  await runTyped(page);
  shown = await readPage(page);
  assert.match(shown.status, /猜测：没有读来自然的结果$/);
  assert.ok(shown.candidates.length > 0);
  assert.ok(shown.candidates.every((c) => !c.answer));
});

test('a copy says so beside the status line, which keeps the answer; what GBK lacks is named', async () => {
  await typeText(page, 'a😀b한%D6%D0%CE%C4');
  await runTyped(page);
  const before = await readPage(page);
  assert.equal(before.loss, '2 个字符 GBK 里没有，成了“?”：😀 U+1F600、한 U+D55C');
  await page.click('#row-18 .copy');
  await page.waitForFunction(() => document.getElementById('notice').textContent === '已复制第 18 行的结果。');
  assert.equal((await readPage(page)).status, before.status);
  // The notice goes; the answer stays.
  await page.waitForFunction(() => document.getElementById('notice').textContent === '', { timeout: 10000 });
  assert.equal((await readPage(page)).status, before.status);
  // A text GBK has whole loses nothing, and says nothing of it.
  await typeText(page, 'ab');
  await runTyped(page);
  assert.equal((await readPage(page)).loss, '');
});

// Base64 of a long text whose readings differ deep inside: every candidate starts alike.
function longBase64() {
  const readme = readFileSync(new URL('../../README.md', import.meta.url));
  const copies = Math.ceil((800 * 1024) / readme.length);
  return Buffer.concat(Array(copies).fill(readme)).subarray(0, 800 * 1024).toString('base64');
}

// Each candidate reads differently from the others in what the list shows of it: its steps, and
// the first line of its result.
function assertToldApart(shown) {
  const seen = shown.candidates.map((c) => `${c.steps} ${c.result.slice(0, 40)}`);
  assert.equal(new Set(seen).size, seen.length, seen.join('\n'));
}

test('candidates alike at their start show where they differ, and open whole', async () => {
  // English with a piece shown in the wrong code page deep inside, in Base64: read every way, the
  // readings agree for thousands of characters, all of them scoring 1.
  const english = readFileSync(new URL('../../README.md', import.meta.url), 'utf8').slice(0, 1300);
  const alike = Buffer.from(`${english.repeat(3)} ä¸­æ–‡æµ‹è¯• ${english}`).toString('base64');
  await setText(alike);
  await runTyped(page);
  let shown = await readPage(page);
  assertGuessAsNative(shown, alike);
  assertToldApart(shown);
  assert.ok(shown.candidates.filter((c) => c.alike).length >= 3, 'not shown from where they differ');
  if (screenshots) await page.screenshot({ path: join(screenshots, 'candidates-alike.png') });
  // A megabyte of Base64.
  const text = longBase64();
  assert.ok(text.length >= MIB);
  await clearText(page);
  assert.equal(await pasteText(page, text), true);
  await runTyped(page);
  shown = await readPage(page);
  assertGuessAsNative(shown, text);
  assertToldApart(shown);
  // Opened whole: the text, its bytes in hexadecimal, copied whole.
  const guess = nativeOf(['--guess', '--json'], text);
  await page.click('#candidates .candidate:nth-child(2) button[aria-label="查看全部（候选 2）"]');
  await page.waitForFunction(() => document.getElementById('viewer').open &&
    document.getElementById('viewer-body').textContent.length > 1000);
  const body = await page.$eval('#viewer-body', (b) => b.textContent);
  assert.equal(body, guess.candidates[1].result.slice(0, 1 << 20));
  await page.click('#viewer-copy');
  await page.waitForFunction(() => document.getElementById('notice').textContent === '已复制候选 2 的结果。');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), guess.candidates[1].result);
  await page.click('#viewer-as-hex');
  await page.waitForFunction(() => document.getElementById('viewer-body').classList.contains('hex') &&
    document.getElementById('viewer-body').textContent.startsWith('00000000'));
  const hex = guess.candidates[1].bytes;
  const firstLine = (await page.$eval('#viewer-body', (b) => b.textContent)).split('\n')[0];
  assert.equal(firstLine.slice(10, 58).replace(/ /g, ''), hex.slice(0, 32));
  assert.match(await page.$eval('#viewer-cut', (c) => c.textContent), /只显示了前 64\.0 KB/);
  assert.deepEqual(await axeViolations(page), []);
  if (screenshots) await page.screenshot({ path: join(screenshots, 'viewer-hex.png') });
  await page.keyboard.press('Escape');
  assert.equal(await page.$eval('#viewer', (d) => d.open), false);
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), '查看全部（候选 2）');
  assert.deepEqual(await axeViolations(page), []);
  await page.click('#clear-held');
});

test('on a phone, URL candidates show the part where they differ', async () => {
  await page.setViewport({ width: 390, height: 844 });
  try {
    const text = 'https://www.example.com/search/results?query=%E4%B8%AD%E6%96%87%E6%B5%8B%E8%AF%95&from=home';
    await typeText(page, text);
    await runTyped(page);
    assertAsNative(await readPage(page), text);
    // The first character that tells each candidate from its neighbours lies inside what is shown.
    const placed = await page.evaluate(() => [...document.querySelectorAll('#candidates .candidate')]
      .map((item) => {
        const result = item.querySelector('.candidate-result');
        const offset = Number(item.dataset.differs);
        if (offset < 0) return 'alike';
        const range = document.createRange();
        range.setStart(result.lastChild, offset);
        range.setEnd(result.lastChild, offset + 1);
        const at = range.getBoundingClientRect();
        const box = result.getBoundingClientRect();
        return at.right <= box.right + 1 && at.bottom <= box.bottom + 1 && at.height > 0;
      }));
    assert.ok(placed.length >= 2, `${placed.length} candidates`);
    assert.deepEqual(placed, placed.map(() => true));
    // Here the place is far in: some are shown from it.
    assert.ok((await readPage(page)).candidates.some((c) => c.alike));
    if (screenshots) await page.screenshot({ path: join(screenshots, 'phone-url-candidates.png') });
  } finally {
    await page.setViewport({ width: 1366, height: 768 });
  }
});

test('axe-core finds nothing before a run, after one, after a long one, on a laptop and a phone', async () => {
  const fresh = await openPage(browser, `${server.origin}/`);
  // Focus starts in the box, ready for typing.
  assert.equal(await fresh.evaluate(() => document.activeElement.id), 'source');
  assert.deepEqual(await axeViolations(fresh), [], 'before a run');
  await typeText(fresh, '%D6%D0%CE%C4');
  await runTyped(fresh);
  assert.deepEqual(await axeViolations(fresh), [], 'after a run');
  // Long rows scroll, and so can be reached with Tab.
  await fresh.$eval('#source', (box, value) => { box.value = value; },
    'Hello, 中文测试 ab%20cd 繁體　x=1;'.repeat(200));
  await runTyped(fresh);
  assert.equal(await fresh.$eval('#row-1 .row-result', (r) => r.tabIndex), 0);
  assert.deepEqual(await axeViolations(fresh), [], 'after a long run');
  await fresh.click('#more summary');
  assert.deepEqual(await axeViolations(fresh), [], 'with the tools open');
  await fresh.setViewport({ width: 390, height: 844 });
  assert.deepEqual(await axeViolations(fresh), [], 'on a phone');
  // A finger's targets: every button shown at least 44 pixels tall.
  const short = await fresh.evaluate(() => [...document.querySelectorAll('button, summary, select')]
    .filter((b) => b.offsetParent !== null && b.getBoundingClientRect().height < 44)
    .map((b) => `${b.id || b.textContent}: ${b.getBoundingClientRect().height}`));
  assert.deepEqual(short, []);
  // A touch screen has no Enter or Esc to press: the keyboard hint goes.
  assert.equal(await fresh.$eval('#source-hint', (h) => getComputedStyle(h).display === 'none'), false);
  await fresh.setViewport({ width: 390, height: 844, isMobile: true, hasTouch: true });
  await fresh.reload({ waitUntil: 'load' });
  await fresh.waitForFunction(() => performance.getEntriesByName('quillet-ready').length > 0);
  assert.equal(await fresh.$eval('#source-hint', (h) => getComputedStyle(h).display), 'none');
  assert.deepEqual(await axeViolations(fresh), [], 'on a touch screen');
  assert.deepEqual(fresh.seen.errors, []);
  await fresh.close();
});

// A browser's downloads, into a folder of their own.
async function downloadsOf(target) {
  const folder = mkdtempSync(join(tmpdir(), 'quillet-downloads-'));
  const session = await target.createCDPSession();
  await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: folder,
    eventsEnabled: true });
  return {
    async take(name, click) {
      await click();
      const path = join(folder, name);
      for (let waited = 0; waited < 10000; waited += 100) {
        if (readdirSync(folder).includes(name)) return readFileSync(path);
        await new Promise((resolve) => setTimeout(resolve, 100));
      }
      throw new Error(`no download ${name}: ${readdirSync(folder)}`);
    },
    remove: () => rmSync(folder, { recursive: true, force: true }),
  };
}

test('files in and out: bytes opened as GBK or UTF-8, a row\'s bytes and a candidate\'s downloaded, in hexadecimal', async () => {
  const folder = mkdtempSync(join(tmpdir(), 'quillet-files-'));
  const downloads = await downloadsOf(page);
  try {
    // GBK bytes as they stand, malformed ones among them, with a CR LF kept as it is.
    const gbk = Buffer.from([0xd6, 0xd0, 0xce, 0xc4, 0x0d, 0x0a, 0x81, 0x27, 0x25, 0x44, 0x36]);
    writeFileSync(join(folder, 'gbk.txt'), gbk);
    await page.click('#more summary');
    await page.select('#file-encoding', 'gbk');
    const input = await page.$('#file');
    await input.uploadFile(join(folder, 'gbk.txt'));
    await page.waitForFunction(() => !document.getElementById('held').hidden);
    assert.match(await page.$eval('#held-text', (t) => t.textContent), /文件 gbk\.txt 的 11 字节，按 GBK 读/);
    await afterRun(page, () => page.click('#run'));
    const report = native(['--encoding=gbk', '--json'], gbk);
    const shown = await readPage(page);
    assert.deepEqual(shown.rows.map((row) => row.result), report.rows.map((row) => row.result));
    // Row 4's GBK bytes: in hexadecimal, and downloaded.
    await page.click('#row-4 .open');
    await page.waitForFunction(() => document.getElementById('viewer').open);
    await page.click('#viewer-as-hex');
    await page.waitForFunction(() => document.getElementById('viewer-body').textContent.startsWith('00000000'));
    const dump = await page.$eval('#viewer-body', (b) => b.textContent);
    assert.equal(dump.split('\n').map((line) => line.slice(10, 59).replace(/ /g, '')).join(''),
      report.rows[3].bytes);
    const saved = await downloads.take('quillet-row-04.txt', () => page.click('#viewer-download'));
    assert.equal(saved.toString('hex'), report.rows[3].bytes);
    await page.click('#viewer-close');
    // The same bytes read as UTF-8: not UTF-8, which the page says.
    await page.select('#file-encoding', 'utf-8');
    assert.match(await page.$eval('#held-text', (t) => t.textContent), /按 UTF-8 读.*不是 UTF-8/);
    await afterRun(page, () => page.click('#run'));
    const utf8 = native(['--json'], gbk);
    assert.deepEqual((await readPage(page)).rows.map((row) => row.result), utf8.rows.map((row) => row.result));
    // A file dropped on the box; a candidate's bytes downloaded.
    await page.$eval('#run-form', (form) => {
      const data = new DataTransfer();
      data.items.add(new File([new TextEncoder().encode('JUU0JUI4JUFEJUU2JTk2JTg3')], 'dropped.txt'));
      form.dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
    });
    await page.waitForFunction(() => document.getElementById('held-text').textContent.includes('dropped.txt'));
    await afterRun(page, () => page.click('#run'));
    assert.equal((await readPage(page)).candidates[0].result, '中文');
    await page.click('#candidates .candidate:nth-child(1) button[aria-label="查看全部（候选 1）"]');
    await page.waitForFunction(() => document.getElementById('viewer').open);
    const candidate = await downloads.take('quillet-candidate-1.txt', () => page.click('#viewer-download'));
    assert.equal(candidate.toString('utf8'), '中文');
    await page.click('#viewer-close');
    await page.click('#clear-held');
    await page.click('#more summary');
  } finally {
    downloads.remove();
    rmSync(folder, { recursive: true, force: true });
  }
});

test('RC4 under a key of the user\'s, as quillet-report --key does', async () => {
  await page.click('#more summary');
  await page.type('#key', 'Key');
  assert.equal(await page.$eval('#key-set', (k) => k.hidden), false);
  await typeText(page, '中文');
  await runTyped(page);
  const report = native(['--key=Key', '--json', '--', '中文']);
  const shown = await readPage(page);
  assert.deepEqual(shown.rows.slice(0, 2).map((r) => r.result), report.rows.slice(0, 2).map((r) => r.result));
  assert.notEqual(shown.rows[0].result, native(['--json', '--', '中文']).rows[0].result);
  await typeText(page, report.rows[0].result);
  await runTyped(page);
  assert.equal((await readPage(page)).candidates[0].result, '中文');
  await page.$eval('#key', (k) => { k.value = ''; k.dispatchEvent(new Event('input')); });
  await page.click('#more summary');
});

test('a share link holds the text, the key only when asked, and runs when opened', async () => {
  await page.click('#more summary');
  await page.type('#key', 'Key');
  await typeText(page, '3D,4F,B9,45,');
  await page.click('#share');
  const link = await page.$eval('#share-link', (box) => box.value);
  assert.equal(link, `${server.origin}/#t=3D%2C4F%2CB9%2C45%2C`);
  assert.match((await readPage(page)).notice, /没有 RC4 密钥/);
  await page.click('#share-key');
  await page.click('#share');
  const keyed = await page.$eval('#share-link', (box) => box.value);
  assert.equal(keyed, `${server.origin}/#t=3D%2C4F%2CB9%2C45%2C&k=Key`);
  await page.$eval('#key', (k) => { k.value = ''; k.dispatchEvent(new Event('input')); });
  await page.click('#share-key');
  await page.click('#more summary');
  // Opened: the text and the key are taken, and run.
  const opened = await browser.newPage();
  const errors = [];
  opened.on('console', (message) => { if (message.type() === 'error') errors.push(message.text()); });
  const received = server.received.length;
  await opened.goto(keyed);
  await opened.waitForFunction(() => performance.getEntriesByName('quillet-guess-done').length > 0,
    { timeout: 60000 });
  assert.equal(await opened.$eval('#source', (box) => box.value), '3D,4F,B9,45,');
  assert.equal(await opened.$eval('#key', (box) => box.value), 'Key');
  assert.equal((await readPage(opened)).candidates[0].result, '中文');
  // The text went to no server: no request it had holds it.
  assert.deepEqual(server.received.slice(received).filter((url) => url.includes('3D') || url.includes('Key')), []);
  assert.ok(server.received.slice(received).includes('/'));
  // A link of a file's bytes, read as GBK.
  await afterRun(opened, () => opened.evaluate(() => { location.hash = '#b=1tDOxA&e=gbk'; }));
  assert.match(await opened.$eval('#held-text', (t) => t.textContent), /按 GBK 读/);
  assert.equal((await readPage(opened)).rows[0].result,
    native(['--encoding=gbk', '--json'], Buffer.from([0xd6, 0xd0, 0xce, 0xc4])).rows[0].result);
  assert.deepEqual(errors, []);
  await opened.close();
});

test('a candidate\'s steps applied to a new text', async () => {
  await typeText(page, 'JUU0JUI4JUFEJUU2JTk2JTg3');
  await runTyped(page);
  await page.click('#candidates .candidate:nth-child(1) button[aria-label="查看全部（候选 1）"]');
  await page.waitForFunction(() => document.getElementById('viewer').open);
  assert.equal(await page.$eval('#apply', (form) => form.hidden), false);
  await page.type('#apply-text', 'JUU2JUI1JThCJUU4JUFGJTk1');
  await page.click('#apply-run');
  await page.waitForFunction(() => !document.getElementById('apply-result').hidden);
  assert.equal(await page.$eval('#apply-result', (r) => r.textContent), '测试');
  assert.equal(await page.$eval('#apply-status', (r) => r.textContent), '已套用 BASE64解码 → URL解码UTF8：');
  assert.deepEqual(await axeViolations(page), []);
  await page.click('#apply-copy');
  await page.waitForFunction(() => document.getElementById('notice').textContent === '已复制套用的结果。');
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), '测试');
  if (screenshots) await page.screenshot({ path: join(screenshots, 'viewer-apply.png') });
  await page.keyboard.press('Escape');
});

test('screenshots: a marked row, and the page on a laptop and a phone, light and dark', { skip: !screenshots }, async () => {
  await typeText(page, '1tDOxA==');
  await runTyped(page);
  await page.evaluate(() => document.getElementById('row-6').scrollIntoView());
  await page.screenshot({ path: join(screenshots, 'marked.png') });
  for (const scheme of ['light', 'dark']) {
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    for (const [name, width, height] of [['laptop', 1366, 768], ['phone', 390, 844]]) {
      await page.setViewport({ width, height });
      await typeText(page, 'https://example.com/s?q=%E4%B8%AD%E6%96%87&x=1');
      await runTyped(page);
      await page.evaluate(() => window.scrollTo(0, 0));
      await page.screenshot({ path: join(screenshots, `${name}-${scheme}.png`) });
      await page.click('#candidates .candidate:nth-child(1) button[aria-label="查看全部（候选 1）"]');
      await page.waitForFunction(() => document.getElementById('viewer').open);
      await page.screenshot({ path: join(screenshots, `${name}-${scheme}-viewer.png`) });
      await page.keyboard.press('Escape');
    }
  }
  await page.emulateMediaFeatures([]);
  await page.setViewport({ width: 1366, height: 768 });
});
