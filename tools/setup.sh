# Shared by ./run, ./test and ./bench, which source it from the top of the repository.

# Installs whatever packages.txt lists and this machine lacks.
install_packages() {
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that the equivalents of packages.txt are installed." >&2
    return
  fi
  local missing sudo=()
  mapfile -t missing < <(comm -23 \
    <(grep -vE '^\s*(#|$)' packages.txt | sort -u) \
    <(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
  ((${#missing[@]})) || return 0

  echo "Installing what is missing: ${missing[*]}"
  if ((EUID != 0)); then
    echo "That needs root, so apt-get will run under sudo."
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]: builds the targets, or everything.
build() {
  local preset=$1 folder=$2
  shift 2
  install_packages
  [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
  echo "Building and baking in $folder/ (the first time takes a while)"
  ninja -C "$folder" "$@"
}
