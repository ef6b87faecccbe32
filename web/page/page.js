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
// How long a passing notice (a copy) stays before the line is empty again.
const NOTICE_MS = 4000;
const MIB = 1 << 20;
// Candidates alike at their start, when the place they differ from their neighbours is out of
// view, show from this many characters before it: enough to see where in the text it is.
const BEFORE_DIFFERENCE = 12;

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

// How many UTF-16 units two texts share at their start, never half of a surrogate pair.
function sharedStart(a, b) {
  const most = Math.min(a.length, b.length);
  let at = 0;
  while (at < most && a.charCodeAt(at) === b.charCodeAt(at)) at++;
  if (at > 0 && at < most && /[\uD800-\uDBFF]/.test(a[at - 1])) at--;
  return at;
}

// Where each text stops reading like its neighbours in the list: the longer start it shares with
// the one before or the one after.
function differences(texts) {
  return texts.map((text, i) => Math.max(
    i > 0 ? sharedStart(text, texts[i - 1]) : 0,
    i + 1 < texts.length ? sharedStart(text, texts[i + 1]) : 0));
}

// A file's bytes before the first zero byte: the text ends there, as the command line has it.
function beforeZeroByte(bytes) {
  const at = bytes.indexOf(0);
  return at < 0 ? { bytes, zeroAt: 0 } : { bytes: bytes.subarray(0, at), zeroAt: at + 1 };
}

// A text on one line, as the window's guess list shows it: each line break as "⏎".
function oneLine(text) {
  return text.replace(/\r?\n/g, ' ⏎ ');
}

function utf8Bytes(text) {
  return new TextEncoder().encode(text);
}

