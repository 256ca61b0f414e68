#!/usr/bin/env bash
# Installs the build into a temporary prefix as a packager would, checks what the desktop reads
# (launcher entry, AppStream metadata, icons, manual page) and plays the installed game, which
# must find its own assets with no --assets.
set -euo pipefail
cmake="$1"
build="$2"
prefix="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$prefix" "$work"' EXIT
fail() {
  echo "install: $*"
  exit 1
}
skip_check() { echo "install: $1 is missing ($2): $3 not validated"; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" ||
  { cat "$work/install.log"; fail "cmake --install failed"; }
drellin="$prefix/bin/drellin"
desktop="$prefix/share/applications/drellin.desktop"
manual="$prefix/share/man/man6/drellin.6"
[[ -x "$drellin" ]] || fail "no bin/drellin"
[[ -f "$prefix/share/drellin/settings.json" ]] || fail "no assets in share/drellin"
[[ -f "$desktop" ]] || fail "no share/applications/drellin.desktop"
[[ -f "$manual" ]] || fail "no share/man/man6/drellin.6"
metainfos=("$prefix"/share/metainfo/*.metainfo.xml)
[[ ${#metainfos[@]} -eq 1 && -f "${metainfos[0]}" ]] || fail "not one file in share/metainfo"
metainfo="${metainfos[0]}"

# The launcher entry.
grep -qx 'Categories=Game;ArcadeGame;' "$desktop" || fail "desktop entry categories"
grep -qx 'Exec=drellin' "$desktop" || fail "desktop entry does not start drellin"
grep -qx 'Icon=drellin' "$desktop" || fail "desktop entry does not name the drellin icon"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
else
  skip_check desktop-file-validate desktop-file-utils "the desktop entry is"
fi

# The AppStream metadata: named after its id, launching the entry, its newest release this one.
id="$(sed -n 's:.*<id>\(.*\)</id>.*:\1:p' "$metainfo")"
[[ "$(basename "$metainfo")" == "$id.metainfo.xml" ]] || fail "$metainfo is not named after $id"
grep -q '<launchable type="desktop-id">drellin.desktop</launchable>' "$metainfo" ||
  fail "the metadata does not launch drellin.desktop"
version="$("$drellin" --version | awk '{print $2}')"
newest="$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)"
[[ "$newest" == "$version" ]] || fail "the newest release in the metadata is $newest, not $version"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
else
  skip_check appstreamcli appstream "the AppStream metadata is"
fi

# The icon theme: a PNG of its folder's size at every size, 48 and 256 among them.
png_size() {
  local bytes
  read -r -a bytes <<<"$(od -An -tu1 -N24 "$1" | tr '\n' ' ')"
  [[ "${bytes[*]:0:8}" == "137 80 78 71 13 10 26 10" ]] || { echo "not-a-png"; return; }
  echo "$(((bytes[16] << 24) | (bytes[17] << 16) | (bytes[18] << 8) | bytes[19]))x$(((bytes[20] << 24) | (bytes[21] << 16) | (bytes[22] << 8) | bytes[23]))"
}
for required in 48 256; do
  [[ -f "$prefix/share/icons/hicolor/${required}x${required}/apps/drellin.png" ]] ||
    fail "no ${required} px icon"
done
for icon in "$prefix"/share/icons/hicolor/*/apps/drellin.png; do
  folder="$(basename "$(dirname "$(dirname "$icon")")")"
  [[ "$(png_size "$icon")" == "$folder" ]] || fail "$icon is $(png_size "$icon"), not $folder"
done

# The manual page names every option of --help.
manual_text="$(sed 's/\\-/-/g' "$manual")"
for option in $("$drellin" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
  grep -qE -- "(^|[^a-z-])${option}([^a-z-]|$)" <<<"$manual_text" ||
    fail "the manual page does not describe $option"
done
if command -v groff >/dev/null; then
  warnings="$(groff -man -ww -z "$manual" 2>&1)"
  [[ -z "$warnings" ]] || fail "the manual page does not format cleanly: $warnings"
fi

# The installed game plays from elsewhere with its own assets, draws its art and saves its data.
cd "$work"
log="$("$drellin" --headless --level 0 --frames 120 --data-dir "$work/data" --verbose \
  --screenshot "$work/shot.png" 2>&1)" || { echo "$log"; fail "the installed game failed"; }
grep -qF "Default assets folder: $prefix/share/drellin" <<<"$log" ||
  { echo "$log"; fail "the installed game did not read $prefix/share/drellin"; }
[[ "$(png_size "$work/shot.png")" == "1136x640" ]] || fail "no screenshot from the installed game"
[[ -f "$work/data/prefs.json" ]] || fail "the installed game saved nothing"
# --assets still points it elsewhere.
mkdir "$work/elsewhere"
if "$drellin" --headless --frames 10 --data-dir "$work/data" --assets "$work/elsewhere" \
  >"$work/elsewhere.log" 2>&1; then
  fail "an empty --assets folder was not used"
fi
grep -qF "$work/elsewhere" "$work/elsewhere.log" || fail "--assets is not the folder read"

# The window carries the game's 256 px icon.
if command -v xvfb-run >/dev/null && command -v xprop >/dev/null; then
  env -u SDL_VIDEODRIVER xvfb-run -a bash -c '
    "$1" --frames 1200 --data-dir "$2" &
    game=$!
    for _ in $(seq 150); do
      icon="$(xprop -name Drellin -len 8 -f _NET_WM_ICON 32c _NET_WM_ICON 2>/dev/null || true)"
      [[ "$icon" == *"= 256"* ]] && break
      sleep 0.1
    done
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    [[ "$icon" == *"= 256"* ]] || { echo "window icon: ${icon:-no window}"; exit 1; }
  ' _ "$drellin" "$work/data" || fail "the window has no 256 px icon"
else
  skip_check "xvfb-run or xprop" "xvfb, x11-utils" "the window icon is"
fi
echo "install: the installed game at $prefix is complete and plays"
