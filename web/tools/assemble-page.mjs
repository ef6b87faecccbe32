// Lays the page out twice: as the site's static files, and as one HTML file that carries
// everything (its scripts and style inline, the WebAssembly and the language data in Base64)
// and works when opened from disk.
//
// node assemble-page.mjs PAGE_DIR GLUE_JS CORE_WASM LANGUAGE_DAT ICON_SVG SITE_DIR SINGLE_HTML
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

const [pageDir, glue, wasm, language, icon, siteDir, singleFile] = process.argv.slice(2);
const scripts = ['resources.js', 'core-client.js', 'bytes.js', 'viewer.js', 'share.js', 'page.js'];
const read = (path) => readFileSync(path, 'utf8');

// The worker's script: emscripten's glue, then what the worker does with it.
const workerSource = `${read(glue)}\n${read(join(pageDir, 'worker.js'))}`;

mkdirSync(siteDir, { recursive: true });
for (const name of ['quillet.css', ...scripts]) {
  copyFileSync(join(pageDir, name), join(siteDir, name));
}
// The page counts what it fetches before it is ready against their sizes.
const fetchedBytes = Buffer.byteLength(workerSource) + statSync(wasm).size + statSync(language).size;
writeFileSync(join(siteDir, 'index.html'),
  replaceOnce(read(join(pageDir, 'index.html')), 'data-bytes="0"', `data-bytes="${fetchedBytes}"`));
writeFileSync(join(siteDir, 'quillet-worker.js'), workerSource);
writeFileSync(join(siteDir, 'quillet-core.wasm'), readFileSync(wasm)); // not executable, as the linker leaves it
copyFileSync(language, join(siteDir, 'language.dat'));
copyFileSync(icon, join(siteDir, 'quillet.svg'));

// The single file. Inline blocks end at the first "</script" and misbehave after "<!--": none of
// what goes inline may hold either.
function inlineSafe(name, text) {
  if (/<\/script|<!--/i.test(text)) throw new Error(`${name} cannot go inline: it holds </script or <!--`);
  return text;
}
function replaceOnce(html, from, to) {
  const at = html.indexOf(from);
  if (at < 0 || html.indexOf(from, at + 1) >= 0) throw new Error(`index.html: not once: ${from}`);
  return html.slice(0, at) + to + html.slice(at + from.length);
}
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const base64 = (path) => readFileSync(path).toString('base64').replace(/.{1,100}/g, '$&\n');

const style = `\n${inlineSafe('quillet.css', read(join(pageDir, 'quillet.css')))}`;
const script = `\n${scripts.map((name) => inlineSafe(name, read(join(pageDir, name)))).join('\n')}`;
const iconUrl = `data:image/svg+xml;base64,${readFileSync(icon).toString('base64')}`;
// Only the page's own inline script and style run; the worker, made from a blob:, keeps the
// policy; there is nothing to fetch.
const policy = ["default-src 'none'", `script-src ${hash(script)} 'wasm-unsafe-eval'`,
  'worker-src blob:', "connect-src 'none'", `style-src ${hash(style)}`, 'img-src data:',
  "base-uri 'none'", "form-action 'none'"].join('; ');

let html = read(join(pageDir, 'index.html'));
html = html.replace(/<meta http-equiv="Content-Security-Policy" content="[^"]*">/,
  () => `<meta http-equiv="Content-Security-Policy" content="${policy}">`);
if (!html.includes(policy)) throw new Error('index.html: no Content-Security-Policy to replace');
html = replaceOnce(html, '<link rel="stylesheet" href="quillet.css">', `<style>${style}</style>`);
html = replaceOnce(html, 'href="quillet.svg"', `href="${iconUrl}"`);
html = replaceOnce(html, 'src="quillet.svg"', `src="${iconUrl}"`);
html = replaceOnce(html, scripts.map((name) => `<script src="${name}"></script>`).join('\n'), [
  `<script type="text/plain" id="quillet-worker">\n${inlineSafe('the worker', workerSource)}</script>`,
  `<script type="application/octet-stream" id="quillet-core-wasm">\n${base64(wasm)}</script>`,
  `<script type="application/octet-stream" id="quillet-language">\n${base64(language)}</script>`,
  `<script>${script}</script>`,
].join('\n'));
writeFileSync(singleFile, html);
