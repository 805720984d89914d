#!/usr/bin/env bash
# Installs a build into a fresh temporary DESTDIR with the prefix /usr and checks the tree: exactly
# the expected files, a valid desktop entry that opens the file type by default, AppStream
# metainfo that validates, a file type that the MIME database accepts and resolves in any letter
# case, icons of the sizes their folders name, manual pages and changelog
# compressed without name or time stamp that render without warnings, the user's guide
# within 72 columns, and every language the window speaks in the desktop entry and the metainfo.
# Usage: check-install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$1
source=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvane-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
usr=$work/root/usr
mime_type=application/x-nikon-iptc-preset
app_id=invalid.quorvane.Quorvane
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

install_tree() {
    if ! DESTDIR=$work/root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1; then
        cat "$work/install.log" >&2
        echo "FAIL: cmake --install failed" >&2
        exit 1
    fi
}

check_file_list() {
    grep -v '^#' "$here/expected-files.txt" | sort >"$work/expected"
    (cd "$usr" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"
    diff -u "$work/expected" "$work/installed" >"$work/list.diff" ||
        fail "installed files differ from expected-files.txt (- missing, + unexpected):
$(tail -n +3 "$work/list.diff")"
}

check_programs() {
    local program
    for program in quorvane quorvane-cli; do
        [ -x "$usr/bin/$program" ] || fail "bin/$program is not an executable file"
    done
}

# The value of KEY in the desktop entry, empty when the key is missing.
desktop_value() {
    sed -n "s/^$1=//p" "$usr/share/applications/$app_id.desktop"
}

check_desktop_entry() {
    local entry=$usr/share/applications/$app_id.desktop
    [ -f "$entry" ] || return 0
    desktop-file-validate "$entry" >"$work/desktop.log" 2>&1 ||
        fail "desktop-file-validate: $(cat "$work/desktop.log")"
    [ "$(desktop_value Type)" = Application ] || fail "desktop entry: Type is not Application"
    [ "$(desktop_value Categories)" = "Graphics;Photography;" ] ||
        fail "desktop entry: Categories is '$(desktop_value Categories)'"
    # A file manager passes the one file to open in place of %f.
    [ "$(desktop_value Exec)" = "quorvane %f" ] || fail "desktop entry: Exec is '$(desktop_value Exec)'"
    [ "$(desktop_value MimeType)" = "$mime_type;" ] ||
        fail "desktop entry: MimeType is '$(desktop_value MimeType)'"
    [ -x "$usr/bin/$(desktop_value Exec | cut -d' ' -f1)" ] ||
        fail "desktop entry: Exec names no installed program"
    [ -f "$usr/share/icons/hicolor/48x48/apps/$(desktop_value Icon).png" ] ||
        fail "desktop entry: Icon '$(desktop_value Icon)' names no installed icon"
}

# Runs a command that sees the installed tree and the system's data, and no user's data.
with_tree_data() {
    XDG_DATA_DIRS=$usr/share:/usr/share XDG_DATA_HOME=$work/data-home "$@"
}

content_type_of() {
    with_tree_data gio info -a standard::content-type "$1" |
        sed -n 's/^ *standard::content-type: //p'
}

check_mime_type() {
    local package=$usr/share/mime/packages/quorvane.xml
    [ -f "$package" ] || return 0
    xmllint --noout "$package" 2>"$work/xmllint.log" || fail "xmllint: $(cat "$work/xmllint.log")"
    local comment
    comment=$(xmllint --xpath "string(//*[local-name()='mime-type'][@type='$mime_type']/*[local-name()='comment'])" "$package")
    [ "$comment" = "Nikon IPTC Preset file" ] || fail "MIME type comment is '$comment'"

    # The installed tree is a private copy, so its database can be built in place.
    mkdir -p "$work/data-home"
    with_tree_data update-mime-database "$usr/share/mime" >"$work/mime.log" 2>&1 ||
        fail "update-mime-database: $(cat "$work/mime.log")"
    [ ! -s "$work/mime.log" ] || fail "update-mime-database complains: $(cat "$work/mime.log")"
    # A ":cs" flag after the pattern would make it case-sensitive.
    local globs
    globs=$(grep ":$mime_type:" "$usr/share/mime/globs2" || true)
    [[ $globs =~ ^[0-9]+:$mime_type:\*\.nms$ ]] ||
        fail "globs2 should hold just a case-insensitive *.nms for $mime_type: '$globs'"
    grep -qx "$mime_type text/plain" "$usr/share/mime/subclasses" ||
        fail "$mime_type is not a sub-class of text/plain"

    mkdir -p "$work/samples"
    local name type
    for name in NCIPTC01.NMS trip.nms Trip.Nms notes.txt; do
        printf '0,nikon,profile,Trip\n1,nikon,version,01.00\n' >"$work/samples/$name"
    done
    for name in NCIPTC01.NMS trip.nms Trip.Nms; do
        type=$(content_type_of "$work/samples/$name")
        [ "$type" = "$mime_type" ] || fail "$name resolves to '$type', not $mime_type"
    done
    type=$(content_type_of "$work/samples/notes.txt")
    [ "$type" = text/plain ] || fail "notes.txt resolves to '$type', not text/plain"
}

# With the tree's share folder first, a desktop without settings of its own opens the file type
# with the editor's entry.
check_default_application() {
    local applications=$usr/share/applications
    [ -f "$applications/$app_id.desktop" ] || return 0
    update-desktop-database "$applications" >"$work/desktop-database.log" 2>&1 ||
        fail "update-desktop-database: $(cat "$work/desktop-database.log")"
    mkdir -p "$work/config-home" "$work/config-dirs"
    local default
    default=$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION \
        -u GNOME_DESKTOP_SESSION_ID DE=generic XDG_CONFIG_HOME="$work/config-home" \
        XDG_CONFIG_DIRS="$work/config-dirs" XDG_DATA_HOME="$work/data-home" \
        XDG_DATA_DIRS="$usr/share:/usr/share" xdg-mime query default "$mime_type")
    [ "$default" = "$app_id.desktop" ] || fail "xdg-mime names '$default' for $mime_type"
}

