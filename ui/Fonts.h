#pragma once

#include <QFont>

// The window was laid out for Windows faces; these are the free faces that stand in for them on Linux.
// Chinese text falls back to WenQuanYi Micro Hei in every face, so menus and hints never show empty boxes.
void InstallFontSubstitutions();  // call once after QApplication exists (main and tests)

QFont ArialFont(int pixelSize, bool bold = false, bool italic = false);
QFont ArialNarrowFont(int pixelSize);
QFont SansSerifFont(int pixelSize);  // "MS Sans Serif" / "Tahoma" stand-in
QFont SymbolFont(int pointSize);  // DejaVu Sans, for U+25A1 (hollow square) and U+2620 (skull and crossbones)
