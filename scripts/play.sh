#!/usr/bin/env bash
# Installs what is needed, builds and starts the game. Arguments go to zolt
# (for instance --headless, --offscreen --screenshot out.png --frames 5, --data DIR).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" normal
exec "$root/build/normal/app/zolt" "$@"
