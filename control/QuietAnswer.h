// The answer a message box gives when no one may be asked (a control without a host window, the
// Qt view that reports messages as signals): Cancel or No where the box has them, OK otherwise.
#pragma once

#include "engine/host/WindowServices.h"

inline int QuietAnswer(unsigned type)
{
    switch (type & 0x0Fu) {
    case kMbOkCancel:
    case 0x3u:  // yes, no, cancel
    case 0x5u:  // retry, cancel
        return kIdCancel;
    case kMbYesNo:
        return kIdNo;
    default:
        return kIdOk;
    }
}
