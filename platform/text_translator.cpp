/*
 * Keeps one process-wide translator pointer in an atomic, so it can be set and read without a
 * lock. The text functions are built on it: each looks up the translation, or keeps the source
 * text, and then fills in its arguments.
 */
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
    // A null source gives an empty string before any translator is asked.
    if (!source) return {};
    const ITextTranslator* p = g_translator.load();
    return p ? p->Translate(context, source) : std::string(source);
}

std::string TranslateText(const char* context, const char* source, const std::string& arg)
{
    std::string text = TranslateText(context, source);
    // Only the first "%s" is replaced; any later one stays in the text as it is.
    if (const auto at = text.find("%s"); at != std::string::npos) text.replace(at, 2, arg);
    return text;
}

std::string TranslateWithArgs(const char* context, const char* source,
                              std::initializer_list<std::string> args)
{
    const std::string tpl = TranslateText(context, source);
    std::string out;
    out.reserve(tpl.size() + 32);
    for (std::size_t i = 0; i < tpl.size(); ++i) {
        const char c = tpl[i];
        const char d = i + 1 < tpl.size() ? tpl[i + 1] : '\0';
        // With args {"x", "y"}, "%2 of %1" gives "y of x", while "%3" stays as written because d -
        // '1' = 2 is not below 2. The ++i skips the digit, and since output is only appended to,
        // inserted arguments are never scanned again.
        if (c == '%' && d >= '1' && d <= '9' && static_cast<std::size_t>(d - '1') < args.size()) {
            out += *(args.begin() + (d - '1'));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}
