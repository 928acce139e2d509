#include "GameTextView.h"

#include <QCoreApplication>

QString ShownText(const TText& text) {
  if (text.Literal()) return QString::fromStdString(text.Pattern());
  const QString pattern = QCoreApplication::translate("GameText", text.Pattern().c_str());
  // One pass, as English() does: QString::arg one argument at a time would read a "%1" that an
  // earlier argument (a path) brought in as a placeholder of its own.
  QString shown;
  shown.reserve(pattern.size());
  const qsizetype count = qsizetype(text.Args().size());
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    if (c == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9') {
      const qsizetype arg = pattern[i + 1].unicode() - u'1';
      if (arg < count) {
        shown += ShownText(text.Args()[size_t(arg)]);
        ++i;
        continue;
      }
    }
    shown += c;
  }
  return shown;
}
