#include "Fonts.h"

#include <QStringList>

namespace {

const QString kChineseFace = QStringLiteral("WenQuanYi Micro Hei");

QFont MakeFont(const QString& face, int pixelSize) {
  QFont font(face);
  // The family list, not only the substitution table, carries the fallback, so a font made before
  // InstallFontSubstitutions (or without it, in a test) still finds the Chinese glyphs.
  font.setFamilies({face, kChineseFace});
  font.setPixelSize(pixelSize);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace

void InstallFontSubstitutions() {
  QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), kChineseFace});
  QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                             {QStringLiteral("Liberation Sans Narrow"), kChineseFace});
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("DejaVu Sans"), kChineseFace});
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("DejaVu Sans"), kChineseFace});
  QFont::insertSubstitutions(QStringLiteral("Wingdings"), {QStringLiteral("DejaVu Sans")});
}

QFont ArialFont(int pixelSize, bool bold, bool italic) {
  QFont font = MakeFont(QStringLiteral("Liberation Sans"), pixelSize);
  font.setBold(bold);
  font.setItalic(italic);
  return font;
}

QFont ArialNarrowFont(int pixelSize) {
  return MakeFont(QStringLiteral("Liberation Sans Narrow"), pixelSize);
}

QFont SansSerifFont(int pixelSize) {
  return MakeFont(QStringLiteral("DejaVu Sans"), pixelSize);
}

QFont SymbolFont(int pointSize) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPointSize(pointSize);
  return font;
}
