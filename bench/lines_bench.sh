#!/bin/bash
# quillet-report --lines on many short texts (about 12 characters, encoded and plain, as a log
# column holds them): texts a second, best of three, and the peak memory, for the report, its
# JSON and the guess, on one thread and on two.
#   bench/lines_bench.sh QUILLET_REPORT [LINES]   (10,000 by default)
# Needs GNU time (scripts/install-deps --bench).
set -euo pipefail

report=$1
lines=${2:-10000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT

# Ten kinds of text in turn, each numbered: what the guess and the report meet in a log.
awk -v n="$lines" 'BEGIN {
  split("中文测试|hello wor|%E4%B8%AD%E6%96%87|5Lit5paH5rWL|&#20013;&#25991;|abc def|網頁瀏覽|€ 12.50|\\u4e2d\\u6587|涓枃娴嬭瘯", kinds, "|")
  for (i = 0; i < n; i++) print kinds[i % 10 + 1] " " i
}' >"$input"

# Seconds of the best of three runs, and the most memory any took (KiB).
measure() {
  local best="" peak=0 line seconds kib
  for _ in 1 2 3; do
    line=$({ /usr/bin/time -f "%e %M" "$report" "$@" <"$input" >/dev/null; } 2>&1 | tail -n 1)
    read -r seconds kib <<<"$line"
    if [[ -z $best ]] || awk -v a="$seconds" -v b="$best" 'BEGIN { exit !(a < b) }'; then
      best=$seconds
    fi
    ((kib > peak)) && peak=$kib
  done
  echo "$best $peak"
}

printf '%-28s %6s %10s %14s %8s\n' "run ($lines lines)" jobs seconds "texts/second" "peak MB"
for mode in "" --json --guess; do
  for jobs in 1 2; do
    read -r seconds kib <<<"$(measure --lines --jobs=$jobs $mode)"
    printf '%-28s %6s %10s %14.0f %8.1f\n' "--lines $mode" "$jobs" "$seconds" \
      "$(awk -v n="$lines" -v s="$seconds" 'BEGIN { print (s > 0 ? n / s : 0) }')" \
      "$(awk -v k="$kib" 'BEGIN { print k / 1024 }')"
  done
done
