#!/usr/bin/env bash
# Runs a Windows program of the build under Wine with the project's Wine settings,
# for the build steps that run one (the level-map writers).
set -euo pipefail
source "$(dirname "$0")/wine_env.sh"
exec wine "$@"
