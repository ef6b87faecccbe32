// What the worker is made of, from wherever the page came: the site's own files, fetched, or
// the blocks the single file carries inline (its WebAssembly and language data in Base64).
// The module is compiled once, here, for every worker the page starts.
'use strict';

async function loadQuilletResources() {
  const inline = (id) => document.getElementById(id);
  let workerSource, wasm, language;
  if (inline('quillet-core-wasm')) {
    workerSource = inline('quillet-worker').textContent;
    wasm = quilletFromBase64(inline('quillet-core-wasm').textContent);
    language = quilletFromBase64(inline('quillet-language').textContent);
  } else {
    const fetched = (name) =>
      fetch(name).then((response) => {
        if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
        return response;
      });
    [workerSource, wasm, language] = await Promise.all([
      fetched('quillet-worker.js').then((r) => r.text()),
      fetched('quillet-core.wasm').then((r) => r.arrayBuffer()),
      fetched('language.dat').then((r) => r.arrayBuffer()),
    ]);
  }
  return { workerSource, module: await WebAssembly.compile(wasm), language };
}

function quilletFromBase64(text) {
  const clean = text.replace(/\s+/g, '');
  if (Uint8Array.fromBase64) return Uint8Array.fromBase64(clean).buffer;
  const binary = atob(clean);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes.buffer;
}
