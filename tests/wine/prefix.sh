# The environment of a Wine prefix of ours in DIR: 64-bit, without debug chatter, without Mono
# or Gecko to offer, and without Wine's menu builder, which would otherwise write menu entries
# and file associations into the user's own desktop folders, whatever the prefix. In
# WINEDLLOVERRIDES ";" separates entries and "," joins the DLLs of one entry. Sourced by every
# script that runs Wine.
tindaro_wine_prefix() { # DIR
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}

# Ends the prefix's wineserver and every program still running in it, and waits until the
# server is gone; a prefix with no server running is already so. Wine finds a prefix's
# server by the prefix folder's device and inode, and a folder made just after this one is
# removed is often given the same inode: a server still on its way out would take the new
# prefix's first programs and then go, leaving them a server that was never told to stay up.
end_wine_server() {
    wineserver -k 2>/dev/null || true
    wineserver -w
}
