#!/usr/bin/env bash
# Validates the desktop entry and the AppStream metainfo: fails on any error, warning or
# hint from desktop-file-validate, and on anything appstreamcli does not accept.
# Usage: validate_metadata.sh DESKTOP_FILE METAINFO_FILE
set -euo pipefail
[[ $# -eq 2 ]] || { echo "usage: $0 DESKTOP_FILE METAINFO_FILE" >&2; exit 2; }
desktop=$1
metainfo=$2

for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh installs it)" >&2; exit 1; }
done

status=0
report=$(desktop-file-validate "$desktop" 2>&1) || status=1
if [[ -n "$report" ]]; then
    echo "$report"
    status=1
fi
echo "desktop-file-validate $(basename "$desktop"): $([[ $status -eq 0 ]] && echo ok || echo FAILED)"

appstreamcli validate --no-net --explain "$metainfo" || status=1
exit "$status"
