#!/usr/bin/env bash
# Composes, from an installed tree, the AppStream catalogue that software centres (GNOME Software,
# Discover) read, as Debian's archive does for every package, and checks that NIM comes out whole:
# compose succeeds with no error or warning, and the catalogue holds the component with its icons
# cached at 48, 64 and 128 pixels. Prints compose's own report.
# Usage: check-compose.sh <tree holding usr/> <application id>
set -euo pipefail

fail() {
    printf 'check-compose: FAIL: %s\n' "$*" >&2
    exit 1
}
(($# == 2)) || fail "usage: $0 <tree holding usr/> <application id>"
tree=$1
app_id=$2
[[ -d $tree/usr/share/metainfo ]] || fail "$tree has no usr/share/metainfo"
command -v appstreamcli >/dev/null || fail "appstreamcli is missing: apt-get install appstream"
[[ -x /usr/libexec/appstreamcli-compose ]] ||
    fail "appstreamcli compose is missing: apt-get install appstream-compose"

result=$(mktemp -d)
trap 'rm -rf "$result"' EXIT
status=0
report=$(LC_ALL=C appstreamcli compose --no-net --no-color --origin nimgame \
    --result-root="$result" "$tree" 2>&1) || status=$?
printf '%s\n' "$report"
((status == 0)) || fail "compose exited with status $status"
! grep -Eq '^ *[EW]: ' <<<"$report" || fail "compose reported errors or warnings"

catalogue=$result/usr/share/swcatalog/xml/nimgame.xml.gz
[[ -f $catalogue ]] || fail "compose wrote no catalogue"
zgrep -q "<id>$app_id</id>" "$catalogue" || fail "the catalogue has no component $app_id"
for size in 48 64 128; do
    [[ -f $result/usr/share/swcatalog/icons/nimgame/${size}x$size/$app_id.png ]] &&
        zgrep -q "<icon type=\"cached\" width=\"$size\"" "$catalogue" ||
        fail "the catalogue has no ${size} px icon for $app_id"
done
printf 'check-compose: the catalogue holds %s with icons at 48, 64 and 128 px\n' "$app_id"
