#!/usr/bin/env bash
# The program starts with what it needs and nothing more. The executable serves the background
# reminders too: it needs no graphical library at all. The window library it loads otherwise holds
# what the login screen needs: the web engine, media, printing and the help file's reader are
# loaded later, by the components that use them.
#   startup_libraries.sh <program> <window library>
set -euo pipefail
needed() {
    readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'
}
failed=0
program_needs=$(needed "$1")
window_needs=$(needed "$2")
echo "program: $program_needs"
echo "window library: $window_needs"
graphical=$(grep -E "Gui|Widgets|X11|xcb|GL|fontconfig|freetype" <<<"$program_needs" || true)
if [ -n "$graphical" ]; then
    echo "the program links graphical libraries the background reminders never use: $graphical"
    failed=1
fi
heavy=$(grep -E "WebEngine|Multimedia|PrintSupport|Network|Svg|Quick|Qml|chm" <<<"$window_needs" || true)
if [ -n "$heavy" ]; then
    echo "linked at start-up but not needed by the login screen: $heavy"
    failed=1
fi
exit "$failed"
