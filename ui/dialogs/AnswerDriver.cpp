/*
 * Reads and sets a dialog's answer controls the way a user would. A table of CAnswerKey rules
 * names the controls by object name. AnswerKeys and ShownValues walk the table in order and skip
 * keys whose control is absent. SetAnswer finds one rule, dispatches on the control's Qt type and
 * checks the value through a CAnswerer. It then brings the control's tab page forward when the
 * table asks, and clicks, picks or types. Each refusal leaves its message in error and returns
 * false; the control is left as it was, except for a refused typed text, which stays in the field.
 */
#include "ui/dialogs/AnswerDriver.h"

#include <optional>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>

#include "platform/text_translator.h"
#include "ui/dialogs/ColorPicker.h"
#include "ui/dialogs/DialogMetrics.h"
#include "ui/dialogs/SimpleCombo.h"

namespace {

QString ToQ(const std::string& s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Linear search by exact string comparison. The first rule with the key wins when a table lists a
// key twice, and the result is null when none matches.
const CAnswerKey* FindKey(const CAnswerTable& table, const std::string& key)
{
    for (const CAnswerKey& k : table.keys)
        if (key == k.pszKey) return &k;
    return nullptr;
}

// The control is any descendant whose object name is the key. The result is null when the dialog
// has none, for example when the chart type does not offer that key's page.
QWidget* FindControl(const QWidget& dialog, const char* pszKey)
{
    return dialog.findChild<QWidget*>(QString::fromUtf8(pszKey));
}

// The search resumes after the inserted text, so a replacement that contains the name is not
// replaced again. For example, filling "{key}x" into "{key}" gives "{key}x" and stops.
void ReplaceAll(std::string& s, const std::string& name, const std::string& text)
{
    for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + text.size()))
        s.replace(at, name.size(), text);
}

// "{key}" and "{value}" of a message filled in.
std::string Fill(const char* pszMessage, const std::string& key, const std::string& value)
{
    std::string s = pszMessage;
    ReplaceAll(s, "{key}", key);
    ReplaceAll(s, "{value}", value);
    return s;
}

// "a, b or c"
std::string JoinOr(std::span<const char* const> words)
{
    std::string s;
    for (size_t i = 0; i < words.size(); ++i) {
        // " or " goes before the last word and ", " before every other word but the first.
        // {"a","b","c"} gives "a, b or c", two words give "a or b", and one word stands alone.
        if (i) s += i + 1 == words.size() ? " or " : ", ";
        s += words[i];
    }
    return s;
}

// A whole non-negative decimal number; -1 otherwise.
int ParseCount(const std::string& value)
{
    // Empty values and values longer than six characters are refused before parsing. This keeps n
    // at most 999999, far below int overflow.
    if (value.empty() || value.size() > 6) return -1;
    int n = 0;
    for (char ch : value) {
        // Any sign, space or other character refuses the whole value.
        if (ch < '0' || ch > '9') return -1;
        n = n * 10 + (ch - '0');
    }
    return n;
}

// A whole decimal number, signed, of at most six digits; nullopt otherwise.
std::optional<int> ParseWhole(const std::string& value)
{
    // Only a leading minus is taken. "-" alone leaves an empty rest and is refused, "+5" is
    // refused by ParseCount, and "-0" gives 0.
    const bool bMinus = !value.empty() && value[0] == '-';
    const int n = ParseCount(bMinus ? value.substr(1) : value);
    if (n < 0) return std::nullopt;
    return bMinus ? -n : n;
}

int IndexOfWord(std::span<const char* const> words, const std::string& value)
{
    for (size_t i = 0; i < words.size(); ++i)
        if (value == words[i]) return static_cast<int>(i);
    return -1;
}

