#!/usr/bin/env bash
# Screenshots of the three demo installations' main windows under Xvfb, into
# docs/screenshots/. Needs xvfb, xdotool and imagemagick (import).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="$root/docs/screenshots"
mkdir -p "$out"
display=:97
Xvfb "$display" -screen 0 1366x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
work=$(mktemp -d)
export PS_ORDERDB="$work/siparis.db"
shot() {
  local kind=$1 mode=$2 code=$3 password=$4
  mkdir -p "$work/$kind"
  printf '[Kurulum]\r\nGirisSekli=%s\r\nTerminalNo=1\r\nHesapKodu=%s\r\n[Giris]\r\nbayi_kodu=%s\r\n' "$mode" "$code" "$code" \
    > "$work/$kind/Ayarlar.ini"
  cp "$root/resources/install/DElsttrk.ini" "$work/$kind/"
  PS_KURULUM="$work/$kind" "$build/bin/ParcaSiparis" >/dev/null 2>&1 &
  local app=$!
  sleep "${WAIT:-4}"
  [ "$kind" = musteri ] && import -window root "$out/giris.png"
  xdotool type --delay 30 "$password"
  xdotool key Return
  sleep 3
  if [ "$kind" != musteri ]; then
    # The customer lookup: list the customers, shoot it, choose the first one.
    xdotool key Return
    sleep 2
    import -window root "$out/cari-secimi-$kind.png"
    xdotool key Down Return
    sleep 3
  fi
  local win
  win=$(xdotool search --onlyvisible --name "." | head -1)
  xdotool windowmove "$win" 0 0 windowsize "$win" 1366 768 2>/dev/null || true
  sleep 1
  import -window root "$out/ana-pencere-$kind.png"
  if [ "$kind" = musteri ]; then
    # A search from the quick-search box.
    xdotool type --delay 30 "balata doblo"
    xdotool key Return
    sleep 2
    import -window root "$out/arama-$kind.png"
  fi
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
}
shot musteri 1 B1001 demo1
shot plasiyer 0 P01 plasiyer1
shot destek 0 D01 destek1
# The add-to-basket dialog and the quick order's result, drawn offscreen.
QT_QPA_PLATFORM=offscreen "$build/tests/tst_sepetekle" --child siparisEkleGoruntusu "$out/siparis-ekle.png"
QT_QPA_PLATFORM=offscreen "$build/tests/tst_sepetekle" --child hizliSiparisGoruntusu "$out/hizli-siparis.png"
echo "screenshots in $out"
