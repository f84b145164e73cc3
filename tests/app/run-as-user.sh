#!/usr/bin/env bash
# Runs brannock as a user would and checks what shows: exit codes, texts and top-level windows.
# It starts a display of its own, so that no window of another test is mistaken for one of ours.
# The display must not reset when its last client leaves: the reset drops a program still
# connecting, and this script's window walks often leave just as the program connects, which on a
# busy machine ends the program with "Unable to initialize GTK+".
set -uo pipefail

if [ -z "${BRANNOCK_RUN_AS_USER_DISPLAY:-}" ]; then
  exec xvfb-run -a -n $((300 + $$ % 500)) -s "-screen 0 1280x1024x24 -noreset" \
    env BRANNOCK_RUN_AS_USER_DISPLAY=1 "$0" "$@"
fi

program="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_DATA_HOME="$work/home/share"
unset XDG_RUNTIME_DIR CREATURES_CPUCHECK_FORCE_FAIL WAYLAND_DISPLAY
export GDK_BACKEND=x11
mkdir -p "$HOME"
touch "$work/a.gen" "$work/b.gen" "$work/genome.Gen2"

# Every check is about the last run of the program, whose end and output a failure shows.
failures=0
fail() {
  echo "FAIL: $*"
  echo "  the program $(cat "$work/status"); its output:"
  sed 's/^/  | /' "$work/out"
  failures=$((failures + 1))
}

# A window destroyed while xwininfo walks the tree makes it fail; such a walk is taken again.
window_titles() {
  local tree
  for _ in 1 2 3 4 5; do
    tree="$(xwininfo -root -tree 2>/dev/null)" && break
    sleep 0.1
  done
  sed -n 's/^ *0x[0-9a-f]* "\(.*\)": .*/\1/p' <<<"$tree"
}

# The server drops the windows of a client that has ended when it comes to read the closed
# connection, which on a busy machine is after the client's exit: the next start would see them.
wait_until_no_windows() {
  for _ in $(seq 1 300); do
    [ -z "$(window_titles)" ] && return
    sleep 0.1
  done
  echo "windows left on the display: $(window_titles | tr '\n' ' ')"
}

# Starts the program, waits for a window with the title, reports the titles seen then, and stops it.
titles_after_start() {
  local wanted="$1" titles="" ended=0 status
  shift
  "$@" >"$work/out" 2>&1 &
  local pid=$!
  # A busy machine may take a while; the wait ends as soon as the window shows.
  for _ in $(seq 1 300); do
    titles="$(window_titles)"
    grep -qxF "$wanted" <<<"$titles" && break
    kill -0 "$pid" 2>/dev/null || {
      ended=1
      break
    }
    sleep 0.2
  done
  printf '%s\n' "$titles"
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  status=$?
  if [ "$ended" = 1 ]; then
    echo "had ended by itself with exit status $status" >"$work/status"
  else
    echo "was stopped by this script after the titles were taken (exit status $status)" >"$work/status"
  fi
  wait_until_no_windows >&2
}

# Runs the program to its end (at most 30 s) and keeps its output; the exit code is printed.
run_to_end() {
  timeout 30 "$@" >"$work/out" 2>&1
  local code=$?
  echo "ended with exit status $code" >"$work/status"
  echo "$code"
}

for switch in --help -h; do
  code="$(run_to_end "$program" "$switch")"
  [ "$code" = 0 ] || fail "$switch exits with $code"
  grep -q "Show this help message" "$work/out" || fail "$switch prints no usage text"
done

code="$(run_to_end env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help)"
[ "$code" = 0 ] || fail "--help without a display exits with $code"
grep -q "Show this help message" "$work/out" || fail "--help without a display prints no usage text"

titles="$(titles_after_start "Brannock - [1]" "$program")"
[ "$(grep -c '^Brannock - \[' <<<"$titles")" = 1 ] || fail "no parameters: not exactly one main window"
grep -qxF "Brannock - [1]" <<<"$titles" || fail "no parameters: no window numbered 1"
grep -q "Gtk-" "$work/out" && fail "no parameters: the toolkit warned: $(grep "Gtk-" "$work/out" | head -3)"

# Two empty files: the comparison window says that the left one does not load.
titles="$(titles_after_start "Genome Load Error" "$program" "$work/a.gen" "$work/b.gen")"
grep -qxF "Genome Load Error" <<<"$titles" || fail "two files: the comparison window shows no load error"
grep -q '^Brannock - \[' <<<"$titles" && fail "two files: a main window opened"

fixtures="${BRANNOCK_FIXTURES:-$(dirname "$0")/../../../shared/fixtures}"
if [ -f "$fixtures/genomes/c3-lilo.gen" ]; then
  # A window that opens a file can write it, so the program gets a copy, never the shared file.
  lilo="$work/c3-lilo.gen"
  cp "$fixtures/genomes/c3-lilo.gen" "$lilo"
  chmod u+w "$lilo"
  titles="$(titles_after_start "Brannock - [1] c3-lilo" "$program" "$lilo")"
  grep -qxF "Brannock - [1] c3-lilo" <<<"$titles" || fail "c3-lilo.gen: no window titled with the genome"
  grep -q "Gtk-" "$work/out" && fail "c3-lilo.gen: the toolkit warned: $(grep "Gtk-" "$work/out" | head -3)"
  titles="$(titles_after_start "Gene Compare - c3-lilo vs c3-lilo" "$program" "$lilo" "$lilo")"
  grep -qxF "Gene Compare - c3-lilo vs c3-lilo" <<<"$titles" || fail "c3-lilo.gen twice: no comparison of the two"
  grep -q '^Brannock - \[' <<<"$titles" && fail "c3-lilo.gen twice: a main window opened"
fi

printf 'not a genome' >"$work/notes.gen"
titles="$(titles_after_start "Load Error" "$program" "$work/notes.gen")"
grep -qxF "Load Error" <<<"$titles" || fail "notes.gen: no Load Error box"
grep -qxF "Brannock - [1]" <<<"$titles" || fail "notes.gen: the window does not stay empty"

code="$(run_to_end "$program" "$work/genome.Gen2")"
[ "$code" != 0 ] && [ "$code" != 124 ] || fail "genome.Gen2: exit code $code"
grep -q . "$work/out" && fail "genome.Gen2: the program said something"

code="$(run_to_end env -u DISPLAY CREATURES_CPUCHECK_FORCE_FAIL=1 "$program")"
[ "$code" = 1 ] || fail "forced processor failure exits with $code"
grep -qF "This version of Brannock needs a processor with AVX2 (most PCs from 2013 onward)." "$work/out" ||
  fail "forced processor failure: no explanation"

for value in "1 " "true"; do
  titles="$(titles_after_start "Brannock - [1]" env "CREATURES_CPUCHECK_FORCE_FAIL=$value" "$program")"
  grep -qxF "Brannock - [1]" <<<"$titles" || fail "CREATURES_CPUCHECK_FORCE_FAIL='$value' does not start"
done

[ "$failures" = 0 ] && echo "all checks passed"
exit "$failures"
