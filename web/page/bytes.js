// Bytes as the page shows and hands them out: a hex dump, a download, and Base64url for a link.
'use strict';

// A hex dump shows this many bytes at most (4,096 lines): more would only be laid out unseen.
// A download gives them all.
const HEX_SHOWN_BYTES = 1 << 16;

function hexByte(value) {
  return value.toString(16).padStart(2, '0');
}

// As xxd and hexdump -C lay bytes out: offset, sixteen bytes in two groups, their ASCII.
function hexDump(bytes, most = HEX_SHOWN_BYTES) {
  const lines = [];
  const end = Math.min(bytes.length, most);
  for (let at = 0; at < end; at += 16) {
    const line = bytes.subarray(at, Math.min(at + 16, end));
    let hex = '';
    let ascii = '';
    for (let i = 0; i < 16; i++) {
      if (i === 8) hex += ' ';
      hex += i < line.length ? `${hexByte(line[i])} ` : '   ';
      if (i < line.length) ascii += line[i] >= 0x20 && line[i] < 0x7f ? String.fromCharCode(line[i]) : '.';
    }
    lines.push(`${at.toString(16).padStart(8, '0')}  ${hex} |${ascii}|`);
  }
  return lines.join('\n');
}

// Hands bytes to the browser as a file to save.
function downloadBytes(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

function bytesFromHex(hex) {
  const bytes = new Uint8Array(hex.length / 2);
  for (let i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
  return bytes;
}

function base64UrlFromBytes(bytes) {
  let binary = '';
  for (let at = 0; at < bytes.length; at += 0x8000) {
    binary += String.fromCharCode(...bytes.subarray(at, at + 0x8000));
  }
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

// null when the text is no Base64url.
function bytesFromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) return null;
  try {
    const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
    const bytes = new Uint8Array(binary.length);
    for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
    return bytes;
  } catch {
    return null;
  }
}
