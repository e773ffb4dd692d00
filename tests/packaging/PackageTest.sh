#!/bin/sh
# PackageTest.sh <build folder>
# Builds the Debian package with CPack and checks that it holds exactly what the install holds,
# that its dependencies name the package of every library its programs link directly (the Qt
# libraries among them) and the font the window is laid out for, that its changelog is of its
# version, and that lintian finds no error and no warning in it.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

fail() {
    echo "failed: $1"
    status=1
}

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "failed: cpack"; exit 1; }
package=$(find "$work/out" -maxdepth 1 -name '*.deb' | head -n 1)
[ -n "$package" ] || { cat "$work/cpack.log"; echo "failed: cpack made no package"; exit 1; }
echo "ok: $(basename "$package")"

listing() { (cd "$1" && find . ! -type d | sed 's|^\./||' | sort); }
dpkg-deb -x "$package" "$work/package"
DESTDIR="$work/install" cmake --install "$build" --prefix /usr >/dev/null || { echo "failed: the install"; exit 1; }
listing "$work/package" >"$work/package.list"
listing "$work/install" >"$work/install.list"
if diff -u "$work/install.list" "$work/package.list"; then
    echo "ok: the package holds the $(wc -l <"$work/install.list") installed files"
else
    fail "the package's files differ from the install's"
fi
grep -qx usr/bin/nivara "$work/package.list" || fail "the package has no usr/bin/nivara"

depends=$(dpkg-deb -f "$package" Depends)
echo "Depends: $depends"
# The Debian package that holds a library, found by its resolved path with or without /usr.
owner() {
    for path in "$1" "${1#/usr}" "/usr$1"; do
        found=$(dpkg -S "$path" 2>/dev/null | head -n 1 | cut -d: -f1)
        [ -n "$found" ] && { echo "$found"; return; }
    done
}
qt=0
for program in $(grep -E '^usr/(s?bin|lib)/' "$work/package.list"); do
    file -b "$work/package/$program" | grep -q '^ELF' || continue
    for library in $(objdump -p "$work/package/$program" | awk '$1 == "NEEDED" {print $2}'); do
        # ldd lists the dynamic loader by its path alone.
        path=$(ldd "$work/package/$program" |
            awk -v lib="$library" '$1 == lib {print $3} $1 ~ ("/" lib "$") {print $1}')
        needed_by=$(owner "$path")
        if [ -z "$needed_by" ]; then
            fail "$program links $library ($path), which no installed package holds"
        elif printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$needed_by"; then
            echo "ok: $program links $library, from $needed_by, a dependency"
        else
            fail "$program links $library from $needed_by, which the package does not depend on"
        fi
        case $library in libQt6*) qt=$((qt + 1)) ;; esac
    done
done
# The window program links Qt's core, GUI and widget libraries; without them the check above saw nothing.
[ "$qt" -ge 3 ] && echo "ok: $qt Qt libraries among the dependencies" || fail "only $qt Qt libraries linked"
# No library names the font; without it the window's texts are cut and overlap.
printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/[ (].*//' | grep -qx fonts-paratype &&
    echo "ok: it depends on fonts-paratype" || fail "the package does not depend on fonts-paratype"

version=$(dpkg-deb -f "$package" Version)
changelog=$work/package/usr/share/doc/nivara/changelog.gz
latest=$(zcat "$changelog" 2>/dev/null | sed -n '1s/^nivara (\([^)]*\)).*/\1/p')
[ "$latest" = "$version" ] && echo "ok: the changelog's latest entry is $version" ||
    fail "the changelog's latest entry is \"$latest\", the package's version $version"

command -v lintian >/dev/null 2>&1 || { echo "failed: lintian is missing (tools/install-deps.sh installs it)"; exit 1; }
lintian --display-info --fail-on error,warning --tag-display-limit 0 "$package" >"$work/lintian.log" 2>"$work/lintian.err"
result=$?
cat "$work/lintian.log"
case $result in
0) echo "ok: lintian reports no error and no warning" ;;
2) fail "lintian reports errors or warnings" ;;
*) cat "$work/lintian.err"; fail "lintian did not run (status $result)" ;;
esac
exit $status
