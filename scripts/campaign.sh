#!/usr/bin/env bash
# The campaign by input alone: a fresh save through the title, the first
# choice of character 0 and both tutorial rooms, then the story on easy one
# stage after another, the lobby used between stages as a player would
# (tests/support/bot_lobby) and the stages played by the stage bot
# (tests/support/bot), then a second start that must read the same progress
# back. "sample" plays the front and act 1's first two stages (CI runs it);
# "full" (the default) plays to the act 4 ending scene. Each stage's outcome,
# level, frames, kills, deaths and gold are printed as it ends. "part A-S"
# plays from the fresh save up to stage S of act A, "part A-S-M" up to the
# end of map M (0-2) of that stage, where it stops inside the stage.
#   scripts/campaign.sh [full|sample] [preset, default debug]
#   scripts/campaign.sh part A-S[-M] [preset, default debug]
set -euo pipefail
cd "$(dirname "$0")/.."
which=${1:-full}
if [ "$which" = part ]; then
  [ $# -ge 2 ] || { echo "campaign: part needs a stage, A-S or A-S-M" >&2; exit 2; }
  export CAMPAIGN_PART=$2
  shift
fi
preset=${2:-debug}
case "$which" in
  full) filter='Campaign.AFreshSaveReachesTheActFourEnding*' ;;
  sample) filter='Campaign.Sample*' ;;
  part) filter='Campaign.PartUpToTheNamedStage' ;;
  *) echo "campaign: unknown run '$which' (full, sample or part)" >&2; exit 2 ;;
esac
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" --target game_campaign_long_tests
exec "build/$preset/tests/game_campaign_long_tests" --gtest_filter="$filter"
