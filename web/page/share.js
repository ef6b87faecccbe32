// A link that holds the test text, in the part after "#", which browsers send to no server: made
// only when asked for, and run when opened.
//   #t=TEXT                     a typed text, percent-encoded UTF-8
//   #b=BASE64URL&e=gbk|utf-8    a file's bytes as they stand, and how they are read
//   &k=KEY                      RC4's key, only when the user asks for it
'use strict';

// Chromium takes links up to 2 MB; past that a link would not open whole.
const SHARE_MOST_CHARACTERS = 2 * 1000 * 1000;

function shareLink(base, input, key) {
  const parts = input.bytes
    ? [`b=${base64UrlFromBytes(input.bytes)}`, `e=${input.gbk ? 'gbk' : 'utf-8'}`]
    : [`t=${encodeURIComponent(input.text)}`];
  if (key) parts.push(`k=${encodeURIComponent(key)}`);
  const link = `${base.split('#')[0]}#${parts.join('&')}`;
  return link.length <= SHARE_MOST_CHARACTERS ? link : null;
}

// What a link's fragment holds: { input, key }, or null when it is no share link (or broken).
function sharedInput(hash) {
  const fields = new Map();
  for (const part of hash.replace(/^#/, '').split('&')) {
    const at = part.indexOf('=');
    if (at > 0) fields.set(part.slice(0, at), part.slice(at + 1));
  }
  try {
    const key = fields.has('k') ? decodeURIComponent(fields.get('k')) : '';
    if (fields.has('t')) return { input: { text: decodeURIComponent(fields.get('t')) }, key };
    if (fields.has('b')) {
      const bytes = bytesFromBase64Url(fields.get('b'));
      if (bytes === null) return null;
      return { input: { bytes, gbk: fields.get('e') !== 'utf-8' }, key };
    }
  } catch {
    // A broken percent-encoding: no text to run.
  }
  return null;
}
