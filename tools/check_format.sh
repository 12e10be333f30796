#!/usr/bin/env bash
# Checks that every C++ file under version control is formatted as .clang-format
# says; with --fix, formats the ones that are not. The layer-check fixtures are
# left as written (they are inputs of a test, not code of the program).
set -euo pipefail
cd "$(dirname "$0")/.."

fix=false
[ "${1:-}" = --fix ] && fix=true

if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (tools/deps.sh lists it)" >&2
  exit 1
fi

# Outside a git checkout (an unpacked source archive) there is no list of the
# files that belong to the tree: nothing to check (77: CTest's skip).
git rev-parse --is-inside-work-tree >/dev/null 2>&1 || { echo "not a git checkout" >&2; exit 77; }
mapfile -t files < <(git ls-files -- '*.cpp' '*.h' ':!:tests/layers/fixtures/**')
if $fix; then
  clang-format -i -- "${files[@]}"
  exit 0
fi
report=$(mktemp)
trap 'rm -f "$report"' EXIT
# In batches over every processor: the check runs in the test suite.
if ! printf '%s\0' "${files[@]}" |
  xargs -0 -n 16 -P "$(nproc)" clang-format --dry-run --Werror -- 2>"$report"; then
  grep -E '^[^ ].*: (error|warning):' "$report" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  echo "Run tools/check_format.sh --fix" >&2
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
