#!/usr/bin/env bash
# Configures and builds into build/ (release with debug information, Ninja, ccache, the folder
# libraries shared so that an edit relinks one library, each compiled in batches of sources). JOBS
# sets the parallelism; DEBUG_INFO=2 brings back the local variables that the everyday build's
# debug information leaves out; PC_UNITY_BUILD=OFF compiles every source alone.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache: paths below the checkout are hashed relative to it, so another checkout of the
# repository (a second work tree) hits the same cache.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DPC_SHARED_LIBS="${PC_SHARED_LIBS:-ON}" -DPC_SPLIT_DWARF="${PC_SPLIT_DWARF:-ON}" \
  -DPC_DEBUG_INFO="${DEBUG_INFO:-1}" -DPC_UNITY_BUILD="${PC_UNITY_BUILD:-ON}" >/dev/null
cmake --build build ${JOBS:+-j"$JOBS"}
