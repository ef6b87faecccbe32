// What the page's tests and figures share: the site served on this computer, Debian's
// Chromium driven headless (no browser is downloaded), and the page's own ways of saying where
// it is (its live regions and its performance marks).
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { extname, join, normalize } from 'node:path';
import puppeteer from 'puppeteer-core';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.wasm': 'application/wasm',
  '.dat': 'application/octet-stream',
};

// The site's files as any static server serves them, on a free port of 127.0.0.1; received lists
// each request's target as the server got it.
export async function serveFolder(folder) {
  const received = [];
  const server = createServer((request, response) => {
    received.push(request.url);
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname));
    const file = join(folder, path.endsWith('/') ? `${path}index.html` : path);
    try {
      if (!file.startsWith(folder) || !statSync(file).isFile()) throw new Error('no file');
      response.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream' });
      response.end(readFileSync(file));
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    received,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

export async function launchChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'quillet-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-quic', '--lang=zh-CN',
      `--user-data-dir=${profile}`],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A page of the browser at the laptop size the page is made for, with every request it makes,
// every policy violation and every error noted, loaded until the core is ready.
export async function openPage(browser, url) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  const seen = { requests: [], violations: [], errors: [] };
  page.on('request', (request) => seen.requests.push(request.url()));
  page.on('pageerror', (error) => seen.errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') seen.errors.push(message.text());
  });
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) =>
      console.error(`CSP: ${event.violatedDirective} blocked ${event.blockedURI}`));
  });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('quillet-ready').length > 0,
    { timeout: 20000 });
  page.seen = seen;
  return page;
}

const marks = (page, name) =>
  page.evaluate((n) => performance.getEntriesByName(n).length, name);

// Empties the source box, and lets go of a long text it held.
export async function clearText(page) {
  if (!(await page.$eval('#held', (note) => note.hidden))) await page.click('#clear-held');
  await page.$eval('#source', (box) => { box.value = ''; });
}

// Types a text into the source box as a person would: a line break (CR LF in the text) is
// Shift+Enter; characters outside the keyboard come as an input method gives them.
export async function typeText(page, text) {
  await clearText(page);
  await page.focus('#source');
  const lines = text.split('\r\n');
  for (let i = 0; i < lines.length; i++) {
    if (i > 0) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Enter');
      await page.keyboard.up('Shift');
    }
    for (const character of lines[i]) {
      if (/^[\x21-\x7e]$/.test(character) && character !== '\\') await page.keyboard.type(character);
      else await page.keyboard.sendCharacter(character);
    }
  }
}

// Pastes piece, repeated count times, into the source box as the clipboard would hand it over
// (made in the page: a text of megabytes would choke the protocol that drives it); returns
// whether the page took the paste over (a long text it holds, or one it refuses).
export function pasteText(page, piece, count = 1) {
  return page.$eval('#source', (box, text, times) => {
    const data = new DataTransfer();
    data.setData('text/plain', text.repeat(times));
    const paste = new ClipboardEvent('paste', { clipboardData: data, bubbles: true, cancelable: true });
    box.dispatchEvent(paste);
    return paste.defaultPrevented;
  }, piece, count);
}

// Presses Enter in the source box and waits until the run is over: the report and the guess,
// or the report alone when it ended with a message.
export async function runTyped(page) {
  const reports = await marks(page, 'quillet-report-done');
  const guesses = await marks(page, 'quillet-guess-done');
  await page.focus('#source');
  await page.keyboard.press('Enter');
  await page.waitForFunction((r, g) =>
    performance.getEntriesByName('quillet-report-done').length > r &&
      (performance.getEntriesByName('quillet-guess-done').length > g ||
        document.getElementById('alert').textContent !== ''),
  { timeout: 60000 }, reports, guesses);
}

// The report as the page shows it, and the guess.
export function readPage(page) {
  return page.evaluate(() => ({
    header: document.getElementById('report-heading').textContent,
    rows: [...document.querySelectorAll('#rows .row')].map((row) => ({
      number: Number(row.querySelector('.row-number').textContent),
      label: row.querySelector('.row-label').textContent,
      result: row.querySelector('.row-result').textContent,
      marked: row.classList.contains('marked'),
      whole: !row.querySelector('.row-more'),
    })),
    candidates: [...document.querySelectorAll('#candidates .candidate')].map((item) => ({
      result: item.querySelector('.candidate-result').textContent,
      score: item.querySelector('.score').textContent,
      plausible: item.classList.contains('plausible'),
      steps: item.querySelector('.steps').textContent,
      answer: item.classList.contains('answer'),
      // Shown from where it differs from its neighbours, its alike start left out.
      alike: Boolean(item.querySelector('.alike')),
    })),
    status: document.getElementById('status').textContent,
    notice: document.getElementById('notice').textContent,
    loss: document.getElementById('loss').hidden ? '' : document.getElementById('loss').textContent,
    alert: document.getElementById('alert').textContent,
  }));
}

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// What axe-core finds wrong with the page as it is now, in its own words: the rule, and the
// elements that break it. The script is handed to the page by the browser's own tools, which the
// page's policy does not stop and which add nothing the page can request.
export async function axeViolations(page) {
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.evaluate(axeSource);
  const violations = await page.evaluate(async () => (await window.axe.run(document)).violations);
  return violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}
