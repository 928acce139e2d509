#include "Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <memory>

namespace {

struct TInstalled {
  std::unique_ptr<QTranslator> Translator;
  std::string Code;
};

TInstalled& Installed() {
  static TInstalled installed;
  return installed;
}

QString FileFor(const std::string& code) {
  if (code == "zh") return QStringLiteral(":/i18n/olvane_zh_CN.qm");
  if (code == "en") return QStringLiteral(":/i18n/olvane_en.qm");
  return {};
}

}  // namespace

bool InstallLanguage(const std::string& code) {
  TInstalled& installed = Installed();
  if (code == installed.Code) return true;
  std::unique_ptr<QTranslator> translator;
  const QString file = FileFor(code);
  if (!file.isEmpty()) {
    translator = std::make_unique<QTranslator>();
    if (!translator->load(file)) return false;
  }
  if (installed.Translator) QCoreApplication::removeTranslator(installed.Translator.get());
  installed.Translator = std::move(translator);
  installed.Code = file.isEmpty() ? std::string() : code;
  if (installed.Translator) QCoreApplication::installTranslator(installed.Translator.get());
  return true;
}

const std::string& InstalledLanguage() {
  return Installed().Code;
}

QString LanguageName(const std::string& code) {
  if (code == "zh") return QString::fromUtf8("中文");
  if (code == "en") return QStringLiteral("English");
  return {};
}
