#!/bin/sh
# Runs a command with a Wine prefix of its own, made fresh in a temporary folder and removed
# after: the Windows build's tests see a Windows like a newly installed one, whatever ~/.wine
# holds. The prefix has Debian's CJK font for the faces a Chinese Windows has, so that the
# window shows Chinese.
#   with_fresh_wine.sh COMMAND [ARGUMENT...]
set -eu
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quillet-wine.XXXXXX")
export WINEPREFIX="$prefix" WINEDEBUG=-all
# No offer to install Wine's .NET or HTML engine: nothing here uses them.
export WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix"
}
trap cleanup EXIT INT TERM
# One server, and Windows' own services started once, before the command: the programs it runs
# then neither wait for them nor leave them holding their output open (a test runner would wait
# for that to close).
wine wineboot --init >/dev/null 2>&1
fonts='HKLM\Software\Microsoft\Windows NT\CurrentVersion'
wine reg add "$fonts\FontSubstitutes" /v "Microsoft YaHei" /d "WenQuanYi Micro Hei" /f \
  >/dev/null 2>&1
# Wine's message boxes and menus draw in Tahoma, which has no Chinese: it links to the same font.
wine reg add "$fonts\FontLink\SystemLink" /v Tahoma /t REG_MULTI_SZ \
  /d "wqy-microhei.ttc,WenQuanYi Micro Hei" /f >/dev/null 2>&1
# A program that crashes ends with a backtrace on standard error, not in a dialog that waits for
# someone to close it.
wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
  >/dev/null 2>&1
# Windows drawn on a desktop of Wine's own, one X window, as a Windows screen: they get their
# frames and title bars without a window manager, and Wine does not wait for one to map them.
wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
# The server stopped (it saves the settings) and started again, with the services, to stay.
wineserver -k
wineserver --persistent
wine wineboot >/dev/null 2>&1
"$@"
