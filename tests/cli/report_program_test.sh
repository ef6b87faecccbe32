#!/bin/bash
# quillet-report as a shell runs it: pipes, arguments and exit statuses.
#   report_program_test.sh QUILLET_REPORT [LARGE_BYTES [RUNNER]]
# RUNNER runs a program that the shell cannot (wine for quillet-report.exe).
set -u
report=$1
large_bytes=${2:-104857600}  # the size of the large input: 100 MiB, the limit
runner=${3:-}
run() { ${runner:+"$runner"} "$@"; }
# Wine reads the arguments in the locale's encoding.
[ -z "$runner" ] || export LC_ALL=C.UTF-8
failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}

out=$(echo 中文 | run "$report"; echo "status $?")
check "header from a pipe" "      Quillet 写软件找Marrowby" "$(printf '%s\n' "$out" | head -1 | tr -d '\r')"
check "status from a pipe" "status 0" "$(printf '%s\n' "$out" | tail -1)"
check "line count" "28" "$(echo 中文 | run "$report" | wc -l)"

run "$report" '' >/dev/null 2>&1
check "empty text status" "1" "$?"
check "empty text message" "请输入测试文本！！" "$(run "$report" '' 2>&1 >/dev/null)"

run "$report" --no-such-option >/dev/null 2>&1
check "bad option status" "2" "$?"

check "version" "quillet-report" "$(run "$report" --version | cut -d' ' -f1)"
check "JSON rows" "27" "$(run "$report" --json ab | grep -o '"row":' | wc -l)"

# A reader that goes away after one line: the run stops at once, quietly, with the status of a
# closed pipe, and what it wrote is whole lines of JSON. Natively: quillet-report.js writes
# through Node's console, which takes the writes of a closed pipe without a word.
if [[ $report != *.js ]]; then
  errors=$(mktemp)
  yes ab | head -n 100000 | run "$report" --lines --json 2>"$errors" | head -n 1 >"$errors.first"
  check "broken pipe: quillet-report's status" "141" "${PIPESTATUS[2]}"
  first=$(cat "$errors.first")
  rm -f "$errors.first"
  check "broken pipe: nothing on standard error" "" "$(cat "$errors")"
  # The same with the lines on two threads.
  yes ab | head -n 100000 | run "$report" --lines --jobs=2 2>"$errors" | head -n 1 >/dev/null
  check "broken pipe, two threads: quillet-report's status" "141" "${PIPESTATUS[2]}"
  check "broken pipe, two threads: nothing on standard error" "" "$(cat "$errors")"
  case $first in
    '{"header":"      Quillet 写软件找Marrowby","text":"ab",'*) ;;
    *) check "broken pipe: a whole first line" "the report of ab" "$first" ;;
  esac
  check "broken pipe: the line ends the object" "]}" "$(printf '%s' "$first" | tail -c 2)"
  rm -f "$errors"
fi

# The guess's language data, found beside the program: a missing, truncated or foreign file gives
# a message that names it and status 3, and the report itself needs none of it.
folder=$(mktemp -d)
copy=$folder/$(basename "$report")
cp "$report" "$copy"
data=$(dirname "$report")/language.dat
for damage in missing truncated foreign; do
  case $damage in
    missing) rm -f "$folder/language.dat" ;;
    truncated) head -c 100000 "$data" > "$folder/language.dat" ;;
    foreign) printf 'GIF89a' > "$folder/language.dat" ;;
  esac
  message=$(run "$copy" --guess ab 2>&1 >/dev/null)
  check "$damage data: status" "3" "$(run "$copy" --guess ab >/dev/null 2>&1; echo $?)"
  # Without the file beside it, the program looks in the installed folder and names that; on
  # Windows there is no such folder, and the message names the file beside it as Windows does.
  beside=$folder/language.dat
  [ -z "$runner" ] || beside=$(winepath -w "$beside")
  case $damage:$message in
    missing:"quillet-report: /"*"/language.dat: cannot open"*) ;;
    missing:"quillet-report: $beside: cannot open"*) ;;
    truncated:"quillet-report: $beside: the file is truncated"*) ;;
    foreign:"quillet-report: $beside: not a Quillet language data file"*) ;;
    *) check "$damage data: message" "a message naming language.dat" "$message" ;;
  esac
  check "$damage data: the report needs none" "28" "$(run "$copy" ab | wc -l)"
done
rm -rf "$folder"

# A text of the largest size quillet-report takes (100 MiB unless told less, as under the
# sanitizers, which make it minutes) through a pipe: its report is some thirty times its size.
big=$(head -c "$large_bytes" /dev/zero | tr '\0' 'a' | run "$report" --encoding=gbk | wc -c)
[ "$big" -gt $((large_bytes * 8)) ] || {
  echo "FAIL: $large_bytes bytes of input gave $big bytes"
  failures=$((failures + 1))
}
# One byte more than 100 MiB is refused, with a message and the status of a bad input.
too_long=$(head -c 104857601 /dev/zero | tr '\0' 'a' | run "$report" --encoding=gbk 2>&1 >/dev/null)
check "100 MiB and one byte: status" "2" "$(head -c 104857601 /dev/zero | tr '\0' 'a' | run "$report" --encoding=gbk >/dev/null 2>&1; echo $?)"
case $too_long in
  *"longer than the limit of 100 MiB"*) ;;
  *) check "100 MiB and one byte: message" "longer than the limit" "$too_long" ;;
esac
# With --lines, the failure's status even after an empty line, whose own status is 1.
check "an empty line, then a line too long: status" "2" \
  "$({ printf 'ab\n\n'; head -c 104857601 /dev/zero | tr '\0' 'a'; } |
     run "$report" --lines --encoding=gbk >/dev/null 2>&1; echo $?)"

exit $((failures > 0))
