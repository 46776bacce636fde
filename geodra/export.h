// Geodra export macro: the library is built with hidden default visibility, so everything that
// belongs to the interface carries GEODRA_API.
#pragma once

#if defined(_WIN32)
#if defined(GEODRA_BUILD)
#define GEODRA_API __declspec(dllexport)
#else
#define GEODRA_API __declspec(dllimport)
#endif
#else
#define GEODRA_API __attribute__((visibility("default")))
#endif