class QuilletPage {
  constructor() {
    const get = (id) => document.getElementById(id);
    this.form = get('run-form');
    this.source = get('source');
    this.heldNote = get('held');
    this.heldText = get('held-text');
    this.cancelButton = get('cancel');
    this.fileInput = get('file');
    this.fileEncoding = get('file-encoding');
    this.keyInput = get('key');
    this.keySet = get('key-set');
    this.shareKey = get('share-key');
    this.shareOut = get('share-out');
    this.shareLinkBox = get('share-link');
    this.loading = get('loading');
    this.loadingText = ''; // where the loading is, in words
    this.loadingTenth = -1; // the last tenth of the download said in words
    this.progress = get('progress');
    this.status = get('status');
    this.notice = get('notice');
    this.noticeTimer = 0;
    this.loss = get('loss');
    this.alert = get('alert');
    this.guessSection = get('guess');
    this.candidates = get('candidates');
    this.guessNote = get('guess-note');
    this.guessIntroduction = this.guessNote.textContent;
    this.reportHeading = get('report-heading');
    this.introduction = get('introduction');
    this.rows = get('rows');
    this.viewer = new QuilletViewer(this);
    this.core = null;
    this.info = null; // what the core said of itself once ready
    this.runNumber = 0; // a run still shown has the latest number
    this.running = false;
    this.waiting = false; // a run asked for before the core was ready
    // The text when it is not the box's: a long paste { text }, or a file { bytes, gbk, name }.
    this.held = null;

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
      if (event.key === 'Escape' && this.running && !this.viewer.dialog.open) {
        event.preventDefault();
        this.cancel();
      }
    });
    this.fileInput.addEventListener('change', () => {
      const file = this.fileInput.files[0];
      this.fileInput.value = '';
      if (file) this.openFile(file);
    });
    this.fileEncoding.addEventListener('change', () => {
      if (this.held?.bytes) this.holdFile(this.held.bytes, this.fileEncoding.value === 'gbk', this.held.name);
    });
    this.form.addEventListener('dragover', (event) => {
      if (!event.dataTransfer.types.includes('Files')) return;
      event.preventDefault();
      this.form.classList.add('dropping');
    });
    this.form.addEventListener('dragleave', () => this.form.classList.remove('dropping'));
    this.form.addEventListener('drop', (event) => {
      this.form.classList.remove('dropping');
      const file = event.dataTransfer.files[0];
      if (!file) return;
      event.preventDefault();
      this.openFile(file);
    });
    this.keyInput.addEventListener('input', () => { this.keySet.hidden = this.keyInput.value === ''; });
    get('share').addEventListener('click', () => this.share());
    get('copy-share').addEventListener('click', (event) =>
      this.copy(this.shareLinkBox.value, event.currentTarget, '已复制分享链接。'));
    window.addEventListener('hashchange', () => this.openLink());
    let resizing = 0;
    window.addEventListener('resize', () => {
      clearTimeout(resizing);
      resizing = setTimeout(() => {
        this.markScrollable(this.rows.children);
        this.placeDifferences();
      }, 200);
    });
    this.source.focus();
  }

  async start() {
    this.openLink();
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

  // A passing word (a copy done): beside the status line, which keeps the run's answer.
  tell(text) {
    clearTimeout(this.noticeTimer);
    this.notice.textContent = text;
    this.noticeTimer = setTimeout(() => { this.notice.textContent = ''; }, NOTICE_MS);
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
    if (!event.clipboardData || this.held?.bytes) return; // a file's text takes no paste
    const pasted = event.clipboardData.getData('text/plain');
    const box = this.source;
    const text = this.held ? this.held.text + pasted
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
    this.held = held ? { text } : null;
    this.source.value = held ? '' : text;
    this.source.readOnly = held;
    this.heldNote.hidden = !held;
    this.heldText.textContent = held
      ? `测试文本是粘贴的 ${text.length.toLocaleString('zh-CN')} 个字符，太长，不在框里显示。按运行处理它。`
      : '';
  }

  // A file's bytes as the test text, as they stand: read as GBK, or as UTF-8.
  async openFile(file) {
    this.warn('');
    if (this.info && file.size > this.info.maxTextBytes) {
      this.warn(`文件太大：测试文本最多 ${this.info.maxTextBytes / MIB} MiB，和命令行一样。没有打开。`);
      return;
    }
    let bytes;
    try {
      bytes = new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      this.warn(`无法读取文件 ${file.name}：${error.message}`);
      return;
    }
    this.holdFile(bytes, this.fileEncoding.value === 'gbk', file.name);
    this.source.focus();
  }

  holdFile(whole, gbk, name) {
    const { bytes, zeroAt } = beforeZeroByte(whole);
    this.held = { bytes, gbk, name };
    let valid = true;
    let text;
    try {
      text = new TextDecoder(gbk ? 'gbk' : 'utf-8', { fatal: !gbk }).decode(bytes);
    } catch {
      valid = false;
      text = new TextDecoder('utf-8').decode(bytes);
    }
    const shown = text.length <= HELD_CHARACTERS;
    this.source.value = shown ? text : '';
    this.source.readOnly = true;
    this.heldNote.hidden = false;
    const notes = [`测试文本是文件 ${name} 的 ${sizeText(bytes.length)}，按 ${gbk ? 'GBK' : 'UTF-8'} 读，字节照原样${shown ? '' : '（太长，不在框里显示）'}。`];
    if (zeroAt > 0) notes.push(`文件的第 ${zeroAt} 个字节是零字节，测试文本到它之前为止。`);
    if (!valid) notes.push('它不是 UTF-8：也许该按 GBK 读。');
    this.heldText.textContent = notes.join('');
  }

  // What a run takes: the box's text or the one held, typed; or a file's bytes.
  input() {
    if (this.held?.bytes) return { bytes: this.held.bytes, gbk: this.held.gbk };
    return { text: typedText(this.held?.text ?? this.source.value) };
  }

  // The test text (and the key, when asked) in a link, shown to be copied; nothing is sent.
  share() {
    const link = shareLink(location.href, this.input(), this.shareKey.checked ? this.keyInput.value : '');
    if (link === null) {
      this.shareOut.hidden = true;
      this.warn('测试文本太长，放不进链接：浏览器的链接最多约 2 MB。');
      return;
    }
    this.warn('');
    this.shareLinkBox.value = link;
    this.shareOut.hidden = false;
    this.shareLinkBox.focus();
    this.shareLinkBox.select();
    this.tell(this.shareKey.checked && this.keyInput.value
      ? '链接已生成，里面有测试文本和 RC4 密钥。' : '链接已生成，里面有测试文本，没有 RC4 密钥。');
  }

  // A share link opened: its text (and key) taken, and run.
  openLink() {
    const shared = sharedInput(location.hash);
    if (!shared) return;
    if (shared.input.bytes) {
      this.fileEncoding.value = shared.input.gbk ? 'gbk' : 'utf-8';
      this.holdFile(shared.input.bytes, shared.input.gbk, '（来自链接）');
    } else {
      this.setText(shared.input.text.replace(/\r\n/g, '\n'));
    }
    this.keyInput.value = shared.key;
    this.keySet.hidden = shared.key === '';
    this.run();
  }

  setRunning(running) {
    this.running = running;
    this.cancelButton.disabled = !running;
    this.progress.hidden = !running;
    this.rows.setAttribute('aria-busy', String(running));
  }

  // No report and no guess shown: as the page first was, or as a cancelled run leaves it (its
  // worker, with the rows' whole results, is gone).
  clearResults() {
    this.reportHeading.textContent = '报告';
    this.introduction.hidden = false;
    this.rows.replaceChildren();
    this.candidates.replaceChildren();
    this.guessSection.hidden = false;
    this.guessNote.textContent = this.info?.languageError
      ? `语言数据无法使用，猜测和标出可读的行都做不了：${this.info.languageError}`
      : this.guessIntroduction;
  }

  async run() {
    if (!this.info) {
      this.waiting = true;
      this.sayLoading(this.loadingText);
      return;
    }
    this.waiting = false;
    const input = this.input();
    const key = this.keyInput.value;
    this.warn('');
    if (input.bytes ? input.bytes.length > this.info.maxTextBytes
      : exceedsUtf8Bytes(input.text, this.info.maxTextBytes)) {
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
    this.guessSection.hidden = false;
    this.guessNote.textContent = '';
    this.loss.hidden = true;
    this.progress.value = 0;
    this.setRunning(true);
    this.say('正在运行…');
    try {
      const { message, loss } = await this.core.report(input, key, START_BYTES, (rows) => {
        if (run === this.runNumber) this.addRows(rows);
      });
      if (run !== this.runNumber) return;
      performance.mark('quillet-report-done');
      this.loss.textContent = loss;
      this.loss.hidden = loss === '';
      if (message) {
        this.say('');
        this.warn(message);
        this.guessSection.hidden = true; // nothing to guess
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
      const guess = await this.core.guess(input, key, GUESS_TOP);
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
    this.clearResults();
    this.say('已取消。');
    this.source.focus();
  }

  // A run that did not end well: its worker is gone, and the rows' whole results with it.
  stopped(error) {
    this.say('');
    if (error.kind === 'memory') {
      this.clearResults();
      this.warn('内存不足：这段文本的报告太大，浏览器给的内存放不下，没有做完。页面可以继续用，换一段短些的文本试试。');
    } else if (error.kind !== 'cancelled') {
      this.clearResults();
      this.warn(`出错了：${error.message}。计算部分已重新启动，可以再运行。`);
    }
  }

  addRows(rows) {
    const fragment = document.createDocumentFragment();
    const added = rows.map((row) => this.rowElement(row));
    fragment.append(...added);
    this.rows.append(fragment);
    this.progress.value = rows[rows.length - 1].number;
    this.markScrollable(added);
  }

  // A result that scrolls can be reached with Tab, and scrolled with the keys.
  markScrollable(items) {
    for (const item of items) {
      const result = item.querySelector('.row-result');
      if (result.scrollHeight > result.clientHeight + 1) result.tabIndex = 0;
      else result.removeAttribute('tabindex');
    }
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
    const open = element('button', {
      type: 'button', class: 'open', 'aria-label': `查看第 ${row.number} 行（${row.label}）的结果和字节`,
    }, '查看');
    open.addEventListener('click', () => this.viewer.open({
      title: `第 ${row.number} 行：${row.label}`,
      meta: `结果 ${sizeText(row.size)}（GBK）。下载得到的是这些 GBK 字节。`,
      text: () => this.wholeRow(row),
      bytes: () => this.rowBytes(row),
      fileName: `quillet-row-${String(row.number).padStart(2, '0')}.txt`,
      copied: `已复制第 ${row.number} 行的结果。`,
      use: null,
      steps: null,
      opener: open,
    }));
    const actions = element('div', { class: 'row-actions' });
    actions.append(copy, open);
    item.append(head, result, actions);
    if (!row.whole && row.size > SHOW_ALL_BYTES) {
      item.append(element('p', { class: 'row-more' },
        `只显示了开头，共 ${sizeText(row.size)}，太长，不全部显示；复制、查看或下载可得全部。`));
    } else if (!row.whole) {
      const more = element('p', { class: 'row-more' }, `只显示了开头，共 ${sizeText(row.size)}。`);
      const all = element('button', { type: 'button', class: 'link' }, '显示全部');
      all.addEventListener('click', async () => {
        const text = await this.wholeRow(row);
        if (text === null) return;
        result.textContent = text;
        result.classList.add('whole');
        more.remove();
        this.markScrollable([item]);
        result.tabIndex = 0;
        result.focus();
      });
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

  async rowBytes(row) {
    try {
      const bytes = await this.core.rowBytes(row.number - 1);
      if (bytes === null) this.warn('这一行属于已经结束的报告，请再运行一次。');
      return bytes;
    } catch (error) {
      this.stopped(error);
      return null;
    }
  }

  applySteps(steps, text) {
    if (!this.core) return Promise.resolve(null);
    return this.core.applySteps(steps, text, this.keyInput.value);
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
      (button.closest('dialog') ?? document.body).append(area);
      area.select();
      copied = document.execCommand('copy');
      area.remove();
      button.focus();
    }
    if (!copied) {
      this.warn('无法复制：浏览器不让这个页面使用剪贴板。');
      return;
    }
    this.tell(done);
  }

  // Lists the candidates and returns the line that names the answer, as the window's status
  // line names it.
  showGuess(shown) {
    this.candidates.replaceChildren();
    if (!shown) {
      this.guessNote.textContent = `没有可用的语言数据，无法猜测：${this.info.languageError}`;
      return '';
    }
    const { candidates } = shown.guess;
    this.guessNote.textContent = candidates.length > 0 ? '' : '没有候选。';
    const texts = candidates.map((candidate) => this.candidateText(candidate));
    const alike = differences(texts);
    candidates.forEach((candidate, index) => {
      this.candidates.append(this.candidateElement(candidate, index, texts, alike[index],
        shown.answer === index));
    });
    this.placeDifferences();
    return shown.summary;
  }

  candidateText(candidate) {
    return candidate.file_type ? `[${candidate.file_type}]` : candidate.result;
  }

  // A candidate's steps first, then its result from where it differs from its neighbours.
  candidateElement(candidate, index, texts, alike, answer) {
    const number = index + 1;
    const classes = ['candidate'];
    if (candidate.plausible) classes.push('plausible');
    if (answer) classes.push('answer');
    const item = element('li', { class: classes.join(' ') });
    const meta = element('p', { class: 'candidate-meta' });
    meta.append(element('span', { class: 'steps' },
      candidate.steps.length > 0 ? candidate.steps.join(' → ') : '原文'), ' ',
    element('span', { class: 'score', title: '分数：0 到 1，越大越像自然的中文或英文' },
      String(candidate.score)));
    if (candidate.plausible) meta.append(' ', element('span', { class: 'plausible-mark' }, '可信'));
    if (answer) meta.append(' ', element('span', { class: 'answer-mark' }, '答案'));
    const text = texts[index];
    const result = element('div', { class: 'candidate-result' });
    const same = element('p', { class: 'candidate-same' });
    item.quilletResult = { text, alike };
    const copy = element('button', { type: 'button', 'aria-label': `复制结果（候选 ${number}）` }, '复制结果');
    copy.addEventListener('click', () => this.copy(text, copy, `已复制候选 ${number} 的结果。`));
    const use = candidate.file_type ? null : () => {
      this.setText(candidate.result.replace(/\r\n/g, '\n'));
      this.source.focus();
      this.run();
    };
    const actions = element('div', { class: 'candidate-actions' });
    actions.append(copy);
    if (use) {
      const useButton = element('button', { type: 'button', 'aria-label': `把候选 ${number} 用作测试文本` },
        '用作测试文本');
      useButton.addEventListener('click', use);
      actions.append(useButton);
    }
    const open = element('button', { type: 'button', 'aria-label': `查看全部（候选 ${number}）` }, '查看全部');
    const bytes = candidate.file_type ? bytesFromHex(candidate.bytes) : null;
    open.addEventListener('click', () => this.viewer.open({
      title: `候选 ${number}：${candidate.steps.length > 0 ? candidate.steps.join(' → ') : '原文'}`,
      meta: `分数 ${candidate.score}${candidate.plausible ? '，可信' : ''}。${candidate.file_type
        ? `字节是一个文件：${candidate.file_type}。` : '下载得到的是它的 UTF-8 字节。'}`,
      text: async () => text,
      bytes: async () => bytes ?? utf8Bytes(candidate.result),
      fileName: `quillet-candidate-${number}.${candidate.file_type ? 'bin' : 'txt'}`,
      copied: `已复制候选 ${number} 的结果。`,
      use,
      steps: candidate.steps,
      opener: open,
    }));
    actions.append(open);
    item.append(meta, result, same, actions);
    return item;
  }

  // Each candidate's result whole where the place it differs from its neighbours is in view;
  // else from a little before that place, its alike start left out. data-differs: where, in the
  // text shown, it differs (-1: nowhere, it reads as a neighbour does).
  placeDifferences() {
    for (const item of this.candidates.children) {
      const { text, alike } = item.quilletResult;
      const result = item.querySelector('.candidate-result');
      const same = item.querySelector('.candidate-same');
      const shown = (from) => startOf(oneLine(text.slice(from, from + CANDIDATE_SHOWN + 1)), CANDIDATE_SHOWN);
      result.replaceChildren(shown(0));
      same.textContent = alike >= text.length ? '和相邻的候选结果相同，只是步骤不同。' : '';
      const at = oneLine(text.slice(0, alike)).length; // where it differs, in what is shown
      item.dataset.differs = alike >= text.length ? '-1' : String(at);
      if (alike === 0 || alike >= text.length || at < CANDIDATE_SHOWN && this.inView(result, at)) {
        continue;
      }
      let from = Math.max(alike - BEFORE_DIFFERENCE, 0);
      if (/[\uDC00-\uDFFF]/.test(text[from])) from--;
      result.replaceChildren(element('span', { class: 'alike', 'aria-hidden': 'true' }, '…'), shown(from));
      item.dataset.differs = String(oneLine(text.slice(from, alike)).length);
      same.textContent = `开头 ${alike.toLocaleString('zh-CN')} 个字符和相邻的候选相同，从不同处显示。`;
    }
  }

  // Whether the character at offset of an element's text lies inside what the element shows.
  inView(element, offset) {
    const node = element.lastChild;
    const range = document.createRange();
    range.setStart(node, offset);
    range.setEnd(node, offset + 1);
    const at = range.getBoundingClientRect();
    const box = element.getBoundingClientRect();
    return at.height > 0 && at.bottom <= box.bottom + 1 && at.right <= box.right + 1;
  }
}

new QuilletPage().start();
