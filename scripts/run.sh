#!/usr/bin/env bash
# Installs what building and running the planner needs (not the test tools:
# scripts/test.sh brings those), builds the planner into build/ and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target tolvik
exec build/tolvik
