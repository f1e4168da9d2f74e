#!/usr/bin/env bash
# The window back end's own keys and sizes, on a virtual X display.
exec "$(dirname "$0")/with_xvfb.sh" 1920x1080 "$1" --gtest_filter='WindowKeys*'
