// quillet-report.js under Node against the native quillet-report: the same bytes out and the
// same exit status for every text of the table, as an argument, on standard input and line by
// line, for the report and for the guess.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { texts, gbkBytes } from './texts.mjs';

const nodeProgram = process.env.QUILLET_NODE_REPORT;
const nativeProgram = process.env.QUILLET_NATIVE_REPORT;

function run(program, args, input, env = process.env) {
  const command = program.endsWith('.js') ? process.execPath : program;
  const commandArgs = program.endsWith('.js') ? [program, ...args] : args;
  const result = spawnSync(command, commandArgs, { input, env, maxBuffer: 1 << 30 });
  assert.equal(result.error, undefined, `${program} did not run`);
  return { status: result.status, stdout: result.stdout, stderr: result.stderr };
}

function assertSameRun(args, input, what, env = process.env) {
  const native = run(nativeProgram, args, input, env);
  const wasm = run(nodeProgram, args, input, env);
  assert.equal(wasm.status, native.status, `${what}: exit status`);
  assert.ok(wasm.stdout.equals(native.stdout), `${what}: standard output differs`);
  assert.ok(wasm.stderr.equals(native.stderr), `${what}: standard error differs`);
}

test('every text as an argument: the report as JSON and as text, and the guess', () => {
  for (const text of texts) {
    for (const options of [['--json'], [], ['--guess', '--json'], ['--guess', '--top=3']]) {
      assertSameRun([...options, '--', text], undefined, `${options.join(' ')} ${JSON.stringify(text)}`);
    }
  }
});

test('the texts line by line on standard input, and one at a time', () => {
  const lines = texts.filter((text) => !text.includes('\n')).join('\n') + '\n';
  assertSameRun(['--lines', '--json'], lines, '--lines --json');
  assertSameRun(['--lines', '--guess', '--json'], lines, '--lines --guess --json');
  assertSameRun([], 'x\r\ny\r\n', 'a text with a line break on standard input');
});

test('malformed GBK bytes as they stand', () => {
  for (const bytes of gbkBytes) {
    const input = Buffer.from(bytes);
    assertSameRun(['--encoding=gbk'], input, `--encoding=gbk ${input.toString('hex')}`);
    assertSameRun(['--encoding=gbk', '--json'], input, `--encoding=gbk --json ${input.toString('hex')}`);
  }
});

test('empty texts, zero bytes, bad options, help and version', () => {
  for (const [args, input] of [
    [[''], undefined],
    [['--json', ''], undefined],
    [[], ''],
    [[], 'ab\0cd'],
    [['--lines'], 'a\n\nb\n'],
    [['--no-such-option'], undefined],
    [['--top=0', '--guess', 'ab'], undefined],
    [['--lines', 'ab'], undefined],
    [['--help'], undefined],
    [['--version'], undefined],
  ]) {
    assertSameRun(args, input, `${JSON.stringify(args)} ${JSON.stringify(input)}`);
  }
});

test('messages in the language the environment names, as gettext reads it', () => {
  const chinese = { ...process.env, LC_ALL: '', LC_MESSAGES: '', LANG: 'C', LANGUAGE: 'zh_CN' };
  for (const [args, input] of [
    [['--bogus'], undefined],
    [['--help'], undefined],
    [['--lines'], Buffer.from('a\n\n\xD6\xD0\n', 'latin1')],
  ]) {
    // In the C locale LANGUAGE is ignored: English, as with no language named at all.
    const english = run(nodeProgram, args, input, { ...chinese, LANGUAGE: '' });
    const said = run(nodeProgram, args, input, chinese);
    assert.ok(said.stderr.equals(english.stderr) && said.stdout.equals(english.stdout),
      `${args}: English in the C locale`);
    for (const env of [{ ...chinese, LANG: 'zh_CN.UTF-8' }, { ...chinese, LC_ALL: 'zh_CN.UTF-8@x', LANGUAGE: '' }]) {
      const wasm = run(nodeProgram, args, input, env);
      // Native gettext needs an installed locale; C.UTF-8 is one, and LANGUAGE names the rest.
      const native = run(nativeProgram, args, input, { ...env, LC_ALL: 'C.UTF-8', LANGUAGE: 'zh_CN' });
      assert.ok(wasm.stderr.equals(native.stderr), `${args} under ${env.LANG} ${env.LC_ALL}: standard error differs`);
      assert.ok(wasm.stdout.equals(native.stdout), `${args}: standard output differs`);
    }
  }
});

test('arguments that are not UTF-8 as the bytes given, where the system keeps them', () => {
  // Node decodes arguments as UTF-8; the shell hands both programs the bytes D6 D0 (中 in GBK).
  for (const args of [['--encoding=gbk', '--rows=27'], ['--rows=4'], ['--guess', '--json']]) {
    const script = 'exec "$@" "$(printf "\\326\\320")"';
    const viaShell = (program) => {
      const command = program.endsWith('.js') ? [process.execPath, program] : [program];
      return spawnSync('sh', ['-c', script, 'sh', ...command, ...args]);
    };
    const native = viaShell(nativeProgram);
    const wasm = viaShell(nodeProgram);
    assert.equal(wasm.status, native.status, `${args}: exit status`);
    assert.ok(wasm.stdout.equals(native.stdout), `${args}: standard output differs`);
    assert.ok(wasm.stderr.equals(native.stderr), `${args}: standard error differs`);
  }
});
