// What user-visible texts are translated by: a host gives the process one translator (the Qt side
// forwards to the application's installed translations); without one every text stays the source
// text. The engine's texts are marked where they are defined, so the extraction tool finds them:
// PLOTWELL_TRANSLATE_NOOP(context, text) is the text itself, the context says where it appears.
#pragma once

#include <initializer_list>
#include <string>

#define PLOTWELL_TRANSLATE_NOOP(context, text) text

class ITextTranslator {
public:
    virtual ~ITextTranslator() = default;

    // The UTF-8 translation of source in context, or source when there is none.
    virtual std::string Translate(const char* context, const char* source) const = 0;
};

// The process's translator (null: none). The caller keeps it alive while it is installed.
void SetTextTranslator(const ITextTranslator* pTranslator);
const ITextTranslator* GetTextTranslator();

// The translated text, or the source text itself without a translator.
std::string TranslateText(const char* context, const char* source);
// The same with the first "%s" of the translation replaced by arg; a text without one (the
// source texts that do not name what they are about) stays as it is.
std::string TranslateText(const char* context, const char* source, const std::string& arg);
// The translation with %1 ... %9 replaced by args in one pass, so an argument that itself holds
// "%2" stays as it is; a mark without an argument stays too.
std::string TranslateWithArgs(const char* context, const char* source,
                              std::initializer_list<std::string> args);

// Contexts of the engine's texts, by where they appear.
namespace trctx {
inline constexpr const char* kDefaults = "ChartDefaults";  // default titles and names
inline constexpr const char* kMessages = "ChartMessages";  // message boxes
inline constexpr const char* kMenus = "ChartMenus";        // context menus
inline constexpr const char* kDialogs = "ChartDialogs";    // dialog captions, tabs and controls
inline constexpr const char* kGallery = "ChartGallery";    // the wizard's chart types
inline constexpr const char* kOutputs = "ChartOutputs";    // save, print and preview
}  // namespace trctx
