#!/usr/bin/env bash
# Screenshots of the three demo installations under Xvfb, into
# docs/screenshots/: the main window, a search and the basket at the common window sizes
# (1280x800, 1366x768, 1920x1080) and the customer's search at 125 % scaling.
# Needs xvfb, xdotool and imagemagick (import); pictures are written as
# 8-bit palette PNGs to keep them small.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
out="$root/docs/screenshots"
mkdir -p "$out"
display=:97
Xvfb "$display" -screen 0 1920x1080x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
export DISPLAY=$display
work=$(mktemp -d)
export PS_ORDERDB="$work/siparis.db"

# grab <width> <height> <file>: the top-left part of the screen.
grab() { import -window root -crop "$1x$2+0+0" +repage -colors 256 "PNG8:$3"; }

# shot <installation> <login mode> <code> <password> <width> <height> [scale]
shot() {
  local kind=$1 mode=$2 code=$3 password=$4 w=$5 h=$6 scale=${7:-1}
  local tag="$kind-${w}x${h}"
  [ "$scale" != 1 ] && tag="$tag-125"
  mkdir -p "$work/$kind"
  printf '[Kurulum]\r\nGirisSekli=%s\r\nTerminalNo=1\r\nHesapKodu=%s\r\n[Giris]\r\nbayi_kodu=%s\r\n' "$mode" "$code" "$code" \
    > "$work/$kind/Ayarlar.ini"
  cp "$root/resources/install/DElsttrk.ini" "$work/$kind/"
  QT_SCALE_FACTOR=$scale PS_KURULUM="$work/$kind" "$build/bin/ParcaSiparis" >/dev/null 2>&1 &
  local app=$!
  sleep "${WAIT:-4}"
  [ "$kind" = musteri ] && [ "$w" = 1366 ] && [ "$scale" = 1 ] && grab 1366 768 "$out/giris.png"
  xdotool type --delay 30 "$password"
  # Enter moves from box to box; on the focused "Giriş" button it logs in.
  # Customer installations have no "Local" box.
  local presses=3
  [ "$mode" = 0 ] && presses=4
  for _ in $(seq $presses); do xdotool key Return; sleep 0.3; done
  sleep 3
  # The start-up advertisement stands in front of the window; Esc closes it.
  xdotool key Escape
  sleep 1
  if [ "$kind" != musteri ]; then
    # The customer lookup: list the customers, choose the first one.
    xdotool key Return
    sleep 2
    [ "$w" = 1366 ] && grab 1366 768 "$out/cari-secimi-$kind.png"
    xdotool key Down Return
    sleep 3
  fi
  local win
  win=$(xdotool search --onlyvisible --name "." | head -1)
  xdotool windowmove "$win" 0 0 windowsize "$win" "$w" "$h" 2>/dev/null || true
  sleep 1
  grab "$w" "$h" "$out/ana-pencere-$tag.png"
  # A search from the quick-search box.
  xdotool type --delay 30 "balata doblo"
  xdotool key Return
  sleep 2
  grab "$w" "$h" "$out/arama-$tag.png"
  # The basket: the first tool button, "Sepet" (there is no window manager
  # to give the window the keyboard focus for its shortcut).
  xdotool mousemove "$(awk "BEGIN{print int(32*$scale)}")" "$(awk "BEGIN{print int(35*$scale)}")" click 1
  sleep 2
  grab "$w" "$h" "$out/sepet-$tag.png"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
}

for size in "1280 800" "1366 768" "1920 1080"; do
  set -- $size
  shot musteri 1 B1001 demo1 "$1" "$2"
  shot plasiyer 0 P01 plasiyer1 "$1" "$2"
  shot destek 0 D01 destek1 "$1" "$2"
done
# 125 %: the same screen sizes, the program drawn a quarter larger.
for size in "1280 800" "1366 768" "1920 1080"; do
  set -- $size
  shot musteri 1 B1001 demo1 "$1" "$2" 1.25
done

# The add-to-basket dialog and the quick order's result, drawn offscreen.
QT_QPA_PLATFORM=offscreen "$build/tests/tst_sepetekle" --child siparisEkleGoruntusu "$out/siparis-ekle.png"
QT_QPA_PLATFORM=offscreen "$build/tests/tst_sepetekle" --child hizliSiparisGoruntusu "$out/hizli-siparis.png"
# The report preview and the due-date calculator, drawn offscreen.
QT_QPA_PLATFORM=offscreen "$build/tests/tst_rapor" --child raporOnizlemeGoruntusu "$out/rapor-onizleme.png"
QT_QPA_PLATFORM=offscreen "$build/tests/tst_vade" --child vadeGoruntusu "$out/vade-hesaplama.png"
# The printed aging report in its preview, and the aging calculation page.
QT_QPA_PLATFORM=offscreen "$build/tests/tst_yaslandirma" --child yaslandirmaOnizlemeGoruntusu "$out/yaslandirma-onizleme.png"
QT_QPA_PLATFORM=offscreen "$build/tests/tst_yaslandirma" --child yaslandirmaSayfasiGoruntusu "$out/yaslandirma-sayfasi.png"
echo "screenshots in $out"
