#!/usr/bin/env bash
# End-to-end runs of the real program under Xvfb; each script here takes the folder of the built binaries.
set -euo pipefail
bin_dir=$(cd "${1:?usage: run.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
status=0
for script in "$here"/test_*.sh; do
  [ -e "$script" ] || continue
  echo "== $(basename "$script")"
  if ! bash "$script" "$bin_dir"; then
    echo "FAILED: $(basename "$script")"
    status=1
  fi
done
exit $status
