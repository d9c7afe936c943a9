#!/usr/bin/env bash
# The program starts with what the login screen needs and nothing more: the web engine, media,
# printing and database libraries are loaded later, by the components that use them.
set -euo pipefail
program=$1
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
echo "$needed"
heavy=$(grep -E "WebEngine|Multimedia|PrintSupport|Network|Svg|Quick|Qml|chm" <<<"$needed" || true)
if [ -n "$heavy" ]; then
    echo "linked at start-up but not needed by the login screen: $heavy"
    exit 1
fi
