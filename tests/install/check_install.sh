#!/usr/bin/env bash
# check_install.sh STEP BUILD_DIR STAGE_DIR APP_ID VERSION RESOURCES_QRC
# One step of the install checks; ctest runs them in order around a staged tree.
# Exit 77 means "skipped": a tool the step needs is not installed.
set -euo pipefail

step=$1 build=$2 stage=$3 app_id=$4 version=$5 qrc=$6
usr=$stage/usr
bin=$usr/bin/lumenpad
desktop=$usr/share/applications/$app_id.desktop
metainfo=$usr/share/metainfo/$app_id.metainfo.xml
icon=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
copyright=$usr/share/doc/lumenpad/copyright
manpage=$usr/share/man/man1/lumenpad.1.gz
# The PDF export loads its renderer from here, relative to the program's bin.
pdf_module=$usr/lib/lumenpad/lumenpad-pdf.so
source_dir=$(dirname "$qrc")/..

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || { echo "SKIP: $1 is not installed" >&2; exit 77; }; }
# The value of KEY in the desktop entry's main group.
desktop_value() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }

scratch=$(mktemp -d)
app_pid=
# shellcheck source=../../scripts/private-x.sh
. "$source_dir/scripts/private-x.sh"
cleanup() {
  if [ -n "$app_pid" ]; then kill -TERM -- "-$app_pid" 2>/dev/null || true; fi
  stop_private_x
  rm -rf "$scratch"
}
trap cleanup EXIT

# The faces the program embeds, as Qt names them: the resource files are
# named Family-Style.ttf, e.g. GeistMono-BoldItalic.ttf is "Geist Mono" "Bold Italic".
bundled_faces() {
  local family style
  sed -n 's|.*<file>fonts/\([^<]*\)\.ttf</file>.*|\1|p' "$qrc" | while IFS=- read -r family style; do
    family=${family/Mono/ Mono} style=${style/%Italic/ Italic}
    echo "familyName \"$family\" stylename \"${style# }\""
  done
}

# A private home, runtime dir and font set: no running Lumenpad to hand over
# to, no settings written for the real user, and no system copy of Geist that
# could stand in for the embedded one.
private_env() {
  mkdir -p "$scratch/home" "$scratch/runtime" "$scratch/fc-cache"
  chmod 700 "$scratch/runtime"
  cat > "$scratch/fonts.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><cachedir>$scratch/fc-cache</cachedir></fontconfig>
EOF
  export HOME=$scratch/home XDG_RUNTIME_DIR=$scratch/runtime
  export XDG_CONFIG_HOME=$scratch/home/.config XDG_DATA_HOME=$scratch/home/.local/share
  export XDG_CACHE_HOME=$scratch/home/.cache FONTCONFIG_FILE=$scratch/fonts.conf
  export XDG_STATE_HOME=$scratch/home/.local/state
  # Root cannot use WebEngine's sandbox; this is for the test run only.
  export QTWEBENGINE_DISABLE_SANDBOX=1
}

# Starts the installed program in its own process group, from outside the
# build tree, with stderr in $scratch/stderr.
start_app() {
  (cd "$scratch" && exec setsid "$bin" "$@" >/dev/null 2>"$scratch/stderr") &
  app_pid=$!
}

# Waits up to $2 seconds for the shell condition $1.
wait_for() {
  local deadline=$((SECONDS + $2))
  until eval "$1"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    kill -0 "$app_pid" 2>/dev/null || return 1
    sleep 0.2
  done
}

