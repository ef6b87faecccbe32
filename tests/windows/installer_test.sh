#!/bin/bash
# The Windows installer under Wine: installs silently with /S into Program Files, with a Start
# menu entry and an uninstaller that Windows lists; the programs it installs find their data
# and catalogs beside themselves, in a folder named in Chinese too; the uninstaller removes all
# of it silently.
#   installer_test.sh INSTALLER   (in a Wine prefix of its own: tests/windows/with_fresh_wine.sh)
set -u
installer=$1
export LC_ALL=C.UTF-8  # Wine reads the arguments in the locale's encoding
failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
drive_c=$WINEPREFIX/drive_c
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillet'
menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillet"

# The uninstaller copies itself away and runs from there, so wine returns before it is done.
wait_until_gone() {  # wait_until_gone PATH
  for _ in $(seq 1 150); do
    [ -e "$1" ] || return 0
    sleep 0.2
  done
}

wine "$installer" /S
check "installer status" "0" "$?"
folder="$drive_c/Program Files/Quillet"
for file in quillet.exe quillet-report.exe language.dat Uninstall.exe \
  locale/zh_CN/LC_MESSAGES/quillet.mo locale/zh_CN/LC_MESSAGES/quillet-report.mo; do
  check "installed $file" "yes" "$([ -f "$folder/$file" ] && echo yes)"
done
check "Start menu entry" "yes" "$([ -f "$menu/Quillet.lnk" ] && echo yes)"
check "uninstaller listed" "0" "$(wine reg query "$key" /v DisplayName >/dev/null 2>&1; echo $?)"
report='C:\Program Files\Quillet\quillet-report.exe'
check "the installed program guesses" "中文" "$(wine "$report" --guess 5Lit5paH | sed -n 2p)"
check "and speaks Chinese under a Chinese Windows" "quillet-report: 未知选项“--bogus”" \
  "$(LC_ALL=zh_CN.UTF-8 wine "$report" --bogus 2>&1 | head -n 1)"

wine "$folder/Uninstall.exe" /S
wait_until_gone "$folder"
check "uninstalled: the folder" "" "$(ls -d "$folder" 2>/dev/null)"
check "uninstalled: the Start menu entry" "" "$(ls -d "$menu" 2>/dev/null)"
check "uninstalled: the uninstaller's key" "1" \
  "$(wine reg query "$key" >/dev/null 2>&1; echo $?)"

# A folder of the user's choice, named in Chinese.
wine "$installer" /S '/D=C:\工具\Quillet测试'
chinese="$drive_c/工具/Quillet测试"
check "installed into a Chinese folder" "yes" "$([ -f "$chinese/quillet.exe" ] && echo yes)"
check "the program there finds its data" "中文" \
  "$(wine 'C:\工具\Quillet测试\quillet-report.exe' --guess 5Lit5paH | sed -n 2p)"
wine "$chinese/Uninstall.exe" /S
wait_until_gone "$chinese"
check "uninstalled from the Chinese folder" "" "$(ls -d "$chinese" 2>/dev/null)"

exit $((failures > 0))
