// The answer driver on a template of its own: keys are the object names of the keyed controls,
// values are read and set by the controls' Qt types, the table gives the order and the limits.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/dialogs/AnswerDriver.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogTemplate.h"
#include "ui/dialogs/SimpleCombo.h"

namespace {

using K = EControlKind;

// The trailing string names a keyed control; ids 11, 12 and 80 get no object name, and the radio
// group answers through its first button.
const CControlTemplate kControls[] = {
    {K::kRadioFirst, 10, "甲", 4, 4, 30, 10, true, "mode"},
    {K::kRadio, 11, "乙", 4, 16, 30, 10},
    {K::kRadio, 12, "丙", 4, 28, 30, 10},
    {K::kCheckBox, 20, "勾", 40, 4, 30, 10, true, "tick"},
    {K::kEdit, 30, "", 40, 16, 60, 12, true, "text"},
    {K::kEdit, 31, "", 40, 30, 60, 12, true, "off"},
    {K::kDropListCombo, 40, "", 110, 4, 40, 60, true, "pick"},
    {K::kListBox, 50, "", 110, 20, 40, 40, true, "row"},
    {K::kColorButton, 60, "Color", 4, 44, 40, 14, true, "colour"},
    {K::kSimpleCombo, 70, "", 50, 44, 50, 40, true, "typed"},
    {K::kStatic, 80, "无键", 4, 90, 40, 8},
};

// The words map to the radio buttons in order, so "first" is id 10.
const char* const kModes[] = {"first", "second", "third"};
// The simple combo accepts only these words, so "abcd" is refused.
const char* const kTyped[] = {"ab", "abc"};

// Not in template order: the table decides the order of the values.
const CAnswerKey kKeys[] = {
    {.pszKey = "tick"},
    {.pszKey = "mode", .words = kModes},
    {.pszKey = "text", .nMaxChars = 5},
    {.pszKey = "off", .pszUnavailable = "{key} is off for {value}"},
    {.pszKey = "pick", .nMin = 1, .nMax = 3},
    {.pszKey = "row", .nMin = 1},
    {.pszKey = "colour"},
    {.pszKey = "typed", .words = kTyped},
    {.pszKey = "count"},    // a control made in code, keyed by its object name
    {.pszKey = "missing"},  // a key whose control this dialog does not have
};

// The second member is the refusal for unknown keys, with {key} filled in as "no key nothing
// here".
const CAnswerTable kTable{kKeys, "no key {key} here"};

struct Fixture {
    Fixture()
    {
        const CDialogTemplate tmpl{1, "答", 160, 100, "宋体", 10, kControls};
        controls = BuildDialogControls(tmpl, &dlg);
        auto* pick = controls.Get<QComboBox>(40);
        // The combo gets three items, so "pick" answers with their 1-based position 1..3 rather
        // than the texts 10, 20 and 30.
        for (int n = 1; n <= 3; ++n) pick->addItem(QString::number(n * 10), n);
        for (const char* row : {"一", "二", "三"})
            controls.Get<QListWidget>(50)->addItem(QString::fromUtf8(row));
        // Selecting row 0 makes "row" show 1 from the start.
        controls.Get<QListWidget>(50)->setCurrentRow(0);
        for (const char* item : {"ab", "abc"})
            controls.Get<CSimpleCombo>(70)->AddString(QString::fromUtf8(item));
        // The disabled edit makes "off" refuse with its pszUnavailable text.
        controls.Get<QLineEdit>(31)->setEnabled(false);
        controls.Get<QRadioButton>(10)->setChecked(true);
        // The spin box is not in the template and is found only by its object name; its range sets
        // the limits quoted in "count must be -5..99".
        auto* count = new QSpinBox(&dlg);
        count->setObjectName("count");
        count->setRange(-5, 99);
    }
    QDialog dlg;
    CDialogControls controls;
};

}  // namespace

