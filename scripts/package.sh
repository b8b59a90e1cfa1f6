#!/usr/bin/env bash
# Builds the Debian package build/karvo-pickora_<version>_<arch>.deb with CPack. It reuses build/
# (after scripts/test.sh only the package itself is made) and builds only what the package holds.
#   apt install ./build/karvo-pickora_12.0_amd64.deb
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

ensure_packages
build="$ROOT/build"
configure "$build" >/dev/null
cmake --build "$build" -j"$(nproc)" --target pickora pickora_yansi program_icons package_docs
rm -f "$build"/karvo-pickora_*.deb
(cd "$build" && cpack -G DEB >/dev/null) || {
  echo "package.sh: cpack failed; its log is in $build/_CPack_Packages/" >&2
  exit 1
}
ls "$build"/karvo-pickora_*.deb
