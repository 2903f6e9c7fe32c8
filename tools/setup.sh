# Shared by ./run and ./test, which source it from the project's root.

# Installs what is missing of packages.txt.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return

    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please have these packages installed: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
# CI treats warnings as errors. Elsewhere a tree keeps the choice it was configured with: changing it would
# rebuild everything.
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING ${CI:+-DPANEPILOT_WERROR=ON} >/dev/null
    cmake --build --preset "$preset" --target "${@:-all}"
}
