# The wine environment of every Windows build step and test (sourced).
#
# wine_environment PREFIX: a private wine prefix, quiet, without the Mono
# and Gecko installers a new prefix would otherwise offer.
wine_environment() {
  export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}
