#!/usr/bin/env bash
# The pictures of the teachers' guide, drawn by the program itself:
#
#   scripts/guide-pictures.sh OUTDIR [BINARY]
#
# writes OUTDIR/pruvodce/*.png, one or two per mode, and OUTDIR/screenshot.png, the README's
# picture. "scripts/guide-pictures.sh docs" regenerates the ones in the repository; the test
# tst_guide_pictures runs it into a temporary folder and compares the result with docs/ pixel by
# pixel. BINARY is build/alkemo unless given.
#
# Each picture is taken in a fresh working folder whose Alkemo.ini (the thirteen lines the program
# writes with its default settings, in Windows-1250 with CR LF) names the mode to start in; the
# program is then started on the offscreen platform with a Czech locale, clicks what --click
# names, in order, and draws its window with --snapshot. A snapshot draws its test questions from
# a fixed seed, so the same clicks give the same picture; the clicks of the position test answer
# the questions that seed asks. The fonts are the system's (Liberation Sans stands in for Arial):
# pictures made on a system with other fonts differ.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: $0 OUTDIR [BINARY]" >&2; exit 2; }
out="$1"
binary="${2:-$here/build/alkemo}"
[ -x "$binary" ] || { echo "guide-pictures: no program at $binary (build it first)" >&2; exit 1; }
mkdir -p "$out/pruvodce"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Settings of the environment that would change how the window is drawn.
unset LANGUAGE LC_ALL LC_MESSAGES LC_NUMERIC LC_TIME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI \
    QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR QT_SCALE_FACTOR_ROUNDING_POLICY QT_STYLE_OVERRIDE \
    QT_QPA_PLATFORM QT_QPA_PLATFORMTHEME
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# picture FILE STAV [CLICK...]: STAV is the mode's value in Alkemo.ini, in Windows-1250.
picture() {
    local file="$1" stav="$2"
    shift 2
    local work="$scratch/$(basename "$file" .png)"
    local clicks=()
    for name in "$@"; do clicks+=(--click "$name"); done
    mkdir -p "$work"
    printf '%s\r\n' "Stav: $stav" 'Font: Arial' 'Size: 10' 'Bold: False' 'Italic: False' 'BgrS: 8454143' \
        'BgrA: 8421631' 'BgrT: 12632319' 'Bgr: 16761024' 'FontColor: 0' 'FontColorZn: 0' 'Log: False' \
        'Skupiny: CAS' >"$work/Alkemo.ini"
    (cd "$work" && LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 "$binary" -platform offscreen "${clicks[@]}" --snapshot "$work/picture.png" \
        >/dev/null 2>"$work/errors") || { cat "$work/errors" >&2; echo "guide-pictures: $binary failed for $file" >&2; exit 1; }
    cp "$work/picture.png" "$out/$file"
}

# Sodium's names, its Latin name copied to the clipboard.
picture pruvodce/nazvy-prvku.png Nazvy 'Z(11)' 'Text(2)'
# Iron's configuration and orbital boxes.
picture pruvodce/elektronova-konfigurace.png Eln 'Z(26)'
# The elements with the oxidation number +6.
picture pruvodce/oxidacni-cisla.png OxCisla 'Ox(9)'
# H2SO4 built from cells and the keypad, with its mass.
picture pruvodce/mr.png Mr 'Z(1)' 'Z(1)' 'Z(16)' 'Z(8)' 'Zn(4)'
# The table coloured by state of matter.
picture pruvodce/vlastnosti.png Vlastnosti 'btnVl(0)'
# Tellurium answered right, indium wrong (tin clicked), cobalt asked next.
picture pruvodce/test-umisteni.png 'Test Pozice' 'Z(52)' 'Z(50)'
# The identification game before START!, and its first question.
picture pruvodce/hodina-pravdy.png "$(printf 'Test \310T')"
picture pruvodce/hodina-pravdy-hra.png "$(printf 'Test \310T')" CT_stop
# The table of all 118 elements (Nastavení → 118 prvků), oganesson's Latin name copied.
picture pruvodce/118-prvku.png Nazvy mnuPrvky 'Z(118)' 'Text(2)'
# A worksheet: a position test of twelve elements, variant A, drawn as PDF by --worksheet and
# rendered by poppler's pdftoppm (poppler-utils) at 60 dpi.
sheet="$scratch/pracovni-list"
mkdir -p "$sheet"
(cd "$sheet" && LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 "$binary" --worksheet test:12 test.pdf --variant A >/dev/null \
    2>"$sheet/errors" && pdftoppm -r 60 -png -singlefile test.pdf picture) ||
    { cat "$sheet/errors" >&2; echo "guide-pictures: the worksheet failed" >&2; exit 1; }
cp "$sheet/picture.png" "$out/pruvodce/pracovni-list.png"
# The README's picture: iron's names, its Latin name copied.
picture screenshot.png Nazvy 'Z(26)' 'Text(2)'
