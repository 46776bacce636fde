#include "platform/qt_text_translator.h"

#include <QCoreApplication>

std::string CQtTextTranslator::Translate(const char* context, const char* source) const
{
    // Without an application there are no translations: the source comes back unchanged.
    if (!QCoreApplication::instance()) return source;
    return QCoreApplication::translate(context, source).toStdString();
}

void InstallQtTextTranslator()
{
    static const CQtTextTranslator translator;
    if (!GetTextTranslator()) SetTextTranslator(&translator);
}
