// The page: the source box, a run with its progress, the report's rows and the guess. The work
// is done by the core in a worker (core-client.js); this file only shows it.
'use strict';

// How much of each result is shown at once, in GBK bytes; the rest comes when asked for, up to
// what the browser lays out in a moment. Longer results are copied, not shown.
const START_BYTES = 4096;
const SHOW_ALL_BYTES = 1 << 20;
// A candidate shows its first two lines; more than this many characters would only be laid out
// unseen. Copying it, or taking it as the test text, takes all of it.
const CANDIDATE_SHOWN = 1000;
// A paste longer than this (in characters) is held instead of put in the box, whose layout of a
// long line without breaks takes the browser minutes and its memory.
const HELD_CHARACTERS = 1 << 20;
const GUESS_TOP = 5;
const COPIED_MS = 1500;
const MIB = 1 << 20;

function element(tag, attributes = {}, text) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

function sizeText(bytes) {
  if (bytes < 1024) return `${bytes} 字节`;
  if (bytes < MIB) return `${(bytes / 1024).toFixed(1)} KB`;
  return `${(bytes / MIB).toFixed(1)} MB`;
}

// A line break in the box is CR LF in the text, as the window reads one.
function typedText(value) {
  return value.replace(/\r?\n/g, '\r\n');
}

// The text's size in UTF-8 without encoding it when its length alone tells.
function exceedsUtf8Bytes(text, limit) {
  if (text.length > limit) return true;
  if (text.length * 3 <= limit) return false;
  return new TextEncoder().encode(text).length > limit;
}

// The start of a text, never half of a surrogate pair.
function startOf(text, characters) {
  if (text.length <= characters) return text;
  const end = /[\uD800-\uDBFF]/.test(text[characters - 1]) ? characters - 1 : characters;
  return `${text.slice(0, end)}…`;
}

// The start of a text on one line, for a sentence that names it.
function shortened(text, characters) {
  return startOf(text.slice(0, characters + 1).replace(/\s+/g, ' '), characters);
}

class QuilletPage {
  constructor() {
    const get = (id) => document.getElementById(id);
    this.form = get('run-form');
    this.source = get('source');
    this.heldNote = get('held');
    this.heldText = get('held-text');
    this.cancelButton = get('cancel');
    this.loading = get('loading');
    this.loadingText = ''; // where the loading is, in words
    this.loadingTenth = -1; // the last tenth of the download said in words
    this.progress = get('progress');
    this.status = get('status');
    this.alert = get('alert');
    this.candidates = get('candidates');
    this.guessNote = get('guess-note');
    this.reportHeading = get('report-heading');
    this.introduction = get('introduction');
    this.rows = get('rows');
    this.core = null;
    this.info = null; // what the core said of itself once ready
    this.runNumber = 0; // a run still shown has the latest number
    this.running = false;
    this.waiting = false; // a run asked for before the core was ready
    this.held = null; // a long pasted text, in place of the box's

    this.form.addEventListener('submit', (event) => {
      event.preventDefault();
      this.run();
    });
    this.source.addEventListener('keydown', (event) => {
      // Enter runs; Shift+Enter is a line break; an input method's Enter picks its candidate.
      if (event.key === 'Enter' && !event.shiftKey && !event.isComposing && event.keyCode !== 229) {
        event.preventDefault();
        this.form.requestSubmit();
      }
    });
    this.source.addEventListener('paste', (event) => this.checkPaste(event));
    this.cancelButton.addEventListener('click', () => this.cancel());
    get('clear-held').addEventListener('click', () => {
      this.setText('');
      this.source.focus();
    });
    document.addEventListener('keydown', (event) => {
      if (event.key === 'Escape' && this.running) {
        event.preventDefault();
        this.cancel();
      }
    });
  }

  async start() {
    this.sayLoading('正在加载…');
    try {
      this.core = new QuilletCore(await loadQuilletResources((received) => this.showLoaded(received)));
      if (this.loadingText !== '正在准备…') this.sayLoading('正在准备…');
      this.info = await this.core.start();
    } catch (error) {
      this.loading.hidden = true;
      this.say('');
      this.warn(`无法加载计算部分：${error.message}`);
      return;
    }
    this.loading.hidden = true;
    this.say('');
    if (this.info.languageError) {
      this.guessNote.textContent = `语言数据无法使用，猜测和标出可读的行都做不了：${this.info.languageError}`;
    }
    performance.mark('quillet-ready');
    if (this.waiting) this.run();
  }

  say(text) {
    this.status.textContent = text;
  }

  sayLoading(text) {
    this.loadingText = text;
    this.say(this.waiting ? `${text}加载完就运行。` : text);
  }

