#!/usr/bin/env bash
# Brings the translation sources up to date with the code: new texts come in unfinished, texts
# no longer in the code go. Needs qt6-l10n-tools. Run from anywhere; then translate what is new
# (Qt Linguist, or any editor: each is a short XML file). The qt_*.ts files are kept by hand.
set -euo pipefail

cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}

for language in zh_CN en; do
  # The sentences the game composes: game/ and storage/ mark their patterns with GAME_TEXT.
  "$LUPDATE" -silent -locations none -no-obsolete -target-language "$language" \
    -tr-function-alias QT_TRANSLATE_NOOP+=GAME_TEXT game storage -ts "ui/translations/game_$language.ts"
  # The window's own captions, hints, names and messages, marked with tr().
  "$LUPDATE" -silent -locations none -no-obsolete -target-language "$language" ui \
    -ts "ui/translations/window_$language.ts"
done

# English reads as the code writes it where the code writes English: such a new text is its own
# finished translation. A Chinese caption waits for its English.
python3 - ui/translations/game_en.ts ui/translations/window_en.ts <<'PY'
import re, sys

chinese = re.compile("[\u3000-\u9fff\uff00-\uffef]")
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(
        # Neither part may run past its own element into the next message.
        r"(<source>((?:(?!</source>).)*)</source>\s*(?:<comment>(?:(?!</comment>).)*</comment>\s*)?)<translation type=\"unfinished\">(?:(?!</translation>).)*</translation>",
        lambda m: m.group(0) if chinese.search(m.group(2)) else m.group(1) + "<translation>" + m.group(2) + "</translation>",
        text,
        flags=re.S,
    )
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
PY
