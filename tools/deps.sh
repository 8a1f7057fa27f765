#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the embedded database need, when
# missing (apt-get; with sudo when not root).
set -euo pipefail
packages=(build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-webengine-dev libqt6sql6-psql libgl-dev libssl-dev libcurl4-openssl-dev libxlsxwriter-dev libpq-dev zlib1g-dev
  postgresql postgresql-contrib fonts-dejavu-core fonts-liberation2 poppler-utils xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
# Debian starts a system-wide cluster on install; ours are private, so leave it alone.
