#!/usr/bin/env bash
# Builds the Debian package of a build with CPack into a fresh temporary folder and checks it:
# the control fields (dependencies computed by dpkg-shlibdeps), exactly the expected files below
# /usr owned by root with Debian's modes, stripped programs, and no lintian error.
# Usage: check-package.sh BUILD_DIR EXPECTED_VERSION
set -euo pipefail

build=$1
version=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
arch=$(dpkg --print-architecture)
deb=$work/out/quorvane_${version}_${arch}.deb
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

build_package() {
    if ! cpack -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1; then
        cat "$work/cpack.log" >&2
        echo "FAIL: cpack failed" >&2
        exit 1
    fi
    if [ ! -f "$deb" ]; then
        echo "FAIL: no $(basename "$deb"); cpack made: $(cd "$work/out" && ls ./*.deb 2>/dev/null)" >&2
        exit 1
    fi
}

field() {
    dpkg-deb -f "$deb" "$1"
}

expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "control field $1 is '$(field "$1")', expected '$2'"
}

check_control_fields() {
    expect_field Package quorvane
    expect_field Version "$version"
    expect_field Architecture "$arch"
    expect_field Section graphics
    expect_field Priority optional
    [[ $(field Maintainer) =~ ^[^\<\>]+\ \<[^@\<\>]+@[^@\<\>]+\>$ ]] ||
        fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
    [[ $(field Homepage) == https://* ]] || fail "Homepage is '$(field Homepage)'"
    local description
    description=$(field Description)
    [ -n "$(head -1 <<<"$description")" ] || fail "Description has no summary"
    [ "$(wc -l <<<"$description")" -gt 2 ] || fail "Description has no long text"
    # dpkg-shlibdeps gives versioned dependencies on the libraries the programs link.
    local depends
    depends=$(field Depends)
    [[ $depends =~ (^|, )libqt6widgets6(t64)?\ \(\>=\  ]] ||
        fail "Depends lacks a versioned libqt6widgets6: '$depends'"
    [[ $depends =~ (^|, )(libstdc\+\+6|libc6)\ \(\>=\  ]] ||
        fail "Depends lacks a versioned libstdc++6 or libc6: '$depends'"
    [[ $depends =~ (^|, )qt6-qpa-plugins(,|$) ]] || fail "Depends lacks qt6-qpa-plugins: '$depends'"
    [[ $depends =~ (^|, )qt6-translations-l10n(,|$) ]] ||
        fail "Depends lacks qt6-translations-l10n: '$depends'"
}

# One "mode owner path" line per entry of the package, path without the leading "./".
list_contents() {
    dpkg-deb -c "$deb" | awk '{ path = $6; sub(/^\.\//, "", path); print $1, $2, path }'
}

check_contents() {
    list_contents >"$work/contents"
    sed -n 's|^-[^ ]* [^ ]* usr/||p' "$work/contents" | sort >"$work/files"
    grep -v '^#' "$here/expected-files.txt" | sort >"$work/expected"
    diff -u "$work/expected" "$work/files" >"$work/list.diff" ||
        fail "package files differ from expected-files.txt (- missing, + unexpected):
$(tail -n +3 "$work/list.diff")"
    awk '$3 != "" && $3 !~ /^usr(\/|$)/' "$work/contents" >"$work/outside"
    [ ! -s "$work/outside" ] || fail "package holds entries outside /usr: $(cat "$work/outside")"

    local mode owner path expected
    while read -r mode owner path; do
        case $mode:$path in
            d*) expected=drwxr-xr-x ;;
            *:usr/bin/* | *:usr/lib/*/quorvane-photo-worker) expected=-rwxr-xr-x ;;
            *) expected=-rw-r--r-- ;;
        esac
        [ "$mode" = "$expected" ] || fail "$path has mode $mode, expected $expected"
        [ "$owner" = root/root ] || fail "$path is owned by $owner"
    done <"$work/contents"
}

check_programs_stripped() {
    dpkg-deb -x "$deb" "$work/root"
    local program description
    for program in "$work"/root/usr/bin/* "$work"/root/usr/lib/*/quorvane-photo-worker; do
        description=$(file -b "$program")
        [[ $description == ELF* && $description == *", stripped"* ]] ||
            fail "$(basename "$program") is not a stripped ELF program: $description"
    done
    head -1 "$work/root/usr/share/doc/quorvane/copyright" |
        grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "copyright is not in the machine-readable format"
}

check_lintian() {
    echo "lintian $(basename "$deb"):"
    lintian --fail-on error --display-info "$deb" >"$work/lintian.log" 2>&1 || {
        cat "$work/lintian.log" >&2
        fail "lintian reports errors"
        return 0
    }
    sed 's/^/    /' "$work/lintian.log"
}

build_package
check_control_fields
check_contents
check_programs_stripped
check_lintian

if ((failures > 0)); then
    echo "$failures check(s) of the package failed" >&2
    exit 1
fi
echo "package OK: $(basename "$deb"), Depends: $(field Depends)"
