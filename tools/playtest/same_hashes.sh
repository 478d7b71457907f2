#!/usr/bin/env bash
# Plays the first level twice, the second time drawing, and fails unless both runs end in the same state.
set -euo pipefail
playtest=$1
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
plain=$("$playtest" --level 1 | grep -o '"hash": "[0-9a-f]*"')
drawn=$("$playtest" --level 1 --shots "$shots" | grep -o '"hash": "[0-9a-f]*"')
echo "without pictures: $plain; with pictures: $drawn"
[ -n "$plain" ] && [ "$plain" = "$drawn" ]
