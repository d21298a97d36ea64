#!/usr/bin/env bash
# Every source folder includes only itself and the folders beneath it. The
# order, from the ground up, is the README's layout table.
set -euo pipefail
src=${1:?usage: check_layers.sh SRC_DIR}
layers=(game audio display flow gameplay scripts loop ending frontend)
# audio and display stand side by side: neither includes the other.
declare -A rank=([game]=0 [audio]=1 [display]=1 [flow]=2 [gameplay]=3 [scripts]=4 [loop]=5 [ending]=6 [frontend]=7)

status=0
for dir in "$src"/*/; do
  name=$(basename "$dir")
  if [ -z "${rank[$name]+x}" ]; then
    echo "src/$name has no place in the layers (${layers[*]})"
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$text")
    [ "$target" = "$name" ] && continue
    if [ -z "${rank[$target]+x}" ] || [ "${rank[$target]}" -ge "${rank[$name]}" ]; then
      echo "${file#"$src"/}:$line includes $target/, which is not beneath $name/"
      status=1
    fi
  done < <(grep -rnE '^#include "[a-z_]+/' "$dir" || true)
done
[ $status -eq 0 ] && echo "every include runs downwards"
exit $status
