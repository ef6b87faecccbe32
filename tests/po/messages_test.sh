#!/bin/bash
# The programs' messages in the person's language: every message in the sources has its Chinese
# translation (and the catalogs hold none that is gone), and the programs speak Chinese when the
# locale asks for it, English otherwise, with the same report either way.
#   messages_test.sh SOURCE_FOLDER QUILLET_REPORT [QUILLET]
set -u
source_folder=$1
report=$2
window=${3:-}
failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The messages each program's sources mark, against its catalog.
catalog_matches() {  # catalog_matches DOMAIN SOURCE...
  local domain=$1
  shift
  xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=TrN:1,2 --keyword=TrLater \
    -o "$work/$domain.pot" "$@" || return 1
  for po in "$source_folder/po/$domain"/*.po; do
    # Fatal for a message without its translation; a warning for one no source has.
    result=$(msgcmp "$po" "$work/$domain.pot" 2>&1)
    check "$po against the sources" "" "$result"
  done
}
catalog_matches quillet-report "$source_folder"/src/cli/*.cc "$source_folder"/src/cli/*.h
catalog_matches quillet "$source_folder"/src/gui/main.cc "$source_folder"/src/win32/main.cc

chinese() { LANGUAGE=zh_CN.UTF-8 LC_ALL=C.UTF-8 "$@"; }
english() { LANGUAGE= LC_ALL=C.UTF-8 "$@"; }

check "--help in Chinese" "用法：quillet-report [选项] [--] [TEXT]" "$(chinese "$report" --help | head -n 1)"
check "--help in English" "Usage: quillet-report [OPTIONS] [--] [TEXT]" "$(english "$report" --help | head -n 1)"
check "a bad option in Chinese" "quillet-report: 未知选项“--bogus”" "$(chinese "$report" --bogus 2>&1 | head -n 1)"
check "the status is the same" "2" "$(chinese "$report" --bogus >/dev/null 2>&1; echo $?)"
check "characters GBK lacks, in Chinese" "quillet-report: 1 个字符 GBK 里没有，变成了“?”：😀 U+1F600" \
  "$(chinese "$report" 'a😀' 2>&1 >/dev/null)"
# What LANG names is the language too, when that locale is installed; C is English.
check "the C locale is English" "Usage: quillet-report [OPTIONS] [--] [TEXT]" \
  "$(LANGUAGE=zh_CN LC_ALL=C "$report" --help | head -n 1)"
for run in "ab,c" "--json 中文" "--guess --top=3 JUU0JUI4JUFEJUU2JTk2JTg3" "--list --json"; do
  # shellcheck disable=SC2086
  check "the same output in either language: $run" "$(english "$report" $run | md5sum)" \
    "$(chinese "$report" $run | md5sum)"
done
if [ -n "$window" ]; then
  check "quillet --help in Chinese" "用法：quillet [--version] [--help] [Qt 自己的选项]" \
    "$(chinese "$window" --help | head -n 1)"
  check "quillet --help in English" "Usage: quillet [--version] [--help] [Qt's own options]" \
    "$(english "$window" --help | head -n 1)"
fi
exit $((failures > 0))
