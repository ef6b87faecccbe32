// The page in headless Chromium: texts typed as a person types them, every row and the guess
// held to the native quillet-report; the keyboard, the live regions, the progress of the load
// and of a run, and cancelling; what it refuses and what it survives; that nothing leaves the
// page's own files; the single file opened from disk; and screenshots to look at.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  clearText, launchChromium, openPage, pasteText, readPage, runTyped, serveFolder, typeText,
} from './browser.mjs';
import { texts } from './texts.mjs';

const site = process.env.QUILLET_SITE;
const singleFile = process.env.QUILLET_SINGLE_FILE;
const screenshots = process.env.QUILLET_SCREENSHOTS;
const MIB = 1 << 20;

function native(args) {
  const run = spawnSync(process.env.QUILLET_NATIVE_REPORT, [...args], { maxBuffer: 1 << 30 });
  return JSON.parse(run.stdout.toString('utf8'));
}

// The rows and the guess the page shows, against the native program's for the same text.
function assertAsNative(shown, text) {
  const report = native(['--json', '--', text]);
  assert.equal(shown.header, report.header, `${JSON.stringify(text)}: header`);
  assert.deepEqual(
    shown.rows.map((row) => ({ row: row.number, label: row.label, result: row.result })),
    report.rows.map((row) => ({ row: row.row, label: row.label, result: row.result })),
    `${JSON.stringify(text)}: rows`);
  const guess = native(['--guess', '--json', '--', text]);
  assert.deepEqual(shown.candidates, guess.candidates.map((c) => ({
    result: c.result,
    score: String(c.score),
    plausible: c.plausible,
    steps: c.steps.length > 0 ? c.steps.join(' → ') : '原文',
  })), `${JSON.stringify(text)}: guess`);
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
    assert.match(shown.status, /猜测原文：中文/);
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
  await page.waitForFunction(() => document.getElementById('status').textContent.startsWith('已复制第 3 行'));
  assert.equal(await page.evaluate(() => navigator.clipboard.readText()), report.rows[2].result);
  if (screenshots) {
    await page.evaluate(() => document.getElementById('row-1').scrollIntoView());
    await page.screenshot({ path: join(screenshots, 'long.png') });
  }
});

test('an empty text: the header, the message, no row and no guess', async () => {
  await typeText(page, '');
  await runTyped(page);
  const shown = await readPage(page);
  assert.equal(shown.header, '      Quillet 写软件找Marrowby');
  assert.equal(shown.alert, '请输入测试文本！！');
  assert.deepEqual(shown.rows, []);
  assert.deepEqual(shown.candidates, []);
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
  // From the box: 运行, then the guess's buttons, then the rows'.
  await typeText(page, '%D6%D0%CE%C4');
  await runTyped(page);
  await page.focus('#source');
  const order = [];
  for (let i = 0; i < 4; i++) {
    await page.keyboard.press('Tab');
    order.push(await page.evaluate(() =>
      document.activeElement.getAttribute('aria-label') || document.activeElement.textContent));
  }
  assert.deepEqual(order, ['运行', '复制候选 1 的结果', '把候选 1 用作测试文本', '复制候选 2 的结果']);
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
  await page.keyboard.press('Escape');
  const shown = await readPage(page);
  assert.equal(shown.status, '已取消。');
  assert.ok(shown.rows.length < 27, 'the run went on to its end');
  assert.equal(await page.$eval('#cancel', (b) => b.disabled), true);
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
  assert.deepEqual(alone.seen.errors, []);
  await alone.close();
});

test('screenshots: a marked row, and the page on a phone', { skip: !screenshots }, async () => {
  await typeText(page, '1tDOxA==');
  await runTyped(page);
  await page.evaluate(() => document.getElementById('row-6').scrollIntoView());
  await page.screenshot({ path: join(screenshots, 'marked.png') });
  await page.setViewport({ width: 390, height: 844 });
  await typeText(page, 'JUU0JUI4JUFEJUU2JTk2JTg3');
  await runTyped(page);
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.screenshot({ path: join(screenshots, 'phone.png') });
  await page.setViewport({ width: 1366, height: 768 });
});
