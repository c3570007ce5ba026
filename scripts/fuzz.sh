#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# into build-san/ and runs each for FUZZ_SECONDS (default 20) from its seed corpus in
# fuzz/corpus/<target>/. New inputs go to a scratch folder, so the seeds stay as committed; a
# finding is saved as build-san/fuzz-findings/<target>-crash-… and fails the script.
# Arguments name targets to run instead of all of them.
set -euo pipefail
cd "$(dirname "$0")/.."

# One line per target (fuzz/fuzz_<name>.cpp, seeds in fuzz/corpus/fuzz_<name>/).
targets=(
  fuzz_ini_file
  fuzz_settings_document
  fuzz_machine_config
  fuzz_device_list
  fuzz_snapshot_restore
  fuzz_play_data_archive
  fuzz_window_settings
  fuzz_sub_counter_setting
  fuzz_bou_link_setting
  fuzz_prev_gen_model
  fuzz_backup_slot
  fuzz_layout_file
  fuzz_gif_picture
  fuzz_picture_reader
)

./scripts/setup-debian.sh
source scripts/sanitizer-common.sh
[ $# -gt 0 ] && targets=("$@")
# Only the targets: the rest of the checked build is sanitize.sh's.
build_sanitized --target "${targets[@]}"

seconds="${FUZZ_SECONDS:-20}"
findings=build-san/fuzz-findings
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$findings"
failed=()
summary=()
for t in "${targets[@]}"; do
  mkdir -p "$scratch/$t"
  log="$findings/$t.log"
  echo "== $t (${seconds} s)"
  if ./build-san/fuzz/"$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$findings/$t-" "$scratch/$t" "fuzz/corpus/$t" >"$log" 2>&1; then
    result=ok
  else
    result=FINDING
    failed+=("$t")
    tail -40 "$log"
  fi
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  summary+=("$(printf '%-26s %-8s %12s executions' "$t" "$result" "${execs:-?}")")
done
printf '%s\n' "${summary[@]}"
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz findings in: ${failed[*]} (inputs and logs in $findings/)"
  exit 1
fi
