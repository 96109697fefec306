#!/usr/bin/env bash
# Regenerates the reference files in data/web and the palettes in data/palettes. Their output is
# committed; neither the build nor the tests run this.
# Needs: Debian's w3c-sgml-lib, php-cli with the php8.2-{bcmath,curl,gd,intl,mbstring,mysql,pgsql,
# sqlite3,xml,zip} extensions, imagemagick, python3, node and npm.
set -euo pipefail
cd "$(dirname "$0")/../.."
npm_dir=$(mktemp -d)
trap 'rm -rf "$npm_dir"' EXIT
(cd "$npm_dir" && npm init -y >/dev/null &&
  npm install --no-audit --no-fund html-element-attributes@3.5.0 html-void-elements@3.0.0 \
    html-event-attributes@2.2.0 @webref/elements@2.9.0 @webref/idl@3.85.0 \
    mdn-data@2.38.1 >/dev/null)

python3 tools/webdata/dtd_tags.py data/web
node tools/webdata/html5_tags.mjs "$npm_dir" data/web
python3 tools/webdata/css_styles.py "$npm_dir" data/web
python3 tools/webdata/js13_outline.py data/web
node tools/webdata/js_modern_outline.mjs "$npm_dir" data/web
python3 tools/webdata/php_classic_outline.py data/web
php tools/webdata/php8_outline.php data/web
python3 tools/webdata/palettes.py data/palettes
