#!/usr/bin/env bash
# Screenshots of the three demo installations under Xvfb, into
# docs/screenshots/: the main window, a search and the basket at the common window sizes
# (1280x800, 1366x768, 1920x1080), the staff member's approval queue and an
# order's detail, the customer's order tracking and account statement at the
# same sizes, and the customer's search at 125 % scaling.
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

# click <x> <y>: a left click at a point of the screen.
click() { xdotool mousemove "$1" "$2" click 1; }

# more_sheets <installation> <width> <height> <tag>: the sheets beyond the
# basket, through the toolbar buttons (left-aligned, so at the same place at
# every size): the staff member's approval queue and an order's detail, the
# customer's order tracking and account statement.
more_sheets() {
  local kind=$1 w=$2 h=$3 tag=$4
  case $kind in
    destek)
      click 555 35  # "Satış Destek", page "Sipariş Onay"
      sleep 2
      click 138 153  # "Yenile": the queue fills on its timer otherwise
      sleep 3
      grab "$w" "$h" "$out/siparis-onay-$tag.png"
      # The first waiting order's detail: a double-click on its row.
      xdotool mousemove 300 224 click --repeat 2 --delay 100 1
      sleep 4
      grab "$w" "$h" "$out/siparis-detay-$tag.png"
      xdotool key Escape
      sleep 1
      ;;
    musteri)
      click 293 35  # "Sipariş": the pending orders
      sleep 3
      grab "$w" "$h" "$out/siparis-takip-$tag.png"
      click 176 35  # "Cari Hesap": the account statement, behind the finance password
      sleep 2
      xdotool type --delay 30 demo1
      xdotool key Return
      sleep 2
      click 57 156  # "Cari Hesap Getir"
      sleep 3
      grab "$w" "$h" "$out/cari-hareket-$tag.png"
      ;;
  esac
}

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
  [ "$scale" = 1 ] && more_sheets "$kind" "$w" "$h" "$tag"
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
}

# The first log-in creates the demo database, which takes a minute or more on
# a busy machine: done once before the pictures, waiting for the file.
prepare_database() {
  mkdir -p "$work/hazirlik"
  printf '[Kurulum]\r\nGirisSekli=1\r\nTerminalNo=1\r\nHesapKodu=B1001\r\n[Giris]\r\nbayi_kodu=B1001\r\n' \
    > "$work/hazirlik/Ayarlar.ini"
  cp "$root/resources/install/DElsttrk.ini" "$work/hazirlik/"
  PS_KURULUM="$work/hazirlik" "$build/bin/ParcaSiparis" >/dev/null 2>&1 &
  local app=$!
  sleep "${WAIT:-4}"
  xdotool type --delay 30 demo1
  for _ in 1 2 3; do xdotool key Return; sleep 0.3; done
  for _ in $(seq 600); do [ -f "$PS_ORDERDB" ] && break; sleep 1; done
  sleep 5
  kill $app 2>/dev/null || true
  wait $app 2>/dev/null || true
}
prepare_database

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
