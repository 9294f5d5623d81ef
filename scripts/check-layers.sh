#!/usr/bin/env bash
# Refuses an include that points up the layers, or a desktop library's
# header outside platform/. Every build runs it; it prints each offending
# line and fails.
#
#   platform  <- engine <- shell <- lessons, scenes1, scenes2 <- wiring <- app
#
# The generator (demodata/) stands beside the program: it may read the
# engine's file formats and the screens' layout headers (data only), never
# a screen class. Tests of a layer include what that layer may, plus the
# fixture writers (demodata/) and tests/.
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

dirs=()
for d in platform engine shell lessons scenes1 scenes2 wiring demodata app bench tests; do
  [ -d "$d" ] && dirs+=("$d")
done

grep -rnE --include='*.cpp' --include='*.h' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${dirs[@]}" |
  awk '
    function allowed(layer) {
      if (layer == "platform") return "platform"
      if (layer == "engine") return "engine|platform"
      if (layer == "shell") return "shell|engine|platform"
      if (layer == "lessons" || layer == "scenes1" || layer == "scenes2") return layer "|shell|engine|platform"
      if (layer == "wiring") return "wiring|lessons|scenes1|scenes2|shell|engine|platform"
      if (layer == "demodata") return "demodata|engine|platform|" layout
      return ""  # app, bench, the whole-run tests and the tests support: anything
    }
    BEGIN {
      layout = "(shell|lessons|scenes1|scenes2)/[a-z0-9_]*_layout[.]h|shell/resource_paths[.]h|shell/screen_modes[.]h"
      status = 0
    }
    {
      file = $0; sub(/:.*/, "", file)
      rest = substr($0, length(file) + 2)
      line = rest; sub(/:.*/, "", line)
      text = substr(rest, length(line) + 2)
      split(file, part, "/")
      layer = part[1] == "tests" ? part[2] : part[1]
      if (match(text, /"[^"]*"/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        pattern = allowed(layer)
        if (pattern == "") next
        if (part[1] == "tests") pattern = pattern "|demodata|tests"
        if (header !~ ("^(" pattern ")(/|$)")) {
          printf "check-layers: %s:%s: %s may not include \"%s\"\n", file, line, layer, header > "/dev/stderr"
          status = 1
        }
      } else if (text ~ /<(SDL|X11\/|libav|libsw|jpeglib|jerror|cups\/|cairo|fontconfig\/)/) {
        # The desktop libraries stay behind platform/; libjpeg also in the
        # engine row reader, cairo and libjpeg in the generator, and the
        # benchmarks measure the libraries themselves as references.
        if (part[1] != "platform" && part[1] != "bench" && file !~ /^engine\/jpeg_rows(_decoder[.]h|[.]cpp)$/ && part[1] != "demodata") {
          printf "check-layers: %s:%s: a desktop library header outside platform/: %s\n", file, line, text > "/dev/stderr"
          status = 1
        }
      }
    }
    END { exit status }
  '

# A merge's conflict markers left in a source, a script or the README fail
# the build too: they once reached the README unseen.
if grep -rnE '^(<<<<<<< |>>>>>>> )' --include='*.cpp' --include='*.h' --include='*.sh' --include='*.cmake' \
     --include='CMakeLists.txt' --include='*.md' "${dirs[@]}" scripts README.md CMakeLists.txt >&2; then
  echo "check-layers: conflict markers left by a merge (above)" >&2
  exit 1
fi
