#!/bin/bash
# Another build of quillet-report (quillet-report.exe under Wine) gives byte for byte what the
# native one gives: standard output, standard error and exit status, on a table of texts as
# arguments, on standard input, as GBK bytes and as lines, with the options that change what is
# written; and, under a Chinese interface language, the same Chinese messages.
#   report_program_matches.sh NATIVE_QUILLET_REPORT OTHER_QUILLET_REPORT [RUNNER]
# RUNNER runs the other program (wine). The texts go through the command line as UTF-8, which
# Wine reads in the C.UTF-8 locale.
set -u
native=$1
other=$2
runner=${3:-}
export LC_ALL=C.UTF-8 LANGUAGE=
if [ ! -x "$native" ]; then
  echo "FAIL: no native quillet-report to hold the other to (QUILLET_NATIVE_REPORT): [$native]"
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

# compare NAME INPUT_FILE ARGUMENT...: both programs on the same input and arguments.
compare() {
  local name=$1 input=$2
  shift 2
  cases=$((cases + 1))
  "$native" "$@" <"$input" >"$work/native.out" 2>"$work/native.err"
  echo $? >"$work/native.status"
  ${runner:+"$runner"} "$other" "$@" <"$input" >"$work/other.out" 2>"$work/other.err"
  echo $? >"$work/other.status"
  local stream
  for stream in status out err; do
    if ! cmp -s "$work/native.$stream" "$work/other.$stream"; then
      echo "FAIL: $name ($*): standard $stream differs"
      cmp "$work/native.$stream" "$work/other.$stream" | head -n 1
      echo "status $(cat "$work/native.status") and $(cat "$work/other.status"); the other said:"
      head -c 500 "$work/other.err"
      failures=$((failures + 1))
      return
    fi
  done
}

repeat() {  # repeat COUNT TEXT
  local out="" k
  for ((k = 0; k < $1; ++k)); do out+=$2; done
  printf '%s' "$out"
}

texts=(
  'ab' '中文' ' ' 'x,y z' $'1, 2,\u30003' '-x' '100€' $'a\U0001F600b' $'e\u0301 A\u030A'
  '%D6%D0%CE%C4' '%E4%B8%AD%E6%96%87' '%u4E2D%u6587' '5Lit5paH' '1tDOxA=='
  'JUU0JUI4JUFEJUU2JTk2JTg3' '&#20013;&#25991;' '\u4e2d\u6587' '\xe4\xb8\xad' '涓枃' 'ÖÐÎÄ'
  'ä¸­æ–‡' '繁體中文' "it's a 'quote'" '=?UTF-8?B?5Lit5paH?=' '=E4=B8=AD=E6=96=87'
  'eyJhbGciOiJIUzI1NiJ9.eyJuYW1lIjoi5Lit5paHIn0.c2lnbmF0dXJl' 'www.xn--fiq228c.com'
  'iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNkYPhfDwAChwGA60e6kgAAAABJRU5ErkJggg=='
  'H4sIAAAAAAACA3uyY+2zae1PwCQAoD0RjwwAAAA=' '<a title="&quot;中&quot;">x</a>'
  $'a\tb' $'trailing CR\r' '"q" \\ back\\slash'
  "$(repeat 5000 x)" "$(repeat 600 网页上很多文本都不知道)" "$(repeat 300 'the quick brown fox jumps ')"
)

empty=$work/empty
: >"$empty"
for ((k = 0; k < ${#texts[@]}; ++k)); do
  text=${texts[k]}
  compare "text $k" "$empty" -- "$text"
  compare "text $k" "$empty" --json -- "$text"
  compare "text $k" "$empty" --guess --json --top=3 -- "$text"
  compare "text $k" "$empty" --rows=1,2,4,8,13-14 --key=Key -- "$text"
  printf '%s\n' "$text" >"$work/input"
  compare "text $k on standard input" "$work/input"
  printf '%s' "$text" | iconv -c -f UTF-8 -t CP936 >"$work/input"
  compare "text $k in GBK" "$work/input" --encoding=gbk
  compare "text $k in GBK" "$work/input" --encoding=gbk --json
done

# Every text a line of its own, CR LF and byte 1A among them, on one thread and on two.
lines=$work/lines
printf '%s\n' "${texts[@]}" >"$lines"
printf 'cr lf\r\nsub \x1A byte\nzero \x00 byte\n\nlast' >>"$lines"
compare "lines" "$lines" --lines
compare "lines" "$lines" --lines --json
compare "lines" "$lines" --lines --jobs=2
compare "lines" "$lines" --lines --json --jobs=2
compare "lines" "$lines" --lines --guess --json
compare "lines" "$lines" --lines --guess

# The empty text, a bad command line, and what the program says of itself.
compare "empty" "$empty" ''
compare "empty" "$empty"
compare "empty" "$empty" --json ''
compare "bad option" "$empty" --bogus
compare "bad value" "$empty" --encoding=latin1 ab
compare "help" "$empty" --help
compare "version" "$empty" --version
compare "list" "$empty" --list
compare "list" "$empty" --list --json

# Chinese messages: under LANGUAGE=zh_CN natively, under a Chinese interface language on Windows
# (Wine takes it from LC_ALL; its arguments stay ASCII here, since a locale Debian may not have
# garbles the others).
chinese() {
  local name=$1 input=$2
  shift 2
  cases=$((cases + 1))
  LANGUAGE=zh_CN "$native" "$@" <"$input" >"$work/native.out" 2>&1
  echo $? >>"$work/native.out"
  LC_ALL=zh_CN.UTF-8 ${runner:+"$runner"} "$other" "$@" <"$input" >"$work/other.out" 2>&1
  echo $? >>"$work/other.out"
  if ! cmp -s "$work/native.out" "$work/other.out"; then
    echo "FAIL: $name in Chinese ($*): the messages differ"
    diff "$work/native.out" "$work/other.out" | head -n 5
    failures=$((failures + 1))
  fi
}
chinese "help" "$empty" --help
chinese "bad option" "$empty" --bogus
printf 'a\xF0\x9F\x98\x80b\n' >"$work/input"
chinese "characters GBK lacks" "$work/input"
chinese "lines" "$lines" --lines
chinese "not UTF-8" "$work/input" --lines --rows=1
printf '\xD6\xD0\n' >"$work/input"
chinese "not UTF-8" "$work/input"
case $(head -n 1 "$work/other.out") in
  *"输入不是 UTF-8"*) ;;
  *) echo "FAIL: the message is not Chinese: $(head -n 1 "$work/other.out")"; failures=$((failures + 1)) ;;
esac

echo "$cases cases, $failures failed"
exit $((failures > 0))
