#!/bin/bash
# quillet.exe as a person drives it, under Wine on a display (Xvfb): a text typed into the
# source box, Enter, the result that reads naturally marked yellow, the status line with the best
# guess, Ctrl+G for the guess window; a screenshot of it all kept for people to look at.
#   window_driven_test.sh QUILLET_EXE WINDOW_PROBE_EXE SCREENSHOT
# In a Wine prefix of its own (tests/windows/with_fresh_wine.sh), on a display (xvfb-run).
set -u
program=$1
probe=$2
screenshot=$3
failures=0
check() {  # check DESCRIPTION EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1: expected [$2], got [$3]"
    failures=$((failures + 1))
  fi
}
if [ -z "${DISPLAY:-}" ]; then
  echo "FAIL: no display to open the window on (run the test under xvfb-run)"
  exit 1
fi
# until TRIES COMMAND...: runs the command every 0.2 s until it succeeds.
until_true() {
  local tries=$1
  shift
  for _ in $(seq 1 "$tries"); do
    "$@" && return 0
    sleep 0.2
  done
  return 1
}

wine "$program" &
wine "$probe" wait || { echo "FAIL: the window did not open"; exit 1; }
# Keys go to the window's own X window, and there to the source box, where the window starts.
window=$(xdotool search --name "Marrowby" | head -n 1)
xdotool windowfocus --sync "$window"
sleep 0.5
xdotool type --delay 40 '%D6%D0%CE%C4'
sleep 0.3
xdotool key Return
status_says_guess() { wine "$probe" status | grep -q '^猜测：'; }
until_true 100 status_says_guess
status=$(wine "$probe" status)
case $status in
  "猜测：中文（URL解码GBK，0."*"）") ;;
  *) check "the status line" "猜测：中文（URL解码GBK，…）" "$status" ;;
esac

xdotool key ctrl+g
guess_open() { wine "$probe" guess | head -n 1 | grep -q '^open$'; }
until_true 100 guess_open
check "Ctrl+G: the guess window" "open" "$(wine "$probe" guess | head -n 1)"
check "Ctrl+G: the text guessed" "%D6%D0%CE%C4" "$(wine "$probe" guess | sed -n 2p)"

# The whole report in view, its marked row with it.
wine "$probe" show-report 416 780
sleep 1
mkdir -p "$(dirname "$screenshot")"
import -window root -crop 1060x840+0+0 +repage "$screenshot"
# The mark's yellow (#FFF09E) behind the two characters of row 4.
yellow=$(convert "$screenshot" -fill black +opaque '#FFF09E' -fill white -opaque '#FFF09E' \
  -format '%[fx:round(mean*w*h)]' info:)
[ "$yellow" -gt 100 ] || check "the marked row's yellow in the screenshot" "> 100 pixels" "$yellow"
echo "screenshot: $screenshot ($yellow pixels of the mark's yellow)"

wine "$probe" close
wait
exit $((failures > 0))
