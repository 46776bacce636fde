// Choosing the control's language. The control installs no translation by itself: its texts are
// the Chinese source texts until the host loads a catalogue into the application, either with a
// QTranslator of its own (plotwell_en.qm from translationsPath()) or with installTranslator.
#pragma once

#include <QLocale>
#include <QString>

#include "plotwell/Global.h"

namespace plotwell {

// Loads the control's texts and Qt's own texts (standard buttons, file dialogs) for the locale's
// language into the application, replacing what an earlier call loaded. Chinese needs no
// catalogue of the control's. False when the control has no catalogue for the language (the
// texts then stay the source texts).
PLOTWELL_EXPORT bool installTranslator(const QLocale& locale);

// The folder holding the control's catalogues (plotwell_<language>.qm); empty when none is found.
PLOTWELL_EXPORT QString translationsPath();

}  // namespace plotwell
