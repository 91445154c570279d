# Sourced by the two commands: how many build jobs this machine should run at once.
cores=$(nproc)
export HEMLINE_JOBS=${HEMLINE_JOBS:-$(( cores < 8 ? cores : 8 ))}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/hemline-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-5G}
