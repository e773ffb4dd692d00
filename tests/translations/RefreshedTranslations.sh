#!/bin/sh
# RefreshedTranslations.sh <lupdate> <translations folder> <translations_tests> <lupdate options>... -- <sources>...
# Copies the translation files, lets lupdate add every text the sources mark now (as the build's
# update_translations does, with its options), and checks the copies: a text added to the sources
# without its translation fails.
set -eu
lupdate=$1 folder=$2 tests=$3
shift 3
options=
while [ "$1" != "--" ]; do
    options="$options $1"
    shift
done
shift
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
cp "$folder"/*.ts "$copies"/
# shellcheck disable=SC2086
"$lupdate" -silent $options "$@" -ts "$copies"/nivara_de.ts "$copies"/nivara_sv.ts "$copies"/nivara_fr.ts \
    "$copies"/nivara_es.ts
NIVARA_TRANSLATIONS_DIR="$copies" "$tests" --gtest_filter='*TranslationFiles*'
