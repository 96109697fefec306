#!/usr/bin/env bash
# Regenerates the reference files in data/web and the palettes in data/palettes. Their output is
# committed; neither the build nor the tests run this. Every source is pinned (README.md beside
# this script names them), so two runs give the same bytes on any machine of the project.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Debian's packages: the W3C DTDs, PHP 8.2 with the extensions the PHP outline lists, ImageMagick.
php_extensions=(bcmath curl gd intl mbstring mysql pgsql sqlite3 xml zip)
./scripts/ensure-packages.sh w3c-sgml-lib imagemagick python3 php8.2-cli \
  "${php_extensions[@]/#/php8.2-}"

# The JavaScript built-ins are read from the running engine: only the pinned one will do.
v8=$(node -p 'process.versions.v8')
if [[ $v8 != 11.3.* ]]; then
  echo "generate.sh: needs Node.js 20 (V8 11.3), this node runs V8 $v8" >&2
  exit 1
fi

# The npm data packages, each at the version package-lock.json holds.
npm_dir=$(mktemp -d)
trap 'rm -rf "$npm_dir"' EXIT
cp tools/webdata/package.json tools/webdata/package-lock.json "$npm_dir"
(cd "$npm_dir" && npm ci --no-audit --no-fund >/dev/null)

python3 tools/webdata/dtd_tags.py data/web
node tools/webdata/html5_tags.mjs "$npm_dir" data/web
python3 tools/webdata/css_styles.py "$npm_dir" data/web
python3 tools/webdata/js13_outline.py data/web
node tools/webdata/js_modern_outline.mjs "$npm_dir" data/web
python3 tools/webdata/php_classic_outline.py data/web

# No php.ini: exactly these extensions, loaded in an order that meets their dependencies.
php_args=()
for extension in pdo mysqlnd bcmath calendar ctype curl dom exif fileinfo ftp gd gettext iconv \
  intl mbstring mysqli pdo_mysql pdo_pgsql pdo_sqlite pgsql phar shmop simplexml sockets sqlite3 \
  tokenizer xml xmlreader xmlwriter xsl zip; do
  php_args+=(-d "extension=$extension")
done
php -n "${php_args[@]}" tools/webdata/php8_outline.php data/web

python3 tools/webdata/palettes.py data/palettes
