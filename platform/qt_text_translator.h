// The translator the Qt hosts give the engine: the application's installed translations
// (QCoreApplication::translate), so a host that loads none keeps the source texts.
#pragma once

#include "platform/text_translator.h"

class CQtTextTranslator : public ITextTranslator {
public:
    std::string Translate(const char* context, const char* source) const override;
};

// Installs one CQtTextTranslator for the process (once; later calls do nothing).
void InstallQtTextTranslator();
