// What the worker is made of, from wherever the page came: the site's own files, fetched, or
// the blocks the single file carries inline (its WebAssembly and language data in Base64).
// The module is compiled once, here, for every worker the page starts. onReceived hears how
// many bytes of the site's files have come so far, as they come.
'use strict';

async function loadQuilletResources(onReceived) {
  const inline = (id) => document.getElementById(id);
  let workerSource, wasm, language;
  if (inline('quillet-core-wasm')) {
    workerSource = inline('quillet-worker').textContent;
    wasm = quilletFromBase64(inline('quillet-core-wasm').textContent);
    language = quilletFromBase64(inline('quillet-language').textContent);
  } else {
    let received = 0;
    const fetched = async (name) => {
      const response = await fetch(name);
      if (!response.ok) throw new Error(`${name}: ${response.status} ${response.statusText}`);
      const chunks = [];
      let size = 0;
      for (const reader = response.body.getReader(); ;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        size += value.length;
        received += value.length;
        onReceived(received);
      }
      const bytes = new Uint8Array(size);
      let at = 0;
      for (const chunk of chunks) {
        bytes.set(chunk, at);
        at += chunk.length;
      }
      return bytes.buffer;
    };
    let worker;
    [worker, wasm, language] = await Promise.all(
      ['quillet-worker.js', 'quillet-core.wasm', 'language.dat'].map(fetched));
    workerSource = new TextDecoder().decode(worker);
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
