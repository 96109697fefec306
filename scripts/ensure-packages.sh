#!/usr/bin/env bash
# Installs the Debian packages the build needs, and does nothing when all are present.
set -euo pipefail
# libqt6svg6 and qt6-image-formats-plugins let the insert dialog read SVG and WebP pictures;
# qt6-translations-l10n holds the toolkit's own texts of its dialogs in other languages.
packages=(qt6-base-dev libqscintilla2-qt6-dev libgl-dev libgtest-dev libgmock-dev libbenchmark-dev
          cmake g++ make libqt6svg6 qt6-image-formats-plugins qt6-translations-l10n "$@")
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"; then
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q "${missing[@]}"
fi
