#!/usr/bin/env bash
# Runs lupdate over the window's sources, and the core's and the photo layer's for the texts the
# window shows of theirs, into copies of the .ts files, and fails if any such text has no finished
# translation in any language: a new or changed text comes out of lupdate unfinished.
#   translations_complete.sh LUPDATE SOURCE_DIR LANGUAGE...
set -euo pipefail
lupdate=$1 source=$2; shift 2
work=$(mktemp -d); trap 'rm -rf "$work"' EXIT
status=0
for language in "$@"; do
    ts=$work/quorvane_$language.ts
    cp "$source/resources/translations/quorvane_$language.ts" "$ts"
    "$lupdate" -silent -no-obsolete -locations none -tr-function-alias QT_TRANSLATE_NOOP+=Translatable,QT_TRANSLATE_N_NOOP+=TranslatableCount,translate+=CountedText \
        "$source/ui" "$source/preset" "$source/photo" "$source/exchange" "$source/resources/main.ui" -ts "$ts"
    # Empty translations, empty plural forms and unfinished entries, each with its source text.
    if grep -B8 -E 'type="unfinished"|<translation></translation>|<translation/>|<numerusform></numerusform>|<numerusform/>' "$ts" >"$work/bad"; then
        echo "quorvane_$language.ts: texts without a finished translation:"
        grep '<source>' "$work/bad" || cat "$work/bad"
        status=1
    fi
    grep -q '<translation>' "$ts" || { echo "quorvane_$language.ts: no translations at all"; status=1; }
done
exit $status
