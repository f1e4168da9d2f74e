#!/usr/bin/env bash
# The first house drawn by the window back end on a virtual X display, against the same
# reference as the headless drawing.
exec "$(dirname "$0")/with_xvfb.sh" 1280x720 "$1" --gtest_filter='HouseWindow*'
