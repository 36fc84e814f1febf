#!/usr/bin/env bash
# Times the asset build (atlases and sounds) in a scratch build folder:
#   1. clean: configure, then build lp_assets including its host tools
#   2. clean, tools already built: delete the generated assets, build again
#   3. incremental: touch one SVG, rebuild
#   4. incremental: touch one sound description, rebuild
#   5. nothing changed
# Usage: bench/asset_build_time.sh [build-folder] [jobs]
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
dir="${1:-/tmp/lp-asset-bench}"
jobs="${2:-$(nproc)}"

now() { date +%s.%N; }
elapsed() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.2f", b - a }'; }
build() { cmake --build "$dir" --target lp_assets -j "$jobs" >/dev/null; }

rm -rf "$dir"
t=$(now)
cmake -S "$src" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DLP_TESTS=OFF -DLP_BENCH=OFF >/dev/null
configure=$(elapsed "$t")
t=$(now); build; clean=$(elapsed "$t")

rm -rf "$dir/assets" "$dir/art-cache"
cmake -S "$src" -B "$dir" >/dev/null  # recreates the cache folders
t=$(now); build; assets_only=$(elapsed "$t")

svg="$(find "$src/assets/art" -name '*.svg' | sort | head -n 1)"
touch "$svg"
t=$(now); build; one_svg=$(elapsed "$t")

sound="$(find "$src/assets/sound-src" -name '*.txt' | sort | head -n 1)"
touch "$sound"
t=$(now); build; one_sound=$(elapsed "$t")

t=$(now); build; nothing=$(elapsed "$t")

svgs=$(find "$src/assets/art" -name '*.svg' | wc -l)
atlases=$(find "$dir/assets/Texture" -name '*.json' | wc -l)
sounds=$(find "$dir/assets/Sound" -name '*.wav' | wc -l)
echo "asset build with -j$jobs: $svgs SVGs in $atlases atlases, $sounds sounds"
echo "  configure                          ${configure} s"
echo "  clean build (tools + assets)       ${clean} s"
echo "  clean assets, tools already built  ${assets_only} s"
echo "  one SVG touched ($(basename "$svg"))  ${one_svg} s"
echo "  one sound touched ($(basename "$sound"))  ${one_sound} s"
echo "  nothing changed                    ${nothing} s"
