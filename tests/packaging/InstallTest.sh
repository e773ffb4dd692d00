#!/bin/sh
# InstallTest.sh <build folder>
# Installs the built tree into a temporary prefix and checks that it holds the command, the desktop
# entry, the program icon at every size of the icon theme, the metainfo and the manual page, that
# the entry and the metainfo name what the install holds, and that both pass their validators.
set -u
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0

fail() {
    echo "failed: $1"
    status=1
}

for tool in desktop-file-validate appstreamcli groff; do
    command -v "$tool" >/dev/null 2>&1 || { echo "failed: $tool is missing (tools/install-deps.sh installs it)"; exit 1; }
done

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "failed: the install"; exit 1; }

[ -x "$prefix/bin/nivara" ] && echo "ok: bin/nivara" || fail "no command bin/nivara"
[ -x "$prefix/bin/nivara-almanac" ] && echo "ok: bin/nivara-almanac" || fail "no command bin/nivara-almanac"
entry=$prefix/share/applications/nivara.desktop
metainfo=$prefix/share/metainfo/org.example.nivara.metainfo.xml
manual=$prefix/share/man/man1/nivara.1.gz
for file in "$entry" "$metainfo" "$manual" "$prefix/share/doc/nivara/copyright" "$prefix/share/doc/nivara/changelog.gz"; do
    [ -f "$file" ] && echo "ok: ${file#"$prefix"/}" || fail "no ${file#"$prefix"/}"
done

for size in 16 22 24 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x$size/apps/nivara.png
    if [ ! -f "$icon" ]; then
        fail "no ${size} px icon"
    elif ! file -b "$icon" | grep -q "^PNG image data, $size x $size,"; then
        fail "the ${size} px icon is $(file -b "$icon")"
    else
        echo "ok: the ${size} px icon"
    fi
done

desktop-file-validate "$entry" && echo "ok: desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" >/dev/null && echo "ok: appstreamcli validate" ||
    { appstreamcli validate --no-net "$metainfo"; fail "appstreamcli validate"; }
for page in "$manual" "$prefix/share/man/man1/nivara-almanac.1.gz"; do
    warnings=$(zcat "$page" | groff -man -ww -z 2>&1)
    [ -f "$page" ] && [ -z "$warnings" ] && echo "ok: ${page##*/} formats cleanly" || fail "${page##*/}: $warnings"
done

# What the entry starts and shows, and what the metainfo points to, must be installed.
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = nivara ] && [ "$(key Icon)" = nivara ] && [ "$(key StartupWMClass)" = nivara ] &&
    echo "ok: the entry starts nivara with its icon" ||
    fail "the entry's Exec, Icon or StartupWMClass is not nivara"
grep -q '<launchable type="desktop-id">nivara.desktop</launchable>' "$metainfo" &&
    grep -q '<binary>nivara</binary>' "$metainfo" && echo "ok: the metainfo names the entry and the command" ||
    fail "the metainfo does not name nivara.desktop and the command nivara"
# Software centres offer the commands the metainfo names: each is installed, and each installed one named.
provided=$(sed -n 's|^ *<binary>\(.*\)</binary>$|\1|p' "$metainfo" | sort)
installed=$(ls "$prefix/bin" | sort)
[ "$provided" = "$installed" ] && echo "ok: the metainfo names the installed commands:" $installed ||
    fail "the metainfo names the commands" $provided "but the install holds" $installed
exit $status
