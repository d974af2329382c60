#!/usr/bin/env bash
# The campaign by input alone: a fresh save through the title, the first
# choice of character 0 and both tutorial rooms, then the story on easy one
# stage after another, the lobby used between stages as a player would
# (tests/support/bot_lobby) and the stages played by the stage bot
# (tests/support/bot), then a second start that must read the same progress
# back. "sample" plays the front and act 1's first two stages (CI runs it);
# "full" (the default) plays to the act 4 ending scene. Each stage's outcome,
# level, frames, kills, deaths and gold are printed as it ends.
#   scripts/campaign.sh [full|sample] [preset, default debug]
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-full}
preset=${2:-debug}
case "$which" in
  full) filter='Campaign.AFreshSaveReachesTheActFourEnding*' ;;
  sample) filter='Campaign.Sample*' ;;
  *) echo "campaign: unknown run '$which' (full or sample)" >&2; exit 2 ;;
esac
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target game_campaign_long_tests
exec "build/$preset/tests/game_campaign_long_tests" --gtest_filter="$filter"
