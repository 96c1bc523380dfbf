#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Mervik: set up, build, run, test.
#   ./mervik.sh run    build and start the program
#   ./mervik.sh test   build and run every test headless, then again under ASan and UBSan
#   ./mervik.sh bench [options]  build and run the benchmarks (Google Benchmark options)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ cmake make libgtest-dev libgmock-dev qt6-base-dev qt6-svg-dev libqt6svg6 libgl-dev
          qt6-translations-l10n fonts-liberation2 poppler-utils desktop-file-utils appstream dpkg-dev
          libbenchmark-dev)

install_missing() {
  # without Debian's tools the packages may still be there some other way
  if ! command -v dpkg-query >/dev/null 2>&1 || ! command -v apt-get >/dev/null 2>&1; then
    echo "dpkg-query or apt-get not found; not checking packages. Needed (Debian names):" >&2
    echo "  ${PACKAGES[*]}" >&2
    return 0
  fi
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}"
}

build() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$(nproc)"
}

case "${1:-}" in
  run)
    install_missing
    build release
    # the program works in the directory it is started in
    exec ./build/release/src/app/mervik
    ;;
  test)
    install_missing
    # The whole suite twice: the debug build, then under ASan and UBSan,
    # where any sanitizer report fails the run.
    for preset in debug sanitize; do
      build "$preset"
      QT_QPA_PLATFORM=offscreen ctest --preset "$preset" -j "$(nproc)"
    done
    ;;
  bench)
    install_missing
    build bench
    shift
    QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" exec ./build/bench/bench/mervik-bench "$@"
    ;;
  *)
    echo "usage: $0 run|test|bench" >&2
    exit 2
    ;;
esac
