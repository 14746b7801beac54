#!/usr/bin/env bash
# Sets up and builds everything, then starts the client on the embedded demo
# order database as one of the three demo installations:
#   scripts/run-demo.sh [musteri|plasiyer|destek]      (default: musteri)
# musteri  – a dealer's workstation (account B1001, terminal 1, password demo1)
# plasiyer – a sales representative (login P01, password plasiyer1)
# destek   – sales-support staff (login D01, password destek1)
# The three share one demo database, so an order sent by the dealer reaches
# the staff's approval queue.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
kind="${1:-musteri}"
case "$kind" in
  musteri)  mode=1; code=B1001 ;;
  plasiyer) mode=0; code=P01 ;;
  destek)   mode=0; code=D01 ;;
  *) echo "usage: $0 [musteri|plasiyer|destek]" >&2; exit 2 ;;
esac
"$root/scripts/setup.sh" "$build"

folder="$build/demo/$kind"
mkdir -p "$folder"
if [ ! -f "$folder/Ayarlar.ini" ]; then
  # The installation identity; no [Connect] host means the embedded database.
  printf '[Kurulum]\r\nGirisSekli=%s\r\nTerminalNo=1\r\nHesapKodu=%s\r\nIlkSifre=ilk\r\n[Giris]\r\nbayi_kodu=%s\r\n' \
    "$mode" "$code" "$code" > "$folder/Ayarlar.ini"
fi
cp -f "$root/resources/install/DElsttrk.ini" "$folder/"
export PS_KURULUM="$folder"
export PS_ORDERDB="${PS_ORDERDB:-$build/demo/siparis.db}"
shift || true
exec "$build/bin/ParcaSiparis" "$@"
