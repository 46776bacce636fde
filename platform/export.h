// Export macro of libplotwell.so: everything is built with hidden visibility, and only what
// carries PLOTWELL_API is part of the shared library's interface. Static uses (tests, the
// command line) see every symbol anyway.
#pragma once

#define PLOTWELL_API __attribute__((visibility("default")))
