#!/usr/bin/env bash
# Every kind of file the game reads, missing, truncated, junk, empty or holding a number no double
# holds: the exit status, and an error line that names the file. A level, the settings or a texts
# file stop the game (status 1, one line); art, animations, sounds and saved data are reported and
# the game plays on (status 0), with an unreadable store or saved entry kept aside.
set -uo pipefail
drellin="$1"
assets="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL $case_name: $1"
  echo "$output" | sed 's/^/    /'
  failures=$((failures + 1))
}

# damage <file> <how>
damage() {
  local file="$1" how="$2"
  case "$how" in
    missing) rm -f "$file" ;;
    truncated) head -c "$(($(stat -c %s "$file") / 2))" "$file" >"$file.cut" && mv "$file.cut" "$file" ;;
    junk) printf '\x7fELF\x02\x01\x01\x00 junk \xff\xfe\x00' >"$file" ;;
    empty) : >"$file" ;;
    # A member holding a number no double holds, first in the file's object.
    overflow) sed -i '0,/{/s//{"extra": 1e999, /' "$file" ;;
  esac
}

# A good store: what a first launch saves.
"$drellin" --headless --level 0 --frames 5 --assets "$assets" --data-dir "$work/good-data" >/dev/null 2>&1
grep -q '"GAMEDATA.INVENTORY"' "$work/good-data/prefs.json" || { echo "no store to damage"; exit 1; }

# run_case <kind> <how> <file under the copied assets or data> <status> <named>
# <named> is the text the error line must hold, or "-" when the launch must say nothing.
run_case() {
  local kind="$1" how="$2" file="$3" status="$4" named="$5"
  case_name="$kind $how"
  rm -rf "$work/assets" "$work/data"
  cp -r "$assets" "$work/assets"
  cp -r "$work/good-data" "$work/data"
  case "$kind" in
    entry) damage_entry "$how" ;;
    *) damage "$work/$file" "$how" ;;
  esac
  output="$(timeout 60 "$drellin" --headless --level 0 --frames 60 --assets "$work/assets" \
    --data-dir "$work/data" 2>&1)"
  local got=$?
  [[ $got -eq $status ]] || fail "status $got, expected $status"
  if [[ "$named" == "-" ]]; then
    [[ -z "$output" ]] || fail "expected no message"
  else
    grep -q -- "$named" <<<"$output" || fail "no line names $named"
  fi
  if [[ $status -eq 1 ]]; then
    [[ $(wc -l <<<"$output") -eq 1 ]] || fail "expected one line"
  fi
  case "$kind" in
    prefs) [[ "$how" == missing ]] || compgen -G "$work/data/prefs.json.unreadable-*" >/dev/null ||
      fail "the store was not kept aside" ;;
    entry) [[ "$how" == missing || "$how" == empty ]] ||
      grep -q 'GAMEDATA.INVENTORY.unreadable' "$work/data/prefs.json" ||
      fail "the entry was not kept aside" ;;
  esac
}

# The inventory entry's text: cut to its first eight characters, junk, empty or gone.
damage_entry() {
  local store="$work/data/prefs.json" text='"GAMEDATA.INVENTORY":\{"text":"'
  case "$1" in
    missing) sed -E -i 's/"GAMEDATA.INVENTORY":\{"text":"[^"]*"\},?//' "$store" ;;
    truncated) sed -E -i "s/($text[^\"]{8})[^\"]*\"/\1\"/" "$store" ;;
    junk) sed -E -i "s/($text)[^\"]*\"/\1@@junk@@\"/" "$store" ;;
    empty) sed -E -i "s/($text)[^\"]*\"/\1\"/" "$store" ;;
  esac
}

for how in missing truncated junk empty overflow; do
  run_case level "$how" assets/levels/stage_0.json 1 'levels/stage_0'
  run_case settings "$how" assets/settings.json 1 'settings.json'
  run_case texts "$how" assets/texts/en.json 1 'texts/en.json'
  run_case texts "$how" assets/texts/zh.json 1 'texts/zh.json'
  run_case atlas "$how" assets/atlases/heroes.json 0 'atlases/heroes.json'
  run_case animator "$how" assets/animation/hero.json 0 'animation/hero.json'
done
for how in truncated junk empty overflow; do
  run_case prefs "$how" data/prefs.json 0 'prefs.json'
done
# No store is a first launch.
run_case prefs missing data/prefs.json 0 -
for how in truncated junk; do
  run_case entry "$how" - 0 'GAMEDATA.INVENTORY'
done
# An entry that is absent or empty holds nothing saved yet: a first launch of that part.
run_case entry missing - 0 -
run_case entry empty - 0 -
for how in missing truncated junk empty; do
  run_case sound "$how" assets/sounds/GAMEPLAY_HERO_BORN_14.wav 0 'sounds/GAMEPLAY_HERO_BORN_14.wav'
  run_case music "$how" assets/music/BGM_HOME_01.ogg 0 'music/BGM_HOME_01.ogg'
done

[[ $failures -eq 0 ]] || { echo "$failures bad-file cases failed"; exit 1; }
