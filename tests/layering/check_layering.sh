#!/usr/bin/env bash
# Every program folder includes only its own headers and those of the folders below it, and
# the folders that must build without Qt include none of Qt. Prints each include that breaks
# the layering and fails when there is one.
set -u
root="${1:-$(dirname "$0")/../..}"
cd "$root" || exit 2

# folder: the folders its files may include (its own is always allowed).
declare -A allowed=(
  [expr]=""
  [layout]=""
  [methods]="expr"
  [platform]="layout"
  [res]="layout"
  [skin]="platform layout res"
  [display]="expr platform layout"
  [print]="expr methods layout"
  [tool]="expr layout platform skin res display print"
  [solver]="expr methods layout platform skin res display tool print"
  [fit]="expr methods layout platform skin res display tool print"
  [app]="expr methods layout platform skin res display tool solver fit print"
  [cli]="expr methods layout display print"
)
pure_folders="expr layout methods"

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r line; do
    file="${line%%:*}"
    included="$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")"
    [ "$included" = "$folder" ] && continue
    case " ${allowed[$folder]} " in
      *" $included "*) ;;
      *) echo "layering: $file includes $included/ (above or beside $folder/)"; status=1 ;;
    esac
  done < <(grep -rHE '^#include "[a-z_]+/' "$folder" --include='*.h' --include='*.cpp')
done
for folder in $pure_folders; do
  [ -d "$folder" ] || continue
  if grep -rlE '^#include <Q' "$folder" --include='*.h' --include='*.cpp'; then
    echo "layering: the files above include Qt in $folder/, which builds without it"
    status=1
  fi
done
exit $status
