#!/usr/bin/env bash
# Brings the translation sources up to date with the code: new texts come in unfinished, texts
# no longer in the code go. Needs qt6-l10n-tools. Run from anywhere; then translate what is new.
set -euo pipefail

cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

# The sentences the game composes: game/ and storage/ mark their patterns with GAME_TEXT.
"$LUPDATE" -locations none -no-obsolete -tr-function-alias QT_TRANSLATE_NOOP+=GAME_TEXT game storage \
  -ts ui/translations/game_zh_CN.ts ui/translations/game_en.ts

# English reads as the code writes it: every new pattern is its own finished translation.
python3 - ui/translations/game_en.ts <<'EOF'
import re, sys

path = sys.argv[1]
with open(path, encoding="utf-8") as f:
    text = f.read()
text = re.sub(
    r"(<source>(.*?)</source>\s*)<translation type=\"unfinished\">.*?</translation>",
    lambda m: m.group(1) + "<translation>" + m.group(2) + "</translation>",
    text,
    flags=re.S,
)
with open(path, "w", encoding="utf-8") as f:
    f.write(text)
EOF
