#include "platform/text_translator.h"

#include <atomic>

namespace {
std::atomic<const ITextTranslator*> g_translator{nullptr};
}

void SetTextTranslator(const ITextTranslator* pTranslator)
{
    g_translator.store(pTranslator);
}

const ITextTranslator* GetTextTranslator()
{
    return g_translator.load();
}

std::string TranslateText(const char* context, const char* source)
{
    if (!source) return {};
    const ITextTranslator* p = g_translator.load();
    return p ? p->Translate(context, source) : std::string(source);
}

std::string TranslateText(const char* context, const char* source, const std::string& arg)
{
    std::string text = TranslateText(context, source);
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
    return text;
}
