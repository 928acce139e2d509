// The game's sentences in the player's language: each pattern and each argument that is itself a
// sentence goes through the installed translations (context "GameText"); literals stay as they are.
#pragma once

#include <QString>

#include "GameText.h"

// Without a translator for the pattern it reads exactly as text.English().
QString ShownText(const TText& text);
