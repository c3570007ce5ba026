#!/usr/bin/env bash
# Prints what a build costs on a clean checkout: the clean build of the test command, the rebuild
# after touching one .cpp of playdata/ and one header of core/, and the size of the build folder.
# ccache is off, so the figures are those of a fresh machine. An argument names the revision to
# measure (default HEAD), e.g. `scripts/measure-build.sh HEAD~5` for the figures before a change.
set -euo pipefail
cd "$(dirname "$0")/.."
rev="${1:-HEAD}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
git worktree add -q --detach "$work/src" "$rev"
trap 'git worktree remove --force "$work/src"; rm -rf "$work"' EXIT
cd "$work/src"
export CCACHE_DISABLE=1
seconds() { local t0 t1; t0=$(date +%s.%N); "$@" >/dev/null; t1=$(date +%s.%N); echo "$t1 - $t0" | bc; }
clean=$(seconds ./scripts/build.sh)
touch playdata/TPlayDataArchiveWriter.cpp
cpp=$(seconds cmake --build build ${JOBS:+-j"$JOBS"})
touch core/CaptureRecords.h
header=$(seconds cmake --build build ${JOBS:+-j"$JOBS"})
size=$(du -sm build | cut -f1)
printf 'revision            %s\n' "$(git rev-parse --short HEAD)"
printf 'clean build         %6.0f s\n' "$clean"
printf 'touch playdata .cpp %6.1f s\n' "$cpp"
printf 'touch core header   %6.1f s\n' "$header"
printf 'build folder        %6d MB\n' "$size"
