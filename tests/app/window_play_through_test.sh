#!/usr/bin/env bash
# A new career played in a full-screen window on a 1920x1080 virtual X display through its
# first match day.
exec "$(dirname "$0")/with_xvfb.sh" 1920x1080 "$1" --gtest_filter='WindowPlayThrough*'
