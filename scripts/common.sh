# What ./play and ./check share: installing the packages and building a preset. Sourced from the project's root.

step() { printf '\n== %s\n' "$*"; }

fail() {
  echo "$*" >&2
  exit 1
}

# packages_for play|check
packages_for() {
  awk -v use="$1" '/^\[check\]/ { if (use != "check") exit; next } /^[a-z]/ { print $1 }' packages.txt
}

# install_packages play|check
install_packages() {
  local wanted missing=() package sudo=()
  mapfile -t wanted < <(packages_for "$1")
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. The build needs its equivalents of: ${wanted[*]}" >&2
    return
  fi
  for package in "${wanted[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  step "Installing ${missing[*]}"
  ((EUID == 0)) || sudo=(sudo)
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [options of cmake --build]
build() {
  local preset=$1
  shift
  step "Building ($preset)"
  cmake --preset "$preset" --log-level=WARNING "${configure_options[@]}" >/dev/null
  cmake --build --preset "$preset" "$@"
}
configure_options=()

sources() {
  find engine Classes desktop sandbox theme tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null
}