  // How much of the page's files has come, of all it fetches: on the bar as it comes, in words
  // at each tenth, so that a screen reader is not talked over. The files' sizes are as they
  // are, whatever a server compresses them to on the way.
  showLoaded(received) {
    const total = Number(this.loading.dataset.bytes) || 0;
    if (total === 0) return; // not counted by the build: the bar only says it is busy
    if (received >= total) {
      this.loading.removeAttribute('value'); // the module compiles: no telling how long
      this.loading.removeAttribute('aria-valuetext');
      if (this.loadingText !== '正在准备…') this.sayLoading('正在准备…');
      return;
    }
    const shown = `${sizeText(received)} / ${sizeText(total)}`;
    this.loading.max = total;
    this.loading.value = received;
    this.loading.setAttribute('aria-valuetext', shown);
    const tenth = Math.floor(received * 10 / total);
    if (tenth !== this.loadingTenth) {
      this.loadingTenth = tenth;
      this.sayLoading(`正在加载：${shown}（${tenth * 10}%）。`);
    }
  }

  warn(text) {
    this.alert.textContent = text;
  }

  // The text as it would be with the paste in place: refused past the limit, held when long.
  checkPaste(event) {
    if (!event.clipboardData) return;
    const pasted = event.clipboardData.getData('text/plain');
    const box = this.source;
    const text = this.held !== null ? this.held + pasted
      : box.value.slice(0, box.selectionStart) + pasted + box.value.slice(box.selectionEnd);
    if (this.info && exceedsUtf8Bytes(typedText(text), this.info.maxTextBytes)) {
      event.preventDefault();
      this.warn(`粘贴的文本太长：测试文本最多 ${this.info.maxTextBytes / MIB} MiB，和命令行一样。没有粘贴。`);
    } else if (text.length > HELD_CHARACTERS) {
      event.preventDefault();
      this.setText(text);
    }
  }

  // Puts a text in the box, or holds it when it is too long for the box.
  setText(text) {
    const held = text.length > HELD_CHARACTERS;
    this.held = held ? text : null;
    this.source.value = held ? '' : text;
    this.source.readOnly = held;
    this.heldNote.hidden = !held;
    this.heldText.textContent = held
      ? `测试文本是粘贴的 ${text.length.toLocaleString('zh-CN')} 个字符，太长，不在框里显示。按运行处理它。`
      : '';
  }

  setRunning(running) {
    this.running = running;
    this.cancelButton.disabled = !running;
    this.progress.hidden = !running;
    this.rows.setAttribute('aria-busy', String(running));
  }

  async run() {
    if (!this.info) {
      this.waiting = true;
      this.sayLoading(this.loadingText);
      return;
    }
    this.waiting = false;
    const text = typedText(this.held ?? this.source.value);
    this.warn('');
    if (exceedsUtf8Bytes(text, this.info.maxTextBytes)) {
      this.warn(`测试文本太长：最多 ${this.info.maxTextBytes / MIB} MiB，和命令行一样。没有运行。`);
      return;
    }
    // A run started during another replaces it, as a new run replaces the window's report.
    if (this.running) this.core.cancel();
    const run = ++this.runNumber;
    this.reportHeading.textContent = this.info.header;
    this.introduction.hidden = true;
    this.rows.replaceChildren();
    this.candidates.replaceChildren();
    this.guessNote.textContent = '';
    this.progress.value = 0;
    this.setRunning(true);
    this.say('正在运行…');
    try {
      const message = await this.core.report(text, START_BYTES, (rows) => {
        if (run === this.runNumber) this.addRows(rows);
      });
      if (run !== this.runNumber) return;
      performance.mark('quillet-report-done');
      if (message) {
        this.say('');
        this.warn(message);
        this.source.focus();
        return;
      }
      const marked = [...this.rows.querySelectorAll('.row.marked .row-number')].map((n) => n.textContent);
      const done = `完成：${this.rows.children.length} 行。`;
      const summary = marked.length > 0
        ? `${done}第 ${marked.join('、')} 行读起来像自然文本，已标出。`
        : done;
      this.say(`${summary}正在猜测原文…`);
      this.rows.setAttribute('aria-busy', 'false');
      this.guessNote.textContent = '正在猜测…';
      const guess = await this.core.guess(text, GUESS_TOP);
      if (run !== this.runNumber) return;
      performance.mark('quillet-guess-done');
      this.say(`${summary}${this.showGuess(guess)}`);
    } catch (error) {
      if (run === this.runNumber) this.stopped(error);
    } finally {
      if (run === this.runNumber) this.setRunning(false);
    }
  }

  cancel() {
    if (!this.running) return;
    this.runNumber++;
    this.core.cancel();
    this.setRunning(false);
    this.say('已取消。');
    this.guessNote.textContent = '';
    this.source.focus();
  }

  stopped(error) {
    this.say('');
    if (error.kind === 'memory') {
      this.warn('内存不足：这段文本的报告太大，浏览器给的内存放不下，没有做完。页面可以继续用，换一段短些的文本试试。');
    } else if (error.kind !== 'cancelled') {
      this.warn(`出错了：${error.message}。计算部分已重新启动，可以再运行。`);
    }
  }

  addRows(rows) {
    const fragment = document.createDocumentFragment();
    for (const row of rows) fragment.append(this.rowElement(row));
    this.rows.append(fragment);
    this.progress.value = rows[rows.length - 1].number;
  }