TEST(AnswerDriver, KeysAreTheObjectNamesOfTheKeyedControls)
{
    Fixture f;
    EXPECT_EQ(f.controls.Find(40)->objectName(), "pick");
    EXPECT_TRUE(f.controls.Find(11)->objectName().isEmpty());
    EXPECT_TRUE(f.controls.Find(80)->objectName().isEmpty());
    // The controls are checked for their type.
    EXPECT_NE(f.controls.Get<QRadioButton>(10), nullptr);
    // Get returns null both for a type mismatch and for an unknown id.
    EXPECT_EQ(f.controls.Get<QCheckBox>(10), nullptr);
    EXPECT_EQ(f.controls.Get<QLineEdit>(40), nullptr);
    EXPECT_EQ(f.controls.Get<QLineEdit>(99), nullptr);

    // The order follows kKeys, not the template, and "missing" is left out because no control
    // carries that name.
    EXPECT_EQ(AnswerKeys(f.dlg, kTable),
              (std::vector<std::string>{"tick", "mode", "text", "off", "pick", "row", "colour",
                                        "typed", "count"}));
    // Start values: the unchecked box reads 0, the group reads the checked button's word, the
    // combo and list give 1-based positions, the colour reads black and the spin box reads 0.
    EXPECT_EQ(ShownValues(f.dlg, kTable), (AnswerValues{{"tick", "0"},
                                                        {"mode", "first"},
                                                        {"text", ""},
                                                        {"off", ""},
                                                        {"pick", "1"},
                                                        {"row", "1"},
                                                        {"colour", "#000000"},
                                                        {"typed", ""},
                                                        {"count", "0"}}));
}

TEST(AnswerDriver, ValuesAreSetThroughTheControlsByTheirType)
{
    // A null shown means the value reads back unchanged; otherwise it is normalised, e.g. "02"
    // becomes "2" and hex digits are upper-cased.
    struct Case {
        const char* key;
        const char* value;
        const char* shown;  // null: the value itself
    } cases[] = {
        {"tick", "1", nullptr},    {"tick", "0", nullptr},   {"mode", "third", nullptr},
        {"text", "你好", nullptr}, {"text", "", nullptr},    {"pick", "3", nullptr},
        {"row", "3", nullptr},     {"pick", "02", "2"},      {"colour", "#a0b0c0", "#A0B0C0"},
        {"typed", "abc", nullptr}, {"typed", "ab", nullptr}, {"count", "42", nullptr},
        {"count", "-5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << "=" << c.value);
        // A fresh fixture per case keeps one case's answer from leaking into the next.
        Fixture f;
        std::string error;
        ASSERT_TRUE(SetAnswer(f.dlg, kTable, c.key, c.value, error)) << error;
        std::string shown;
        for (const auto& [key, value] : ShownValues(f.dlg, kTable))
            if (key == c.key) shown = value;
        EXPECT_EQ(shown, c.shown ? c.shown : c.value);
    }
    // The handlers a user's action runs, run.
    Fixture f;
    int activated = -1;
    // SetAnswer fires the signals a user's action would, so the handler sees the 0-based index 1
    // for the answer "2".
    QObject::connect(f.controls.Get<QComboBox>(40), &QComboBox::activated,
                     [&activated](int n) { activated = n; });
    bool clicked = false;
    QObject::connect(f.controls.Get<QCheckBox>(20), &QCheckBox::clicked,
                     [&clicked] { clicked = true; });
    std::string error;
    ASSERT_TRUE(SetAnswer(f.dlg, kTable, "pick", "2", error)) << error;
    ASSERT_TRUE(SetAnswer(f.dlg, kTable, "tick", "1", error)) << error;
    EXPECT_EQ(activated, 1);
    EXPECT_TRUE(clicked);
}

TEST(AnswerDriver, RefusalsSayWhyAndChangeNothing)
{
    // "row" has no nMax in kKeys, so its upper limit 3 comes from its three list items; the combo
    // took "02" above, while the list refuses "01".
    struct Case {
        const char* key;
        const char* value;
        const char* error;
    } cases[] = {
        {"nothing", "1", "no key nothing here"},
        {"missing", "1", "no key missing here"},
        {"tick", "2", "tick must be 0 or 1"},
        {"mode", "1", "mode must be first, second or third"},
        {"text", "123456", "text must be at most 5 characters"},
        {"off", "x", "off is off for x"},
        {"pick", "4", "pick must be 1..3"},
        {"pick", "-1", "pick must be 1..3"},
        {"row", "0", "row must be 1..3"},
        {"row", "x", "row must be 1..3"},
        {"row", "01", "row must be 1..3"},  // lists and buttons take plain numbers only
        {"colour", "#12345", "colour must be #RRGGBB"},
        {"typed", "abcd", "typed must be ab or abc"},
        {"count", "100", "count must be -5..99"},
        {"count", "-6", "count must be -5..99"},
        {"count", "4.5", "count must be -5..99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << "=" << c.value);
        Fixture f;
        const AnswerValues before = ShownValues(f.dlg, kTable);
        std::string error;
        EXPECT_FALSE(SetAnswer(f.dlg, kTable, c.key, c.value, error));
        EXPECT_EQ(error, c.error);
        // Every refusal leaves all shown values exactly as they were before the call.
        EXPECT_EQ(ShownValues(f.dlg, kTable), before);
    }
}
