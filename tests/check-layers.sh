#!/usr/bin/env bash
# Fails when a source file or a CMake list reaches a folder above its own layer
# (docs/HACKING.md). The rules, and how includes are resolved, are in check_layers.py.
#   check-layers.sh [ROOT]     ROOT defaults to the repository holding this script
exec /usr/bin/python3 "$(dirname "$0")/check_layers.py" "$@"
