# The environment of a Wine prefix of ours in DIR: 64-bit, without debug chatter, without Mono
# or Gecko to offer, and without Wine's menu builder, which would otherwise write menu entries
# and file associations into the user's own desktop folders, whatever the prefix. In
# WINEDLLOVERRIDES ";" separates entries and "," joins the DLLs of one entry. Sourced by every
# script that runs Wine.
tindaro_wine_prefix() { # DIR
    export WINEPREFIX=$1 WINEARCH=win64 WINEDEBUG=-all
    export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
}
