#!/bin/sh
# The committed generated tables are what their generators write today, byte for byte: an ICU
# or libxml2 that maps differently fails here.
#   regenerated_tables_test.sh GENERATE_CODEC_TABLES GENERATE_HTML_ENTITIES SOURCE_DIR
set -eu
codec_tables=$1 html_entities=$2 source=$3
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$codec_tables" "$fresh"
"$html_entities" "$fresh/html_entities.cc"
status=0
for file in gbk_table.cc big5_table.cc gb18030_table.cc single_byte_tables.cc \
  chinese_script_rules.cc composition_pairs.cc; do
  cmp "$fresh/$file" "$source/src/codec/generated/$file" || status=1
done
cmp "$fresh/html_entities.cc" "$source/src/guess/forms/generated/html_entities.cc" || status=1
[ $status -eq 0 ] || echo "the generated tables differ: run 'make tables' and look at the diff" >&2
exit $status
