// Answering a dialog through the controls its templates name: a control with an answer key
// carries the key as its Qt object name, and one driver reads and sets controls by their Qt type,
// as a user would (clicks, picks, typing and leaving the field). A dialog keeps only the order of
// its keys and what each allows beyond what its control takes.
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

class QWidget;

// One key of a dialog. A button group takes the position of its button (counted from nMin, or
// named by words in button order); a drop-down list the answer value its items carry; an item
// list its row; a spin box a whole number in its range; a check box 0 or 1; an edit field or a
// typed list any text; the colour pickers #RRGGBB.
struct CAnswerKey {
    const char* pszKey;
    // Words naming the values: the buttons of a group in order, or the only texts a typed list
    // takes.
    std::span<const char* const> words = {};
    // Whole numbers nMin..nMax (nMax < nMin: as many as the control has).
    int nMin = 0;
    int nMax = -1;
    // Typed text of at most this many characters (0: any length).
    int nMaxChars = 0;
    // The message for a value outside the rule ("{key}" and "{value}" are filled in); null:
    // one made from the rule.
    const char* pszRefusal = nullptr;
    // The message when the control is disabled or hidden; null: "{key} is disabled".
    const char* pszUnavailable = nullptr;
    // Typed text checked once it is typed: the field keeps a refused text, as a user's.
    bool (*pfnTypedOk)(const std::string& text) = nullptr;
};

struct CAnswerTable {
    std::span<const CAnswerKey> keys;  // in the dialog's key order
    const char* pszNoKey;              // the message for a key the dialog does not have
    // Bring the page holding a control forward before setting it (the chart options do).
    bool bShowPage = false;
};

using AnswerValues = std::vector<std::pair<std::string, std::string>>;

// The keys whose controls the dialog has now, in table order.
std::vector<std::string> AnswerKeys(const QWidget& dialog, const CAnswerTable& table);
// Those keys with the value each control shows.
AnswerValues ShownValues(const QWidget& dialog, const CAnswerTable& table);
// Sets the control of key to value as a user would; false with the reason when the dialog has
// no such key, its control is unavailable or the value does not fit.
bool SetAnswer(QWidget& dialog, const CAnswerTable& table, const std::string& key,
               const std::string& value, std::string& error);
