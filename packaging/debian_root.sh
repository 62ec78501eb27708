# Clean, minimal Debian roots of our own, for what must never touch this machine's system:
# the Debian package is installed and removed in one (packaging/debian/check_deb.sh), and the
# whole test command runs in one of another release (./build.sh test-in). Sourced; needs root
# (or sudo, which the callers put in front), debootstrap, unshare and chroot.
#
# A release's root is made once with debootstrap from the machine's own apt sources, packed
# into a cache (TINDARO_ROOT_CACHE, or ~/.cache/tindaro/debian-roots) and unpacked afresh for
# every use, so that no run sees what another installed. The cache is shared between runs:
# its tarballs are written under a lock and moved into place whole, and apt's downloads are
# kept there too: each root starts with links to them, and what it downloads joins them after
# each command (apt would refuse a second run a folder that another apt holds). A root's mounts live in a mount namespace of its
# command's own, so that they end with it, whatever way it ends, and the root's folder can be
# removed like any other.

debian_root_cache=${TINDARO_ROOT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tindaro/debian-roots}
# A cached root older than this is made again, so that its packages are not far behind the
# mirror's (their updates would otherwise be downloaded by every run).
debian_root_max_days=7

# The Debian release of a name users know: 12, debian-12 or bookworm; 13, debian-13 or trixie.
debian_codename() { # NAME
    case "$1" in
    12 | debian-12 | bookworm) echo bookworm ;;
    13 | debian-13 | trixie) echo trixie ;;
    *) return 1 ;;
    esac
}

# The releases a package built on this machine must install on: this machine's and the later
# ones we know. A package built on Debian 13 asks for its newer libraries, which 12 lacks.
debian_releases_from_here() {
    local here
    here=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
    case "$here" in
    bookworm) echo bookworm trixie ;;
    *) echo trixie ;;
    esac
}

# The mirror this machine's apt reads Debian from (and its security mirror): the first
# source whose address ends in /debian (or /debian-security), deb822 or one-line form.
# Nothing when apt names none: the roots come from the machine's own configuration only.
debian_mirror() { # [-security]
    local suffix=${1:-}
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        /etc/apt/sources.list.d/*.sources 2>/dev/null |
        grep -v '^[[:space:]]*#' | grep -oE "(https?|file):/[^[:space:]]*/debian${suffix}/?([[:space:]]|\$)" |
        head -n 1 | tr -d '[:space:]'
}