case $step in
stage)
  rm -rf "$stage"
  DESTDIR=$stage "${CMAKE_COMMAND:-cmake}" --install "$build" --prefix /usr >/dev/null
  [ -x "$bin" ] || fail "no executable at $bin"
  [ -f "$pdf_module" ] || fail "no PDF renderer module at ${pdf_module#"$stage"}"
  # The engine comes with the first PDF export, not with every start.
  ! readelf --dynamic "$bin" | grep -q 'NEEDED.*libQt6WebEngine' || fail "the program links Qt WebEngine itself"
  readelf --dynamic "$pdf_module" | grep -q 'NEEDED.*libQt6WebEngineCore' || fail "the PDF module does not link Qt WebEngine"
  for f in "$desktop" "$metainfo" "$icon" "$usr/share/doc/lumenpad/fonts/OFL.txt" "$copyright" "$manpage"; do
    [ -s "$f" ] || fail "not installed: ${f#"$stage"}"
  done
  outside=$(find "$stage" -mindepth 1 -maxdepth 1 ! -name usr)
  [ -z "$outside" ] || fail "installed outside the prefix: $outside"
  ;;

desktop_entry)
  need desktop-file-validate
  report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
  [ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
  [ "$(desktop_value Exec)" = "lumenpad %U" ] || fail "Exec is '$(desktop_value Exec)'"
  [ -x "$usr/bin/$(desktop_value TryExec)" ] || fail "TryExec names no installed program"
  [ "$(desktop_value Icon)" = "$app_id" ] || fail "Icon '$(desktop_value Icon)' is not the installed icon"
  mime=$(desktop_value MimeType)
  for type in text/markdown text/x-markdown; do
    [[ ";$mime" == *";$type;"* ]] || fail "MimeType lacks $type: $mime"
  done
  # The menu speaks each language the interface does.
  for ts in "$source_dir"/translations/lumenpad_*.ts; do
    lang=$(basename "$ts" .ts); lang=${lang#lumenpad_}
    for key in GenericName Comment Keywords; do
      [ -n "$(desktop_value "$key\\[$lang\\]")" ] || fail "no $key[$lang] in the desktop entry"
    done
  done
  ;;

metainfo)
  need appstreamcli
  # validate-tree also checks the metainfo against the installed desktop entry.
  report=$(appstreamcli validate-tree --no-net "$stage" 2>&1) || fail "appstreamcli: $report"
  grep -q "$app_id.metainfo.xml" <<<"$report" || fail "appstreamcli did not find the metainfo: $report"
  # The newest release entry must be the version being installed.
  newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
  [ "$newest" = "$version" ] || fail "newest release in metainfo is '$newest', the build is $version"
  ! grep -q "@[A-Z_]*@" "$metainfo" || fail "unreplaced placeholder in metainfo"
  for ts in "$source_dir"/translations/lumenpad_*.ts; do
    lang=$(basename "$ts" .ts); lang=${lang#lumenpad_}
    for element in summary keyword p li lang; do
      if [ "$element" = lang ]; then
        grep -q "<lang>$lang</lang>" "$metainfo" || fail "metainfo does not list the language $lang"
      else
        grep -q "<$element xml:lang=\"$lang\">" "$metainfo" || fail "no $element for $lang in the metainfo"
      fi
    done
  done
  ;;

licence)
  # Debian's own parser, strict: a malformed paragraph or a licence named but
  # never given fails here as it would in a package review.
  [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import debian.copyright' 2>/dev/null \
    || { echo "SKIP: python3-debian is not installed" >&2; exit 77; }
  /usr/bin/python3 - "$copyright" "$source_dir" "$metainfo" <<'PY' || fail "copyright file (see above)"
import pathlib, re, sys
from debian.copyright import Copyright
path, source, metainfo = sys.argv[1], pathlib.Path(sys.argv[2]), sys.argv[3]
c = Copyright(open(path, encoding="utf-8"), strict=True)
files = {p.files: p.license.synopsis for p in c.all_files_paragraphs()}
assert files.get(("*",)) == "MIT", files
fonts = [f for f, lic in files.items() if lic == "OFL-1.1"]
assert fonts, files
for ttf in sorted((source / "resources/fonts").glob("*.ttf")):
    rel = str(ttf.relative_to(source))
    assert any(any(pathlib.PurePath(rel).match(g) for g in f) for f in fonts), rel + " has no OFL-1.1 paragraph"
# Each licence's text is the one shipped beside the code, word for word.
def words(s): return s.split()
texts = {p.license.synopsis: p.license.text for p in c.all_license_paragraphs()}
assert words(texts["MIT"]) == words((source / "LICENSE").read_text()), "MIT text differs from LICENSE"
assert words(texts["OFL-1.1"]) == words((source / "resources/fonts/OFL.txt").read_text()), "OFL text differs"
assert "Lumenpad Labs" in (source / "LICENSE").read_text()
# AppStream names exactly the licences the copyright file grants.
m = re.search(r"<project_license>([^<]*)</project_license>", open(metainfo, encoding="utf-8").read())
assert m and set(m.group(1).split(" AND ")) == set(files.values()), (m and m.group(1), files)
PY
  ;;

manpage)
  need man
  # man -l with warnings on reports every troff complaint on stderr.
  rendered=$(MANWIDTH=80 man --warnings -l "$manpage" 2>"$scratch/man.err") || fail "man -l exited $?"
  [ ! -s "$scratch/man.err" ] || fail "man page warnings: $(cat "$scratch/man.err")"
  for heading in NAME SYNOPSIS DESCRIPTION OPTIONS FILES ENVIRONMENT; do
    grep -q "^$heading" <<<"$rendered" || fail "man page has no $heading section"
  done
  for text in lumenpad.sock lumenpad/recovery XDG_RUNTIME_DIR XDG_STATE_HOME "Lumenpad $version"; do
    grep -qF "$text" <<<"$rendered" || fail "man page does not mention $text"
  done
  # Every option the program lists is documented.
  for option in $(env -u DISPLAY "$bin" --help | grep -E '^ +-' | grep -oE -- '--?[a-z][a-z-]*' | sort -u); do
    grep -qF -- "$option" <<<"$rendered" || fail "man page lacks option $option"
  done
  ;;

runs)
  private_env
  # --version and --help must answer without any display at all.
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --version) || fail "--version exited $?"
  [ "$out" = "Lumenpad $version" ] || fail "--version printed '$out'"
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin" --help) || fail "--help exited $?"
  [[ $out == "Usage: lumenpad "* ]] || fail "--help printed '$out'"

  # A real start. Qt's font database reports each face it registers; with no
  # system fonts configured, every Geist face it names came from the program.
  export QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.text.font.db.debug=true"
  start_app
  missing_faces() {
    local face
    while read -r face; do
      grep -qF "Adding font: $face" "$scratch/stderr" || echo "$face"
    done < <(bundled_faces)
  }
  if ! wait_for '[ -z "$(missing_faces)" ]' 60; then
    kill -0 "$app_pid" 2>/dev/null || fail "lumenpad exited early: $(tail -n 20 "$scratch/stderr")"
    grep -q "Adding font:" "$scratch/stderr" \
      || fail "Qt reported no font registrations; this check relies on qt.text.font.db messages"
    fail "bundled faces not registered: $(missing_faces)"
  fi
  sleep 2
  kill -0 "$app_pid" 2>/dev/null || fail "lumenpad exited after start: $(tail -n 20 "$scratch/stderr")"
  ;;

