/// \file
/// Export macro of the public C++ API of libplotwell.so. The library is built with hidden
/// symbols; only what carries PLOTWELL_EXPORT is part of its interface.
#pragma once

#ifndef PLOTWELL_EXPORT
#define PLOTWELL_EXPORT __attribute__((visibility("default")))
#endif