// The buttons of the group a button belongs to, in the order they joined it; buttons made in code
// share their key instead of a group.
QList<QAbstractButton*> GroupButtons(QAbstractButton* button)
{
    if (QButtonGroup* group = button->group()) return group->buttons();
    QList<QAbstractButton*> buttons;
    // Without a group, the siblings under the same parent with the same object name form the set,
    // in the parent's child order, and the button itself is among them. Only a button with no
    // parent widget ends up alone.
    if (QWidget* parent = button->parentWidget())
        for (QObject* child : parent->children())
            if (auto* b = qobject_cast<QAbstractButton*>(child);
                b && b->objectName() == button->objectName())
                buttons.push_back(b);
    if (buttons.isEmpty()) buttons.push_back(button);
    return buttons;
}

// Holds references to one SetAnswer call's rule, key, value and error, so it must not outlive that
// call. Each check writes error and returns false or -1 on a refusal.
struct CAnswerer {
    const CAnswerKey& rule;
    const std::string& key;
    const std::string& value;
    std::string& error;

    bool Fail(const std::string& message) const
    {
        // A refusal the dialog also shows is given in the dialog's language.
        error = rule.pszRefusal
                    ? Fill(TranslateText(trctx::kDialogs, rule.pszRefusal).c_str(), key, value)
                    : message;
        return false;
    }
    bool Unavailable() const
    {
        // pszUnavailable is filled in but not translated.
        error = Fill(rule.pszUnavailable ? rule.pszUnavailable : "{key} is disabled", key, value);
        return false;
    }
    // The number of a value among count choices from the rule's nMin; -1 after a refusal.
    // Buttons and lists take the number as written plainly; a drop-down list's item values also
    // with leading zeros.
    int Choice(int nCount, bool bLeadingZeros = false) const
    {
        // With words, the value must match one of them exactly. The result is that word's index,
        // whatever nMin is.
        if (!rule.words.empty()) {
            const int n = IndexOfWord(rule.words, value);
            if (n < 0) Fail(key + " must be " + JoinOr(rule.words));
            return n;
        }
        // Without an nMax at or above nMin, the range is as long as the control. For example, nMin
        // 1 with 4 items gives 1..4.
        const int nLast = rule.nMax >= rule.nMin ? rule.nMax : rule.nMin + nCount - 1;
        int n = ParseCount(value);
        // "07" is refused here unless bLeadingZeros is set; a single "0" passes.
        if (!bLeadingZeros && value.size() > 1 && value[0] == '0') n = -1;
        if (n < rule.nMin || n > nLast) {
            // Over 2 buttons from nMin 0, nLast is 1 and the message is "must be 0 or 1"; over 3
            // buttons it is "must be 0..2". In a range of 1..4, a value of 2 returns 1, the
            // zero-based position.
            Fail(key + " must be " + std::to_string(rule.nMin) +
                 (nLast == rule.nMin + 1 ? " or " : "..") + std::to_string(nLast));
            return -1;
        }
        return n - rule.nMin;
    }
    bool TextFits(const QString& text) const
    {
        // The word check compares the raw UTF-8 value, while the length check counts the QString's
        // UTF-16 units.
        if (!rule.words.empty() && IndexOfWord(rule.words, value) < 0)
            return Fail(key + " must be " + JoinOr(rule.words));
        if (rule.nMaxChars > 0 && text.size() > rule.nMaxChars)
            return Fail(key + " must be at most " + std::to_string(rule.nMaxChars) + " characters");
        return true;
    }
};

