#!/bin/bash
# quillet-report's bash completion: what completing a word offers, as bash splits the line.
set -u
# shellcheck disable=SC1090
source "$1"
compopt() { :; }  # only bash's own completion may call it
failures=0
offers() {  # offers EXPECTED WORD... : completing the last word offers EXPECTED
  local expected=$1
  shift
  COMP_WORDS=(quillet-report "$@")
  COMP_CWORD=$#
  COMPREPLY=()
  _quillet_report
  if [ "${COMPREPLY[*]}" != "$expected" ]; then
    echo "FAIL: quillet-report $* offers [${COMPREPLY[*]}], not [$expected]"
    failures=$((failures + 1))
  fi
}
offers "--json" --js
offers "--jobs=" --jo
offers "--lines --list" --l
offers "--encoding=" --enc
offers "--rows=" ab --ro
offers "--steps=" --ste
offers "" --steps = ""
offers "utf-8 gbk" --encoding = ""
offers "gbk" --encoding = g
offers "--encoding=gbk" --encoding=g
offers "utf-8" --encoding u
offers "" --rows = ""
offers "" -- --js  # after "--", a text
offers "" ab
exit $((failures > 0))
