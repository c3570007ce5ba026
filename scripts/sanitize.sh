#!/usr/bin/env bash
# Builds every test with AddressSanitizer and UndefinedBehaviorSanitizer into build-san/ and runs
# them there. Arguments go to ctest (e.g. -R settings).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup-debian.sh
source scripts/sanitizer-common.sh
build_sanitized
cd build-san
# shellcheck disable=SC2046
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" $(sanitized_test_selection) "$@"