// The type tests run in order and the first match decides. QCheckBox is itself a QAbstractButton,
// so it is tested before the group case; that way it reads as 0/1 and not as a group position.
std::string Shown(QWidget* w, const CAnswerKey& rule)
{
    if (auto* button = qobject_cast<CDropColorButton*>(w)) return ColorRefToHex(button->GetColor());
    if (auto* palette = qobject_cast<CColorPaletteWnd*>(w))
        return ColorRefToHex(palette->GetSelectedColor());
    if (auto* box = qobject_cast<CSimpleCombo*>(w)) return box->Text().toStdString();
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        const QVariant data = list->currentData();
        // An item with data gives its answer value, the same number SetAnswer looks up with
        // findData. An item without data falls back to its text.
        return (data.isValid() ? data.toString() : list->currentText()).toStdString();
    }
    if (auto* list = qobject_cast<QListWidget*>(w))
        return std::to_string(rule.nMin + list->currentRow());
    if (auto* spin = qobject_cast<QSpinBox*>(w)) return std::to_string(spin->value());
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
    if (auto* box = qobject_cast<QCheckBox*>(w)) return box->isChecked() ? "1" : "0";
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QList<QAbstractButton*> buttons = GroupButtons(button);
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            // The first checked button decides. A position past the end of words falls back to the
            // bare index, and a group with nothing checked yields the empty string below.
            if (!buttons[i]->isChecked()) continue;
            if (!rule.words.empty())
                return i < static_cast<qsizetype>(rule.words.size())
                           ? rule.words[static_cast<size_t>(i)]
                           : std::to_string(i);
            return std::to_string(rule.nMin + static_cast<int>(i));
        }
    }
    return {};
}

// Types text over what the field holds and leaves it, so that what follows a user's edit runs.
void TypeAndLeave(QLineEdit* edit, const QString& text)
{
    // Selecting all and then inserting replaces the content through QLineEdit's own insert, so the
    // field's validator checks the result as it checks typed input.
    edit->selectAll();
    edit->insert(text);
    if (edit->text() != text) edit->setText(text);  // a validator or length cut it
    // clearFocus delivers the focus-out itself, so the synthetic event below is only for a field
    // without the focus.
    if (edit->hasFocus()) {
        edit->clearFocus();
        return;
    }
    // Without a screen the field may never have had the focus: it is left all the same.
    QFocusEvent out(QEvent::FocusOut, Qt::OtherFocusReason);
    // The event goes straight to the field's focus-out handler, where QLineEdit finishes an edit;
    // the focus itself does not move.
    QCoreApplication::sendEvent(edit, &out);
}

// Chooses the list's item when the value is one, otherwise types it and leaves the field.
void EnterComboText(CSimpleCombo* box, const QString& text)
{
    // The item found by FindStringExact is checked again against its text, so only an identical
    // text picks the item. Anything else, including a near match, is typed as free text.
    const int nItem = box->FindStringExact(text);
    if (nItem >= 0 && box->ItemText(nItem) == text) {
        box->ChooseItem(nItem);
        return;
    }
    box->TypeText(text);
    box->LeaveField();
}

// Walks up from the control to the dialog. The first ancestor whose parent is a QStackedWidget
// inside a QTabWidget is a tab page, and that tab is made current. A control outside any tab
// leaves the tabs as they are.
void ShowPageOf(QWidget* control, const QWidget& dialog)
{
    for (QWidget* w = control; w && w != &dialog; w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr) {
            tabs->setCurrentWidget(w);
            return;
        }
    }
}

}  // namespace

// Keys whose controls are absent now are skipped, so the list can differ between chart types, or
// before the pages exist.
std::vector<std::string> AnswerKeys(const QWidget& dialog, const CAnswerTable& table)
{
    std::vector<std::string> keys;
    for (const CAnswerKey& k : table.keys)
        if (FindControl(dialog, k.pszKey)) keys.emplace_back(k.pszKey);
    return keys;
}

AnswerValues ShownValues(const QWidget& dialog, const CAnswerTable& table)
{
    AnswerValues values;
    for (const CAnswerKey& k : table.keys)
        if (QWidget* w = FindControl(dialog, k.pszKey)) values.emplace_back(k.pszKey, Shown(w, k));
    return values;
}