wm_class)
  need Xvfb
  need xwininfo
  need xprop
  # The window's WM_CLASS class must be the desktop entry's StartupWMClass, or
  # the desktop cannot tie the running window to its menu entry and icon.
  start_private_x "$scratch" -screen 0 1280x800x24 || fail "no X server for the check"
  classes=$(bash "$0" wm_class_x11 "$build" "$stage" "$app_id" "$version" "$qrc") \
    || fail "the window under Xvfb is not as the desktop expects (see above)"
  stop_private_x
  expected="(\"lumenpad\" \"$(desktop_value StartupWMClass)\")"
  [ "$classes" = "$expected" ] || fail "windows have WM_CLASS $classes, the desktop entry expects $expected"
  ;;

wm_class_x11) # run by wm_class inside Xvfb; prints the WM_CLASS pairs of our windows
  private_env
  export QT_QPA_PLATFORM=xcb
  unset WAYLAND_DISPLAY
  # The staged icon, found the way an installed one is (hicolor's index.theme
  # comes from the system, as the package recommends hicolor-icon-theme).
  export XDG_DATA_DIRS=$usr/share:/usr/local/share:/usr/share
  start_app
  # This X server is private to the test, so every classed window is ours.
  classed_windows() { xwininfo -root -tree | grep '("[^"]*" "[^"]*")' || true; }
  wait_for '[ -n "$(classed_windows)" ]' 60 || fail "no window appeared: $(tail -n 20 "$scratch/stderr")"
  # Window managers that draw their own task lists read the icon from the window.
  with_icon() {
    local id
    for id in $(classed_windows | awk '{print $1}'); do
      xprop -id "$id" _NET_WM_ICON | grep -q "CARDINAL" && echo "$id"
    done
  }
  wait_for '[ -n "$(with_icon)" ]' 30 || fail "no window carries the application icon"
  classed_windows | grep -o '("[^"]*" "[^"]*")' | sort -u
  ;;

