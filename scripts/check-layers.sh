#!/usr/bin/env bash
# Fails when an include points up the layers, from one game to another, or from a game's rules to anything but rules.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE '^#include "' engine Classes desktop --include='*.h' --include='*.cpp' | awk -F'"' '
  function layer(path,   i) {
    for (i = 1; i <= count; i++) if (index(path, layers[i] "/") == 1) return i
    return count + 1
  }
  function game(path,   part) {
    split(path, part, "/")
    return part[1] == "games" && part[2] != "table" ? part[2] "/" part[3] : ""
  }
  BEGIN { count = split("engine com/security/network core ui games/table games lobby shop app desktop", layers, " ") }
  {
    from = $1
    sub(/^Classes\//, "", from)
    to = $2
    if (layer(to) > layer(from)) why = "points up"
    else if (game(from) != "" && game(to) != "" && game(from) != game(to)) why = "reaches into another game"
    else if (from ~ /\/rules\// && to !~ /\/rules\//) why = "leaves the rules"
    else next
    print $0 ": " why
    bad = 1
  }
  END { exit bad }'
