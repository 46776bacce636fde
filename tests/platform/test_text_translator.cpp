// The translation hook of the engine's texts: the source text without a translator, the
// translator's text with one, a path put where the translation names it; the Qt translator
// gives the source bytes back unchanged while the application has no translation loaded.
#include <gtest/gtest.h>

#include <map>

#include "platform/qt_text_translator.h"
#include "platform/text_translator.h"

namespace {

class CTableTranslator : public ITextTranslator {
public:
    std::string Translate(const char* context, const char* source) const override
    {
        auto it = m_table.find(std::string(context) + "|" + source);
        return it == m_table.end() ? std::string(source) : it->second;
    }
    std::map<std::string, std::string> m_table;
};

// Installs a translator for one test and puts the previous one back.
class TranslatorScope {
public:
    explicit TranslatorScope(const ITextTranslator* p) : m_previous(GetTextTranslator())
    {
        SetTextTranslator(p);
    }
    ~TranslatorScope() { SetTextTranslator(m_previous); }

private:
    const ITextTranslator* m_previous;
};

}  // namespace

TEST(TextTranslator, WithoutATranslatorTheSourceStays)
{
    TranslatorScope none(nullptr);
    EXPECT_EQ(TranslateText("ChartDefaults", "数值轴"), "数值轴");
    EXPECT_EQ(TranslateText("ChartMessages", "打开文件出错!", "/tmp/a.txt"), "打开文件出错!");
    EXPECT_EQ(TranslateText("ChartMessages", "创建文件%s失败", "/tmp/a.bmp"),
              "创建文件/tmp/a.bmp失败");
    EXPECT_EQ(TranslateText("ChartMessages", nullptr), "");
}

TEST(TextTranslator, TheTranslatorsTextByContext)
{
    CTableTranslator t;
    t.m_table["ChartDefaults|图例"] = "Chart Title";
    t.m_table["ChartDialogs|图例"] = "Legend";
    t.m_table["ChartMessages|打开文件出错!"] = "Cannot open the file %s.";
    TranslatorScope scope(&t);
    struct Case {
        const char* context;
        const char* source;
        const char* arg;  // null: none
        const char* expected;
    };
    const Case cases[] = {
        {"ChartDefaults", "图例", nullptr, "Chart Title"},
        {"ChartDialogs", "图例", nullptr, "Legend"},
        {"ChartMenus", "图例", nullptr, "图例"},  // not translated in that context
        {"ChartMessages", "打开文件出错!", "/data/x.txt", "Cannot open the file /data/x.txt."},
        {"ChartMessages", "打开文件出错!", "%s", "Cannot open the file %s."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " " + c.source);
        EXPECT_EQ(c.arg ? TranslateText(c.context, c.source, c.arg)
                        : TranslateText(c.context, c.source),
                  c.expected);
    }
}

TEST(TextTranslator, QtTranslatorWithoutCataloguesGivesTheSourceBytes)
{
    CQtTextTranslator qt;
    for (const char* source : {"数值轴", "绘图区格式(&O)", "Tabrix Chart打印预览",
                               "Pic Files (*.bmp)", "还没有指定数据源，将完成向导", ""})
        EXPECT_EQ(qt.Translate("ChartDialogs", source), source);
}
