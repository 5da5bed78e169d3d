#!/usr/bin/env bash
# Fails when a C++ file in src/, tests/, bench/ or fuzz/ differs from what clang-format makes of it,
# and names the drifting files. Usage: check-format.sh [REPOSITORY] (default: this repository).
# $CLANG_FORMAT names the formatter (default clang-format-14, the version .clang-format is written for).
set -euo pipefail
root=${1:-$(dirname "$0")/..}
cd "$root"
formatter=${CLANG_FORMAT:-clang-format-14}
if ! command -v "$formatter" >/dev/null 2>&1; then
  echo "check-format: $formatter is not installed (scripts/install-deps.sh test installs it)" >&2
  exit 2
fi

drifting=()
while IFS= read -r -d '' file; do
  if ! "$formatter" --dry-run -Werror "$file" >/dev/null 2>&1; then drifting+=("${file#./}"); fi
done < <(find ./src ./tests ./bench ./fuzz -type f \( -name '*.cpp' -o -name '*.h' -o -name '*.cc' -o -name '*.hpp' \) \
  -print0 2>/dev/null | sort -z)

if [ ${#drifting[@]} -ne 0 ]; then
  echo "check-format: ${#drifting[@]} file(s) differ from $formatter's layout:" >&2
  printf '  %s\n' "${drifting[@]}" >&2
  echo "check-format: fix with: $formatter -i FILE..." >&2
  exit 1
fi
echo "check-format: every file is formatted"