# The cached tarball of RELEASE's minimal root, made if it is missing or too old.
debian_root_tarball() { # RELEASE
    local release=$1 tarball=$debian_root_cache/$1.tar
    mkdir -p "$debian_root_cache"
    (
        flock 9
        if [ -f "$tarball" ] && [ -z "$(find "$tarball" -mtime +"$debian_root_max_days")" ]; then
            exit 0
        fi
        local work mirror security
        work=$(mktemp -d "$debian_root_cache/.making-$release.XXXXXX")
        trap 'rm -rf "$work"' EXIT
        mirror=$(debian_mirror)
        security=$(debian_mirror -security)
        if [ -z "$mirror" ]; then
            echo "debian_root: this machine's apt sources (/etc/apt/sources.list and" \
                "sources.list.d/) name no Debian mirror, an address ending in /debian," \
                "to make a $release root from" >&2
            exit 1
        fi
        echo "debian_root: making a minimal $release root from $mirror" >&2
        debootstrap --variant=minbase "$release" "$work/root" "$mirror" >"$work/log" 2>&1 || {
            tail -n 30 "$work/log" >&2
            echo "debian_root: debootstrap $release failed" >&2
            exit 1
        }
        # As a fresh install has it: the release, its updates and its security updates.
        {
            echo "deb $mirror $release main"
            echo "deb $mirror $release-updates main"
            if [ -n "$security" ]; then
                echo "deb $security $release-security main"
            else
                echo "debian_root: apt names no security mirror here; the $release root" \
                    "has none either" >&2
            fi
        } >"$work/root/etc/apt/sources.list"
        # apt keeps what it downloads, for the cache (debian_root_keep_downloads); what
        # debootstrap downloaded goes there now, and the tarball holds no package file.
        rm -f "$work/root/etc/apt/apt.conf.d/docker-clean"
        echo "$release" >"$work/root/.tindaro-release"
        debian_root_keep_downloads "$work/root"
        rm -f "$work/root"/var/cache/apt/archives/*.deb
        tar -C "$work/root" -cf "$work/root.tar" .
        mv "$work/root.tar" "$tarball"
    ) 9>"$debian_root_cache/$release.lock" || return 1
    echo "$tarball"
}

# A new root of RELEASE in DIR (which must not exist), unpacked from the cache.
debian_root_new() { # RELEASE DIR
    local tarball
    tarball=$(debian_root_tarball "$1") || return 1
    mkdir -p "$2"
    tar -C "$2" -xf "$tarball"
    cp /etc/resolv.conf "$2/etc/resolv.conf" 2>/dev/null || true
    local archives=$debian_root_cache/$1-archives
    mkdir -p "$archives"
    # Links where the cache and the root share a file system, copies elsewhere.
    find "$archives" -maxdepth 1 -name '*.deb' -exec cp -lf -t "$2/var/cache/apt/archives" {} + \
        2>/dev/null ||
        find "$archives" -maxdepth 1 -name '*.deb' -exec cp -f -t "$2/var/cache/apt/archives" {} +
}

# What apt downloaded in the root in DIR, added to the cache: each file copied beside it and
# moved into place whole, so that a run reading the cache meanwhile sees whole files only.
debian_root_keep_downloads() { # DIR
    local archives deb
    archives=$debian_root_cache/$(cat "$1/.tindaro-release")-archives
    mkdir -p "$archives"
    for deb in "$1"/var/cache/apt/archives/*.deb; do
        [ -f "$deb" ] && [ ! -f "$archives/${deb##*/}" ] || continue
        cp "$deb" "$archives/.${deb##*/}.$$" && mv "$archives/.${deb##*/}.$$" "$archives/${deb##*/}"
    done
}

# Runs COMMAND as root inside the root in DIR, with /proc, /sys and /dev and the cache (for
# the roots that checks inside it make), in a clean environment plus NAME=VALUE pairs given
# before "--". The mounts end with the command.
#
# The root has X sockets of its own: an X server started inside it (the test command's) keeps
# its lock file in the root's /tmp, so one that shared the machine's /tmp/.X11-unix would take
# the socket of a display already in use outside, the user's own among them. A DISPLAY=:N
# pair brings in that one display's socket, for a program in the root to show a window on an
# X server outside.
debian_root_run() { # DIR [NAME=VALUE...] -- COMMAND...
    local dir=$1 environment=() x_socket=
    shift
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        environment+=("$1")
        [[ "$1" != DISPLAY=:* ]] || x_socket=/tmp/.X11-unix/X${1#DISPLAY=:}
        shift
    done
    shift
    mkdir -p "$dir/var/cache/tindaro-roots"
    local status=0
    unshare --mount --propagation private -- /bin/sh -c '
        set -e
        dir=$1 cache=$2 x_socket=$3
        shift 3
        # The root a mount point of its own, so that a root made inside it can be entered
        # the same way (unshare makes "/" private, which needs a mount there).
        mount --bind "$dir" "$dir"
        mount -t proc proc "$dir/proc"
        mount --rbind /sys "$dir/sys"
        mount --rbind /dev "$dir/dev"
        mount --bind "$cache" "$dir/var/cache/tindaro-roots"
        if [ -n "$x_socket" ]; then
            mkdir -p "$dir/tmp/.X11-unix"
            touch "$dir$x_socket"
            mount --bind "$x_socket" "$dir$x_socket"
        fi
        exec chroot "$dir" "$@"' sh "$dir" "$debian_root_cache" "$x_socket" \
        env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        TINDARO_ROOT_CACHE=/var/cache/tindaro-roots "${environment[@]}" "$@" || status=$?
    debian_root_keep_downloads "$dir"
    return "$status"
}

# Installs PACKAGES... inside the root in DIR, as a fresh machine's administrator would.
debian_root_install() { # DIR PACKAGE...
    local dir=$1
    shift
    debian_root_run "$dir" DEBIAN_FRONTEND=noninteractive -- sh -c \
        'apt-get update -q && apt-get install -y -q "$@"' sh "$@"
}
