// Dialogs that a script or a test answers through their real widgets, as a user would, and the
// format dialogs' entry point for hosts.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

class QDialog;
class QWidget;
struct CFormatTransfer;
struct CFormatResult;

class IAnswerableDialog {
public:
    virtual ~IAnswerableDialog() = default;

    virtual QDialog& Dialog() = 0;
    // The window caption (UTF-8).
    virtual std::string Caption() const = 0;
    // Tab captions in order; empty for a dialog without tabs.
    virtual std::vector<std::string> TabCaptions() const = 0;
    // Every answer key the dialog has with the value its controls show now, in the dialog's
    // fixed key order.
    virtual std::vector<std::pair<std::string, std::string>> Values() const = 0;
    // Sets one control as a user would (selects the list item, ticks the box, picks the colour,
    // types the text and leaves the field). False with a reason when the dialog has no such key
    // or the value does not fit the control.
    virtual bool Answer(const std::string& key, const std::string& value, std::string& error) = 0;
    // Press the closing buttons.
    virtual void PressOk() = 0;
    virtual void PressCancel() = 0;
};

// A format dialog: after OK its page values are read out.
class IFormatDialog : public IAnswerableDialog {
public:
    virtual void ReadResult(CFormatResult& out) const = 0;
};

// The format dialog of in.nResource seeded from in, not shown yet; null for a resource that is
// not a format dialog.
std::unique_ptr<IFormatDialog> CreateFormatDialog(const CFormatTransfer& in,
                                                  QWidget* pParent = nullptr);