  rowElement(row) {
    const item = element('li', { class: row.marked ? 'row marked' : 'row', id: `row-${row.number}` });
    const head = element('h3', { class: 'row-head' });
    head.append(element('span', { class: 'row-number' }, String(row.number)), ' ',
      element('span', { class: 'row-label' }, row.label));
    if (row.marked) {
      head.append(' ', element('span', {
        class: 'row-mark',
        title: '这一行的结果读起来像自然的中文或英文，测试文本本身却不像',
      }, '可读'));
    }
    const result = element('div', { class: 'row-result' }, row.start);
    const copy = element('button', {
      type: 'button', class: 'copy', 'aria-label': `复制第 ${row.number} 行（${row.label}）的结果`,
    }, '复制');
    copy.addEventListener('click', () => this.copyRow(row, copy));
    item.append(head, result, copy);
    if (!row.whole && row.size > SHOW_ALL_BYTES) {
      item.append(element('p', { class: 'row-more' },
        `只显示了开头，共 ${sizeText(row.size)}，太长，不全部显示；复制可得全部。`));
    } else if (!row.whole) {
      const more = element('p', { class: 'row-more' }, `只显示了开头，共 ${sizeText(row.size)}。`);
      const all = element('button', { type: 'button', class: 'link' }, '显示全部');
      all.addEventListener('click', async () => {
        const text = await this.wholeRow(row);
        if (text === null) return;
        result.textContent = text;
        result.classList.add('whole');
        more.remove();
        result.focus();
      });
      result.tabIndex = -1;
      more.append(all);
      item.append(more);
    }
    return item;
  }

  async wholeRow(row) {
    if (row.whole) return row.start;
    try {
      const text = await this.core.rowText(row.number - 1);
      if (text === null) this.warn('这一行属于已经结束的报告，请再运行一次。');
      return text;
    } catch (error) {
      this.stopped(error);
      return null;
    }
  }

  async copyRow(row, button) {
    const text = await this.wholeRow(row);
    if (text !== null) await this.copy(text, button, `已复制第 ${row.number} 行的结果。`);
  }

  async copy(text, button, done) {
    let copied = false;
    try {
      await navigator.clipboard.writeText(text);
      copied = true;
    } catch {
      // Without the clipboard interface (a page not served over https or from this computer).
      const area = element('textarea', { class: 'offscreen', readonly: '' });
      area.value = text;
      document.body.append(area);
      area.select();
      copied = document.execCommand('copy');
      area.remove();
      button.focus();
    }
    if (!copied) {
      this.warn('无法复制：浏览器不让这个页面使用剪贴板。');
      return;
    }
    this.say(done);
    const label = button.textContent;
    button.textContent = '已复制';
    setTimeout(() => { button.textContent = label; }, COPIED_MS);
  }

  // Lists the candidates and returns a sentence that says the best one.
  showGuess(guess) {
    this.candidates.replaceChildren();
    if (!guess) {
      this.guessNote.textContent = `没有可用的语言数据，无法猜测：${this.info.languageError}`;
      return '';
    }
    this.guessNote.textContent = guess.candidates.length > 0 ? '' : '没有候选。';
    guess.candidates.forEach((candidate, index) => {
      this.candidates.append(this.candidateElement(candidate, index + 1));
    });
    const best = guess.candidates[0];
    if (!best) return '';
    const steps = best.steps.length > 0 ? best.steps.join(' → ') : '原文';
    return `猜测原文：${shortened(this.candidateText(best), 40)}（${steps}，${best.score}${best.plausible ? '，可信' : ''}）。`;
  }

  candidateText(candidate) {
    return candidate.file_type ? `[${candidate.file_type}]` : candidate.result;
  }

  candidateElement(candidate, number) {
    const item = element('li', { class: candidate.plausible ? 'candidate plausible' : 'candidate' });
    const text = this.candidateText(candidate);
    const result = element('div', { class: 'candidate-result' }, startOf(text, CANDIDATE_SHOWN));
    const meta = element('p', { class: 'candidate-meta' });
    meta.append(element('span', { class: 'score', title: '分数：0 到 1，越大越像自然的中文或英文' },
      String(candidate.score)));
    if (candidate.plausible) meta.append(' ', element('span', { class: 'plausible-mark' }, '可信'));
    meta.append(' ', element('span', { class: 'steps' },
      candidate.steps.length > 0 ? candidate.steps.join(' → ') : '原文'));
    const copy = element('button', { type: 'button', 'aria-label': `复制候选 ${number} 的结果` }, '复制结果');
    copy.addEventListener('click', () =>
      this.copy(this.candidateText(candidate), copy, `已复制候选 ${number} 的结果。`));
    const use = element('button', { type: 'button', 'aria-label': `把候选 ${number} 用作测试文本` },
      '用作测试文本');
    use.addEventListener('click', () => {
      this.setText(candidate.result.replace(/\r\n/g, '\n'));
      this.source.focus();
      this.run();
    });
    const actions = element('div', { class: 'candidate-actions' });
    actions.append(copy, use);
    item.append(result, meta, actions);
    return item;
  }
}

new QuilletPage().start();
