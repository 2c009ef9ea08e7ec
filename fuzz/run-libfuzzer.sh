#!/usr/bin/env bash
# Optional: builds each fuzz/*Fuzzer.cpp with clang's libFuzzer and runs it.
#   fuzz/run-libfuzzer.sh [seconds per fuzzer, default 60] [fuzzer name ...]
# Needs clang and its runtime (apt-get install clang libclang-rt-14-dev).
# ./dev test runs the same targets as a seeded, deterministic loop instead
# (tests/sibling/FuzzSmokeTest.cpp, DateFractionFuzzTest.cpp and
# tests/vcl/controls/PlatformFuzzTest.cpp). fuzz/<name>.dict, when there
# is one, is the fuzzer's dictionary.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
command -v clang++ >/dev/null || { echo "run-libfuzzer: clang++ is not installed" >&2; exit 1; }

build=build/fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -g -O1"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DMOXLYR_LINK_NO_UNDEFINED=OFF >/dev/null
cmake --build "$build" --target moxlyr_rt_c5 vcl_win32

libdirs=$(find "$build" -name 'lib*.so' -printf '%h\n' | sort -u)
ldflags=()
for d in $libdirs; do ldflags+=("-L$d" "-Wl,-rpath,$(realpath "$d")"); done

names=("$@")
[ ${#names[@]} -eq 0 ] && names=($(basename -s .cpp fuzz/*Fuzzer.cpp))
for name in "${names[@]}"; do
  exe="$build/$name"
  clang++ -std=c++20 -I. -fsanitize=fuzzer,address,undefined -g -O1 "fuzz/$name.cpp" \
    "${ldflags[@]}" -lmoxlyr_rt_c5 -lvcl -lvcl_win32 -lvcl_rtl -o "$exe"
  mkdir -p "$build/corpus/$name"
  dict=()
  [ -f "fuzz/$name.dict" ] && dict=("-dict=fuzz/$name.dict")
  "$exe" -max_total_time="$seconds" "${dict[@]}" "$build/corpus/$name"
done
