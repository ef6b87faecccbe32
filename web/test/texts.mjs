// The texts the WebAssembly builds are held to the native quillet-report on: what a person can
// type or paste into the page, as the report sees it (a line break typed on the page is CR LF,
// as the window reads one). Each group says what it is there for.

export const texts = [
  // ASCII, and markup that must stay text.
  'ab',
  'Hello, World! 123',
  'a+b=c&d=%41',
  '<script>alert(1)</script>',

  // Chinese, simplified and traditional.
  '中文',
  '繁體中文測試',
  '中文 ab,c',
  '今天天气很好，我们去公园散步吧。',

  // The edges of GBK a person reaches by typing: the euro sign is the one-byte 80 (at the end, and
  // before a comma, a space or an apostrophe that the cleaning and the escape rows look at),
  // U+F8F5 the one-byte FF, U+E000 the user-defined area, characters GBK lacks become "?",
  // combining marks compose where GBK has the result.
  '100€',
  '€,€ €',
  "€'s",
  '\uF8F5\uF8F5a',
  '\uE000\uE5E5',
  'a😀b',
  'e\u0301 A\u030A',
  '\uFFFD',
  // Malformed GBK made by the rows from what was typed: decoders that give a lone lead byte, a
  // lead byte before an apostrophe, and FF and 80 around them.
  '%81%27',
  'gSc=',
  '%FF%80%A1',
  '&#55357;&#56832;',
  '%u00FF%uD800%uDC00',
  '&#20013;&#25991;',

  // What rows 15 and 16 make of the script engine's string literal: quotes, backslashes and
  // escapes of every kind, a literal that tries to end early, an escape cut short.
  "it's",
  'a\\b',
  '\\u4e2d\\x41\\101',
  '%u4E2D%u6587',
  '\'"\\',
  '\\',
  "'+eval('1')+'",
  '</script><!--',
  '%',
  '%u',
  '%uZZZZ',
  '\\u{1F600}',

  // Every separator the cleaning of rows 2 and 8 removes, alone and together.
  ',',
  ' ',
  '　',
  'x,y z',
  '1, 2,　3',
  'x\r\ny',
  'a\r\n\r\nb, c',

  // Encoded texts whose decoding reads naturally.
  '%D6%D0%CE%C4',
  'JUU0JUI4JUFEJUU2JTk2JTg3',
  '1tDOxA==',
  '涓枃',
];

// GBK bytes as they stand (quillet-report --encoding=gbk), which only the command line takes:
// malformed sequences of every kind.
export const gbkBytes = [
  [0x81, 0x27],
  [0xd6, 0xd0, 0x81],
  [0xff, 0x80, 0xa1, 0xa1],
  [0x81, 0x7f, 0x41],
  [0xa1, 0x20, 0x2c, 0xa1, 0xa1, 0x0d, 0x0a, 0x2c],
  [0x25, 0x75, 0xd6, 0xd0, 0x27, 0x5c],
];
