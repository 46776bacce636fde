#include "plotwell/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "platform/qt_text_translator.h"

namespace {

// The translators of the last call, removed before the next call installs its own.
std::unique_ptr<QTranslator>& OwnTranslator()
{
    static std::unique_ptr<QTranslator> p;
    return p;
}

std::unique_ptr<QTranslator>& QtTranslator()
{
    static std::unique_ptr<QTranslator> p;
    return p;
}

void Remove(std::unique_ptr<QTranslator>& p)
{
    if (p) QCoreApplication::removeTranslator(p.get());
    p.reset();
}

// Loads prefix_<language> from dir into a new translator and installs it; null when missing.
std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& prefix, const QString& dir)
{
    if (dir.isEmpty()) return nullptr;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(locale, prefix, QStringLiteral("_"), dir)) return nullptr;
    QCoreApplication::installTranslator(t.get());
    return t;
}

}  // namespace

namespace plotwell {

QString translationsPath()
{
    QStringList candidates;
    if (const QByteArray env = qgetenv("PLOTWELL_TRANSLATIONS"); !env.isEmpty())
        candidates << QString::fromLocal8Bit(env);
    // Beside the program, as installed (bin/ and share/plotwell/translations/) and in the build.
    if (QCoreApplication::instance())
        candidates << QCoreApplication::applicationDirPath() +
                          QStringLiteral("/../share/plotwell/translations");
#ifdef PLOTWELL_INSTALLED_TRANSLATIONS
    candidates << QStringLiteral(PLOTWELL_INSTALLED_TRANSLATIONS);
#endif
#ifdef PLOTWELL_BUILD_TRANSLATIONS
    candidates << QStringLiteral(PLOTWELL_BUILD_TRANSLATIONS);
#endif
    for (const QString& dir : candidates)
        if (QFileInfo::exists(dir + QStringLiteral("/plotwell_en.qm")))
            return QDir(dir).canonicalPath();
    return {};
}

bool installTranslator(const QLocale& locale)
{
    // The engine's texts go through the application's translations from now on.
    InstallQtTextTranslator();
    Remove(OwnTranslator());
    Remove(QtTranslator());
    QtTranslator() =
        Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (locale.language() == QLocale::Chinese) return true;
    OwnTranslator() = Load(locale, QStringLiteral("plotwell"), translationsPath());
    return OwnTranslator() != nullptr;
}

}  // namespace plotwell
