#include "GameIcon.h"

#include <QDirIterator>

QIcon GameIcon() {
  QIcon icon;
  // Rendered from the same drawing as the installed icons, one file a size.
  QDirIterator it(QStringLiteral(":/icons"));
  while (it.hasNext()) icon.addFile(it.next());
  return icon;
}
