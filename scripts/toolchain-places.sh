# Sourced by the toolchain scripts, with $here the project folder: where the prebuilt toolchains
# for the cross builds, and the Qt source archive Debian's mirror may lack, are looked for.
#   toolchain_shared  the folder "shared" beside the project, as the project's own machines have
#                     it (windows/ and web/ inside);
#   toolchain_cache   a folder outside the tree, where a toolchain made by scripts/toolchain.sh
#                     is kept and where a downloaded source archive may be put: ALKEMO_TOOLCHAINS,
#                     by default ~/.cache/alkemo/toolchains (under XDG_CACHE_HOME where it is set).
toolchain_shared="$(dirname "$here")/shared"
toolchain_cache="${ALKEMO_TOOLCHAINS:-${XDG_CACHE_HOME:-$HOME/.cache}/alkemo/toolchains}"
