# Sourced by sanitize.sh and fuzz.sh: the checked build in build-san/ and the run-time options
# of its sanitizers. JOBS sets the parallelism (default: every core).
jobs="${JOBS:-$(nproc)}"

# Clang with AddressSanitizer and UndefinedBehaviorSanitizer, every finding fatal, lightly
# optimised with line tables only, so the build stays cheap enough for every CI run. It is also
# the build that compiles every source on its own (the everyday build batches them, which hides a
# missing include): the widget libraries, the program, the benchmarks and the widgets' tests
# included. The program and the benchmarks are built, never run here; the widgets' tests are
# built but not run either (they would make the stage half as long again on two cores, and their
# windows drive the same logic the other tests reach): SANITIZE_UI_TESTS=ON runs them too.
build_sanitized() {
  CC=clang CXX=clang++ cmake -S . -B build-san -G Ninja \
    -DCMAKE_BUILD_TYPE=Sanitize \
    -DCMAKE_CXX_FLAGS_SANITIZE="-O1 -gline-tables-only" \
    -DPC_SANITIZE=ON -DPC_BUILD_FUZZ=ON -DPC_BUILD_BENCH=ON -DPC_BUILD_PROGRAM=ON \
    -DPC_UNITY_BUILD=OFF -DPC_BUILD_UI_TESTS=ON >/dev/null
  cmake --build build-san -j"$jobs" "$@"
}

# The ctest arguments that leave the widgets' tests out of a run unless SANITIZE_UI_TESTS=ON.
sanitized_test_selection() {
  if [ "${SANITIZE_UI_TESTS:-OFF}" != ON ]; then
    echo "-LE widgets"
  fi
}

# Qt's font fallback leaks inside libfontconfig at exit; that and nothing else is suppressed.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
if command -v llvm-symbolizer-14 >/dev/null; then
  export ASAN_SYMBOLIZER_PATH="$(command -v llvm-symbolizer-14)"
fi
