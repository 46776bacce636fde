// The real format dialogs, in a file of their own: the offscreen window needs nothing else of
// the dialogs library, and tests replace the factory with dialogs of their own.
#include "cli/Offscreen.h"
#include "ui/dialogs/AnswerableDialog.h"

std::unique_ptr<IFormatDialog> CreateDefaultFormatDialog(const CFormatTransfer& in)
{
    return CreateFormatDialog(in, nullptr);
}
