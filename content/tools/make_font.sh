#!/usr/bin/env bash
# Remakes the game's bitmap font (content/resources/corvanta/templates/Fontdata.fnt and its page
# Fontdata_0.png) from the DejaVu faces (and, for the Chinese banner texts, the WenQuanYi Micro Hei
# face), covering every character of the localisation tables and of content/tools/font_texts.txt.
# Run it after adding texts, from the repository root: content/tools/make_font.sh [build-dir]
set -euo pipefail
THROWDOWN_FONT_TOOLS=1 ./scripts/install-deps.sh
build=${1:-build/release}
[[ -f "$build/CMakeCache.txt" ]] || cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target make_bitmap_font -j4 >/dev/null
dejavu=/usr/share/fonts/truetype/dejavu
cjk=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
texts=(--texts content/tools/font_texts.txt)
for t in content/resources/localisation/*.csv; do texts+=(--texts "$t"); done
"$build/tools/make_bitmap_font" --font "$dejavu/DejaVuSans-Bold.ttf" --font "$dejavu/DejaVuSans.ttf" --font "$cjk" \
  --size 32 --outline 2 "${texts[@]}" --out content/resources/corvanta/templates/Fontdata