bool SetAnswer(QWidget& dialog, const CAnswerTable& table, const std::string& key,
               const std::string& value, std::string& error)
{
    const CAnswerKey* rule = FindKey(table, key);
    QWidget* w = rule ? FindControl(dialog, rule->pszKey) : nullptr;
    // An unknown key and a known key without a control both give the table's pszNoKey message.
    if (!w) {
        error = Fill(table.pszNoKey, key, value);
        return false;
    }
    const CAnswerer a{*rule, key, value, error};
    const QString text = ToQ(value);
    auto showPage = [&](QWidget* control) {
        if (table.bShowPage) ShowPageOf(control, dialog);
    };

    if (auto* button = qobject_cast<CDropColorButton*>(w)) {
        COLORREF rgb = 0;
        // A malformed colour is refused before the page is shown, so a refusal leaves the dialog
        // untouched. Every branch below checks before it shows the page.
        if (!ColorRefFromHex(value, rgb)) return a.Fail(key + " must be #RRGGBB");
        showPage(w);
        button->ChooseColor(rgb);
        return true;
    }
    if (auto* palette = qobject_cast<CColorPaletteWnd*>(w)) {
        COLORREF rgb = 0;
        if (!ColorRefFromHex(value, rgb)) return a.Fail(key + " must be #RRGGBB");
        showPage(w);
        palette->ChooseColor(rgb);
        return true;
    }
    if (auto* box = qobject_cast<CSimpleCombo*>(w)) {
        if (!a.TextFits(text)) return false;
        showPage(w);
        EnterComboText(box, text);
        return true;
    }
    if (auto* list = qobject_cast<QComboBox*>(w)) {
        // The items carry their answer values; the rule says which values there are.
        const int n = a.Choice(list->count(), true);
        if (n < 0) return false;
        showPage(w);
        // As a pick from the dropped list: the selection changes, then the item is activated.
        const int nItem = list->findData(rule->nMin + n);
        list->setCurrentIndex(nItem);
        // The signal is emitted by hand because setCurrentIndex does not emit activated. Handlers
        // that wait for a user's pick therefore run after the selection has changed.
        emit list->activated(nItem);
        return true;
    }
    if (auto* list = qobject_cast<QListWidget*>(w)) {
        const int n = a.Choice(list->count());
        if (n < 0) return false;
        showPage(w);
        // Row n stands for the value nMin + n.
        list->setCurrentRow(n);
        return true;
    }
    if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // The box's own range; the value is typed and left.
        const std::optional<int> n = ParseWhole(value);
        // The range check comes before the enabled check, so an out-of-range value on a disabled
        // box reports the range.
        if (!n || *n < spin->minimum() || *n > spin->maximum())
            return a.Fail(key + " must be " + std::to_string(spin->minimum()) + ".." +
                          std::to_string(spin->maximum()));
        if (!spin->isEnabled()) return a.Unavailable();
        showPage(w);
        spin->setValue(*n);
        // setValue alone does not emit editingFinished, so emitting it here runs the handlers that
        // a user's finished edit would run.
        emit spin->editingFinished();
        return true;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // Unlike the spin box, a disabled field refuses any text as unavailable, before the text
        // is checked.
        if (!edit->isEnabled()) return a.Unavailable();
        if (!a.TextFits(text)) return false;
        showPage(w);
        TypeAndLeave(edit, text);
        // This check runs after typing. A refused text stays in the field and its handlers have
        // already run; only the result reports the refusal.
        if (rule->pfnTypedOk && !rule->pfnTypedOk(value)) return a.Fail(key + " is refused");
        return true;
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        if (value != "0" && value != "1") return a.Fail(key + " must be 0 or 1");
        showPage(w);
        // Clicking only on a change keeps the box's click and toggle handlers from running when
        // the state already matches.
        if (box->isChecked() != (value == "1")) box->click();
        return true;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QList<QAbstractButton*> buttons = GroupButtons(button);
        const int n = a.Choice(static_cast<int>(buttons.size()));
        if (n < 0) return false;
        // With an nMax beyond the number of buttons, a number in range can still have no button.
        // That case, a hidden button and a disabled button are all reported as unavailable.
        QAbstractButton* chosen = n < buttons.size() ? buttons[n] : nullptr;
        if (!chosen || chosen->isHidden() || !chosen->isEnabled()) return a.Unavailable();
        showPage(w);
        // click() runs the button's clicked handlers as well as checking it.
        chosen->click();
        return true;
    }
    // Reached by a control of any type not tested above.
    error = "the control of " + key + " takes no answer";
    return false;
}
