#!/usr/bin/env bash
# Every program and shared library in the build tree (the ELF files with a dynamic section; the
# linker makes them executable) has a run path of only $ORIGIN-based or absolute entries. An empty entry (a leading, doubled or trailing ':', or an empty run path)
# or a relative one is searched from the working directory, so a library planted in whatever
# folder the game is started from would be loaded into it.
# Usage: run_paths_test.sh BUILD_DIR
set -euo pipefail
[[ $# -eq 1 ]] || { echo "usage: $0 BUILD_DIR" >&2; exit 2; }
build=$1

checked=0
faults=0
seen=" "
while IFS= read -r -d '' file; do
    [[ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" == '177ELF' ]] || continue
    dynamic=$(readelf -d "$file" 2>/dev/null) || { echo "FAIL: readelf cannot read $file"; exit 1; }
    grep -q '^Dynamic section' <<<"$dynamic" || continue
    checked=$((checked + 1))
    seen+="$(basename "$file") "
    grep -qE '\((RUNPATH|RPATH)\)' <<<"$dynamic" || echo "${file#"$build"/} no run path"
    while IFS= read -r line; do
        kind=$(sed -n 's/.*(\(RUNPATH\|RPATH\)).*/\1/p' <<<"$line")
        value=$(sed -n 's/.*path: \[\(.*\)\]$/\1/p' <<<"$line")
        echo "${file#"$build"/} $kind [$value]"
        # awk keeps empty fields, including a trailing one; an empty value is one empty entry.
        bad=$(awk -F: '{ if (NF == 0) print "(empty)"
                         for (i = 1; i <= NF; i++)
                             if ($i !~ /^(\$ORIGIN|\$\{ORIGIN\})(\/|$)/ && $i !~ /^\//)
                                 print ($i == "" ? "(empty)" : $i) }' <<<"$value")
        if [[ -n "$bad" ]]; then
            echo "FAIL: ${file#"$build"/} has run-path entries that are neither \$ORIGIN-based" \
                 "nor absolute: $(tr '\n' ' ' <<<"$bad")"
            faults=$((faults + 1))
        fi
    done < <(grep -E '\((RUNPATH|RPATH)\)' <<<"$dynamic")
done < <(find "$build" -type f \( -perm -u+x -o -name '*.so*' \) -print0)

# The files a player runs must have been among those checked.
for name in fernquill libApp.so libfernquill-ui.so; do
    [[ "$seen" == *" $name "* ]] || { echo "FAIL: $name was not found in $build"; exit 1; }
done
echo "$checked linked programs and libraries checked, $faults with a bad run path"
[[ $faults -eq 0 ]]
