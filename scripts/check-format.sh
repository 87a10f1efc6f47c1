#!/usr/bin/env bash
# Checks every C++ file of the tree against .clang-format (clang-format 14) without changing any:
# says so when it starts, lists the files that differ with the command that fixes them and exits
# non-zero when there are some, else says how many files it checked.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=${CLANG_FORMAT:-}
if [ -z "$FORMAT" ]; then
    for f in clang-format-14 clang-format; do
        if command -v "$f" >/dev/null; then FORMAT=$f; break; fi
    done
fi
if [ -z "$FORMAT" ]; then
    echo "check-format: clang-format not found (scripts/setup.sh installs it)" >&2
    exit 2
fi
if ! "$FORMAT" --version | grep -q 'version 14\.'; then
    echo "check-format: $("$FORMAT" --version) is not clang-format 14; results may differ" >&2
fi

mapfile -d '' -t files < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.cc' '*.h' '*.hpp' '*.inl')
echo "check-format: checking ${#files[@]} C++ files against .clang-format with $FORMAT"
mapfile -t differ < <(printf '%s\0' ${files[@]+"${files[@]}"} |
    xargs -0 -r -n 16 -P 4 sh -c \
        'for f; do "$0" --style=file --dry-run --Werror "$f" >/dev/null 2>&1 || echo "$f"; done' "$FORMAT" |
    sort)

if [ ${#differ[@]} -gt 0 ]; then
    echo "check-format: ${#differ[@]} of ${#files[@]} files differ from .clang-format:"
    printf '  %s\n' "${differ[@]}"
    echo "check-format: to fix them: $FORMAT -i ${differ[*]}"
    exit 1
fi
echo "check-format: all ${#files[@]} files match .clang-format"
