// A row's result or a candidate opened whole, in a dialog: as text or as its bytes in
// hexadecimal, to copy or download; a candidate also to take as the test text, or to have its
// steps applied to another text.
'use strict';

// How many characters the dialog lays out at once; copying or downloading takes all of them.
const VIEW_CHARACTERS = 1 << 20;

class QuilletViewer {
  constructor(page) {
    const get = (id) => document.getElementById(id);
    this.page = page;
    this.dialog = get('viewer');
    this.title = get('viewer-title');
    this.meta = get('viewer-meta');
    this.asText = get('viewer-as-text');
    this.asHex = get('viewer-as-hex');
    this.body = get('viewer-body');
    this.cut = get('viewer-cut');
    this.copyButton = get('viewer-copy');
    this.downloadButton = get('viewer-download');
    this.useButton = get('viewer-use');
    this.applyForm = get('apply');
    this.applyText = get('apply-text');
    this.applyStatus = get('apply-status');
    this.applyResult = get('apply-result');
    this.applyCopy = get('apply-copy');
    this.item = null;
    this.shown = 0; // which opening is shown, so that a late answer for an earlier one is dropped

    get('viewer-close').addEventListener('click', () => this.dialog.close());
    this.asText.addEventListener('click', () => this.show('text'));
    this.asHex.addEventListener('click', () => this.show('hex'));
    this.copyButton.addEventListener('click', async () => {
      const text = await this.item.text();
      if (text !== null) await this.page.copy(text, this.copyButton, this.item.copied);
    });
    this.downloadButton.addEventListener('click', async () => {
      const bytes = await this.item.bytes();
      if (bytes !== null) downloadBytes(bytes, this.item.fileName);
    });
    this.useButton.addEventListener('click', () => {
      const use = this.item.use;
      this.dialog.close();
      use();
    });
    this.applyForm.addEventListener('submit', (event) => {
      event.preventDefault();
      this.apply();
    });
    this.applyCopy.addEventListener('click', () =>
      this.page.copy(this.applyResult.textContent, this.applyCopy, '已复制套用的结果。'));
    this.dialog.addEventListener('close', () => {
      this.shown++;
      this.item?.opener?.focus();
    });
  }

  // item: { title, meta, text(), bytes() (both async, null when gone), fileName, copied (what
  // a copy says), use (or null), steps (a candidate's, or null), opener (focused again after) }.
  open(item) {
    this.item = item;
    this.title.textContent = item.title;
    this.meta.textContent = item.meta;
    this.useButton.hidden = !item.use;
    const applicable = Array.isArray(item.steps) && item.steps.length > 0;
    this.applyForm.hidden = !applicable;
    this.applyText.value = '';
    this.applyStatus.textContent = '';
    this.applyResult.hidden = true;
    this.applyCopy.hidden = true;
    this.dialog.showModal();
    this.show('text');
  }

  async show(how) {
    const shown = ++this.shown;
    this.asText.setAttribute('aria-pressed', String(how === 'text'));
    this.asHex.setAttribute('aria-pressed', String(how === 'hex'));
    this.body.classList.toggle('hex', how === 'hex');
    this.body.textContent = '正在取…';
    this.cut.textContent = '';
    if (how === 'text') {
      const text = await this.item.text();
      if (shown !== this.shown) return;
      if (text === null) {
        this.body.textContent = '';
        return;
      }
      this.body.textContent = startOf(text, VIEW_CHARACTERS);
      if (text.length > VIEW_CHARACTERS) {
        this.cut.textContent = `只显示了前 ${VIEW_CHARACTERS.toLocaleString('zh-CN')} 个字符，共 ${text.length.toLocaleString('zh-CN')} 个；复制或下载可得全部。`;
      }
    } else {
      const bytes = await this.item.bytes();
      if (shown !== this.shown) return;
      if (bytes === null) {
        this.body.textContent = '';
        return;
      }
      this.body.textContent = hexDump(bytes);
      this.cut.textContent = bytes.length > HEX_SHOWN_BYTES
        ? `只显示了前 ${sizeText(HEX_SHOWN_BYTES)}，共 ${sizeText(bytes.length)}；下载可得全部。`
        : `${sizeText(bytes.length)}。`;
    }
  }

  async apply() {
    const steps = this.item.steps;
    this.applyStatus.textContent = '正在套用…';
    let applied;
    try {
      applied = await this.page.applySteps(steps, this.applyText.value.replace(/\r?\n/g, '\r\n'));
    } catch (error) {
      this.applyStatus.textContent = '';
      this.page.stopped(error);
      return;
    }
    if (!applied) {
      this.applyStatus.textContent = '没有可用的语言数据，无法套用。';
    } else if (applied.unknown !== undefined) {
      this.applyStatus.textContent = `不认识的步骤：${applied.unknown}`;
    } else {
      this.applyStatus.textContent = `已套用 ${steps.join(' → ')}：`;
      this.applyResult.textContent = applied.result;
      this.applyResult.hidden = false;
      this.applyCopy.hidden = false;
    }
  }
}
