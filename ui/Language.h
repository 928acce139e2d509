// The player's language. Without a translation the window shows its own captions, half Chinese,
// half English; a translation turns every text into one language.
#pragma once

#include <QString>
#include <string>

// Replaces the installed translation with the one for code ("zh" or "en"); any other code
// removes it. False when the translation could not be loaded: the texts stay as they were.
bool InstallLanguage(const std::string& code);

// The code of the translation in place, empty for none.
const std::string& InstalledLanguage();

// A language's name in its own words, the same in every language, so a player who cannot read
// the present one still finds theirs.
QString LanguageName(const std::string& code);
