# The two cmake steps of every build the scripts make: a preset of CMakePresets.json
# configured, with the options given, and built, whole or the one target given, in the
# preset's folder or the one a "-B FOLDER" option names. Sourced by build.sh and the scripts
# of bench/, packaging/ and tests/wine/.
build_preset() { # PRESET [--target TARGET] [CONFIGURE_OPTION...]
    local preset=$1 target=() folder='' previous='' option
    shift
    if [ "${1:-}" == --target ]; then
        target=(--target "$2")
        shift 2
    fi
    for option in "$@"; do
        [ "$previous" != -B ] || folder=$option
        previous=$option
    done
    cmake --preset "$preset" "$@"
    if [ -z "$folder" ]; then
        cmake --build --preset "$preset" "${target[@]}"
    else
        cmake --build "$folder" "${target[@]}"
    fi
}
