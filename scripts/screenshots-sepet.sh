#!/usr/bin/env bash
# Screenshots of the dealer's basket sheet (B1001, the large demo basket)
# under Xvfb at 1280x800 and 1920x1080, into docs/screenshots/. Needs xvfb,
# xdotool and imagemagick (import).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="$root/docs/screenshots"
mkdir -p "$out"
work=$(mktemp -d)
export PS_ORDERDB="$work/siparis.db"
shot() {
  local width=$1 height=$2 display=:96
  Xvfb "$display" -screen 0 "${width}x${height}x24" >/dev/null 2>&1 &
  local xvfb=$!
  sleep 1
  mkdir -p "$work/musteri"
  printf '[Kurulum]\r\nGirisSekli=1\r\nTerminalNo=1\r\nHesapKodu=B1001\r\n[Giris]\r\nbayi_kodu=B1001\r\n' \
    > "$work/musteri/Ayarlar.ini"
  cp "$root/resources/install/DElsttrk.ini" "$work/musteri/"
  DISPLAY=$display PS_KURULUM="$work/musteri" "$build/bin/ParcaSiparis" >/dev/null 2>&1 &
  local app=$!
  sleep "${WAIT:-6}"
  DISPLAY=$display xdotool type --delay 30 demo1
  DISPLAY=$display xdotool key Return
  sleep 4
  local win
  win=$(DISPLAY=$display xdotool search --onlyvisible --name "." | head -1)
  DISPLAY=$display xdotool windowmove "$win" 0 0 windowsize "$win" "$width" "$height" 2>/dev/null || true
  sleep 1
  # The first tool button: "Sepet" (there is no window manager to give the
  # window the keyboard focus for Ctrl+S).
  DISPLAY=$display xdotool mousemove 32 35 click 1
  sleep 3
  DISPLAY=$display import -window root "$out/sepet-musteri-${width}x${height}.png"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
  kill $xvfb 2>/dev/null || true
  wait $xvfb 2>/dev/null || true
}
shot 1280 800
shot 1920 1080
echo "screenshots in $out"
