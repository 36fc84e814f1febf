#!/usr/bin/env bash
# Runs the per-view frame benchmarks (the counter, every station) of a Release
# build and prints one Markdown table: per frame, the update alone and the
# update plus a headless render, with the heap allocations of each.
#
#   bench/summary.sh [build-folder] [extra benchmark flags...]
#   bench/summary.sh build --benchmark_min_time=0.2     # a quicker, rougher look
#
# A view benchmark is a pair BM_<View>Update / BM_<View>UpdateAndRender in any
# bench/*_bench.cpp program (the programs listed in kNotViews measure something
# else). A view measured by two programs appears twice, named after each.
set -euo pipefail

build=${1:-build}
shift || true
bench_dir="$build/bench"
if [[ ! -d $bench_dir ]]; then
  echo "no $bench_dir: configure with -DCMAKE_BUILD_TYPE=Release -DLP_BENCH=ON and build first" >&2
  exit 1
fi

kNotViews=" engine_bench startup_bench tween_bench skeleton_bench particles_bench physics_bench png_bench prefs_bench "

# One tab-separated line per benchmark: program, name, wall, CPU, allocs, mallocs, error
run_program() {
  local program=$1
  shift
  SDL_AUDIODRIVER=dummy "$bench_dir/$program" --benchmark_filter='Update(AndRender)?(/|$)' \
    --benchmark_color=false "$@" 2>/dev/null |
    awk -v prog="$program" -v OFS='\t' '
      $1 ~ /^BM_/ {
        name = $1; sub(/\/.*/, "", name)
        allocs = "-"; mallocs = "-"; error = ""
        if ($0 ~ /ERROR OCCURRED/) { error = $0; sub(/.*ERROR OCCURRED: /, "", error); gsub(/\x27/, "", error) }
        for (i = 2; i <= NF; ++i) {
          if ($i ~ /^allocs_per_frame=/) { allocs = $i; sub(/.*=/, "", allocs) }
          if ($i ~ /^mallocs_per_frame=/) { mallocs = $i; sub(/.*=/, "", mallocs) }
        }
        if (error != "") print prog, name, "", "", "", "", error
        else print prog, name, $2 " " $3, $4 " " $5, allocs, mallocs, ""
      }'
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for path in "$bench_dir"/*_bench; do
  program=$(basename "$path")
  [[ -x $path && $kNotViews != *" $program "* ]] || continue
  echo "running $program..." >&2
  run_program "$program" "$@" >>"$results" || echo "$program failed" >&2
done

echo "| View (program) | Update CPU / frame | allocs / frame | Update + render wall / frame | CPU / frame | allocs / frame | mallocs / frame |"
echo "|---|---|---|---|---|---|---|"
awk -F'\t' '
  function view(name) { sub(/^BM_/, "", name); sub(/(AndRender)?$/, "", name); sub(/Update$/, "", name); return name }
  {
    key = view($2) " (" $1 ")"
    if (!(key in seen)) { seen[key] = 1; order[++n] = key }
    rendered = $2 ~ /UpdateAndRender$/
    if ($7 != "") { note[key] = "skipped: " $7; next }
    if (rendered) { rwall[key] = $3; rcpu[key] = $4; rallocs[key] = $5; rmallocs[key] = $6 }
    else { ucpu[key] = $4; uallocs[key] = $5 }
  }
  END {
    for (i = 1; i <= n; ++i) {
      k = order[i]
      if (k in note) { printf "| %s | %s | | | | | |\n", k, note[k]; continue }
      printf "| %s | %s | %s | %s | %s | %s | %s |\n", k, ucpu[k], uallocs[k], rwall[k], rcpu[k], rallocs[k], rmallocs[k]
    }
  }' "$results"