check_metainfo() {
    local metainfo=$usr/share/metainfo/$app_id.metainfo.xml
    [ -f "$metainfo" ] || return 0
    # Infos are fine (the id's top-level domain is not one appstream knows); warnings are not.
    appstreamcli validate --no-net --explain "$metainfo" >"$work/appstream.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$work/appstream.log")"
    ! grep -Eq '^(E|W):' "$work/appstream.log" ||
        fail "appstreamcli validate warns: $(cat "$work/appstream.log")"
    [ "$(xmllint --xpath 'string(/component/launchable)' "$metainfo")" = "$app_id.desktop" ] ||
        fail "metainfo launches another desktop entry than $app_id.desktop"
}

# Each installed translation's language names and describes the editor in the desktop entry and
# in the metainfo, so a software centre in that language shows it in that language too.
check_languages() {
    local metainfo=$usr/share/metainfo/$app_id.metainfo.xml qm language key count
    for qm in "$usr"/share/quorvane/translations/quorvane_*.qm; do
        [ -f "$qm" ] || continue
        language=$(basename "$qm" .qm)
        language=${language#quorvane_}
        for key in Name GenericName Comment; do
            [ -n "$(desktop_value "$key\[$language\]")" ] ||
                fail "desktop entry: no $key[$language]"
        done
        [ -f "$metainfo" ] || continue
        for key in summary description/p screenshots/screenshot/caption; do
            count=$(xmllint --xpath "count(/component/$key[@xml:lang='$language'])" "$metainfo")
            [ "$count" -gt 0 ] || fail "metainfo: no $key in $language"
        done
    done
}

check_icons() {
    local icon size description
    for icon in "$usr"/share/icons/hicolor/*/apps/quorvane.png; do
        [ -f "$icon" ] || continue
        size=$(basename "$(dirname "$(dirname "$icon")")")
        description=$(file -b "$icon")
        [[ $description == "PNG image data, ${size/x/ x },"* ]] || fail "$size icon is $description"
    done
}

# gzip -9n leaves the header's name flag (bit 3 of byte 3) clear and its time (bytes 4-7) zero.
check_gzip_header() {
    local header
    header=$(od -An -tu1 -j3 -N5 "$1" | tr -s ' ')
    [ "$header" = " 0 0 0 0 0" ] || fail "$(basename "$1") is not compressed with gzip -n: header$header"
    gzip -t "$1" || fail "$(basename "$1") is not a valid gzip file"
}

check_manual_pages() {
    local page name
    for page in "$usr"/share/man/man1/*.1.gz; do
        [ -f "$page" ] || continue
        name=$(basename "$page" .1.gz)
        check_gzip_header "$page"
        zcat "$page" >"$work/$name.1"
        ! grep -q '@[A-Za-z_]*@' "$work/$name.1" || fail "$name.1 has an unreplaced @VARIABLE@"
        groff -man -Tutf8 -ww -z "$work/$name.1" 2>"$work/groff.log" || fail "groff failed on $name.1"
        [ ! -s "$work/groff.log" ] || fail "groff warns on $name.1: $(cat "$work/groff.log")"
        groff -man -Tascii -P-cbou "$work/$name.1" 2>/dev/null >"$work/$name.txt"
        grep -q "^${name^^}(1) " "$work/$name.txt" || fail "$name.1 is not titled ${name^^}(1)"
        grep -q "^ *$name - " "$work/$name.txt" || fail "$name.1 has no NAME line for $name"
    done
}

check_changelog() {
    local changelog=$usr/share/doc/quorvane/changelog.Debian.gz
    [ -f "$changelog" ] || return 0
    check_gzip_header "$changelog"
    zcat "$changelog" >"$work/changelog"
    ! grep -q '@[A-Za-z_]*@' "$work/changelog" || fail "changelog has an unreplaced @VARIABLE@"
    head -1 "$work/changelog" | grep -Eq '^quorvane \([0-9][0-9.]*-[0-9]+\) ' ||
        fail "changelog starts with '$(head -1 "$work/changelog")'"
}

check_readme() {
    local readme=$usr/share/doc/quorvane/readme.txt
    [ -f "$readme" ] || return 0
    cmp -s "$readme" "$source/docs/readme.txt" || fail "installed readme.txt differs from docs/readme.txt"
    iconv -f UTF-8 -t UTF-8 "$readme" >/dev/null 2>&1 || fail "readme.txt is not valid UTF-8"
    ! grep -q $'\t' "$readme" || fail "readme.txt holds tab characters"
    # Columns are characters: UTF-8 continuation bytes (80-BF) take none.
    LC_ALL=C awk '{ t = $0; n = length(t) - gsub(/[\200-\277]/, "", t)
                    if (n > 72) printf "line %d has %d columns\n", NR, n }' "$readme" >"$work/wide"
    [ ! -s "$work/wide" ] || fail "readme.txt is wider than 72 columns: $(cat "$work/wide")"
}

install_tree
check_file_list
check_programs
check_desktop_entry
check_mime_type
check_default_application
check_metainfo
check_languages
check_icons
check_manual_pages
check_changelog
check_readme

if ((failures > 0)); then
    echo "$failures check(s) of the installed tree failed" >&2
    exit 1
fi
echo "installed tree OK: $(wc -l <"$work/installed") files under /usr"