wayland)
  need weston
  ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 \
    || { echo "SKIP: qt6-wayland is not installed" >&2; exit 77; }
  private_env
  # A compositor of our own with no X server anywhere, so nothing can fall back
  # to X11 unnoticed.
  unset DISPLAY
  weston --backend=headless-backend.so --socket=lumenpad-test --idle-time=0 \
    >"$scratch/weston.log" 2>&1 &
  weston_pid=$!
  trap 'kill $weston_pid 2>/dev/null || true; cleanup' EXIT
  for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/lumenpad-test" ] && break; sleep 0.1; done
  [ -S "$XDG_RUNTIME_DIR/lumenpad-test" ] || fail "weston did not start: $(tail -n 5 "$scratch/weston.log")"
  export WAYLAND_DISPLAY=lumenpad-test QT_QPA_PLATFORM=wayland
  printf '# First\n' >"$scratch/first.md"
  printf '# Second\n' >"$scratch/second.md"
  start_app "$scratch/first.md"
  wait_for '[ -S "$XDG_RUNTIME_DIR/lumenpad/lumenpad.sock" ]' 60 \
    || fail "no running instance on Wayland: $(tail -n 20 "$scratch/stderr")"
  # The second launch hands its file over and ends; it exits 0 only once the
  # running instance has taken the file.
  (cd "$scratch" && timeout 30 "$bin" second.md) || fail "hand-over on Wayland failed ($?)"
  # The new tab is drawn empty while its text loads; weston's headless backend
  # offers no seat, which is where Qt's input context used to crash on it.
  sleep 1
  kill -0 "$app_pid" 2>/dev/null || fail "the first instance ended: $(tail -n 20 "$scratch/stderr")"
  ! grep -qi "could not load the qt platform plugin\|failed to create wl_display" "$scratch/stderr" \
    || fail "not on Wayland: $(tail -n 20 "$scratch/stderr")"
  # Nothing was edited, so the termination signal ends it without leftovers.
  kill -TERM "$app_pid"
  wait_for '! kill -0 "$app_pid" 2>/dev/null' 30 || true
  ! kill -0 "$app_pid" 2>/dev/null || fail "lumenpad did not end on SIGTERM"
  app_pid=
  [ -z "$(ls -A "$XDG_STATE_HOME/lumenpad/recovery" 2>/dev/null)" ] || fail "recovery files left after a clean run"
  ;;

unstage)
  rm -rf "$stage"
  ;;

*)
  fail "unknown step $step"
  ;;
esac
