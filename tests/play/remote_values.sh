#!/bin/bash
# Fetched values are cached, and the cache stands when a later fetch fails.
source "$(dirname "$0")/common.bash"

mkdir "$scratch/data"
echo '{"ads_interval": 45.9, "fullads_enable": 0, "time_load_startapp": 0, "level_noads": 1e99}' >"$scratch/data/remote.json"
play --data "$scratch/data" <<'END'
ads manual
until scene Menu
expect pref ads_interval 45
expect pref ads_interval_ios 0
expect pref fullads_enable 1
expect pref level_noads 2147483647
tap Menu_Control.Back_DailyRW
tap Menu_Control.Btn_Shop
tap Menu_Control.Back_Shop
expect control Menu_Control.Play
END

for malformed in '{"ads_interval": 5' '{"ads_interval": "soon"}' '[5]'; do
  echo "$malformed" >"$scratch/data/remote.json"
  # Interstitials are on again, and 45 s apart.
  play --data "$scratch/data" 2>"$scratch/log" <<'END' || fail "$(cat "$scratch/log")"
until scene Menu 2.2
expect pref ads_interval 45
tap Menu_Control.Back_DailyRW
tap Menu_Control.Btn_Shop
tap Menu_Control.Back_Shop
expect control AdClose
wait 40
tap Menu_Control.Btn_Shop
tap Menu_Control.Back_Shop
expect no control AdClose
wait 7
tap Menu_Control.Btn_Shop
tap Menu_Control.Back_Shop
expect control AdClose
END
  grep -q "Fetch failed" "$scratch/log" || fail "$malformed was not logged as a failed fetch"
done

# With every service failing, the game goes on.
play <<END
$(printf 'fail %s\n' network analytics remote toast links)
until scene Menu
expect pref ads_interval null
tap Menu_Control.Back_DailyRW
tap Menu_Control.Btn_Shop
tap Menu_Control.Back_Shop
tap Menu_Control.BTN_FreeGem
expect no text "No internet connection!"
expect stats errors_logged 2 2
END
