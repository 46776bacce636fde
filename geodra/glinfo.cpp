/*
 * Gives GLInfoStruct value semantics. Construction zeroes the numeric block, and copying assigns
 * the seven strings one by one and copies the numeric block as one raw byte copy, which works
 * because Numbers holds only 32-bit integers.
 */
#include "geodra/glinfo.h"

#include <cstring>

GLInfoStruct::GLInfoStruct() : numbers{} {}

GLInfoStruct::GLInfoStruct(const GLInfoStruct& o)
    : strVendor(o.strVendor),
      strRenderer(o.strRenderer),
      strVersion(o.strVersion),
      strExtensions(o.strExtensions),
      strGluVersion(o.strGluVersion),
      strGluExtensions(o.strGluExtensions),
      strPixelFormat(o.strPixelFormat)
{
    std::memcpy(&numbers, &o.numbers, sizeof numbers);
}

GLInfoStruct& GLInfoStruct::operator=(const GLInfoStruct& o)
{
    if (this == &o) return *this;
    strVendor = o.strVendor;
    strRenderer = o.strRenderer;
    strVersion = o.strVersion;
    strExtensions = o.strExtensions;
    strGluVersion = o.strGluVersion;
    strGluExtensions = o.strGluExtensions;
    strPixelFormat = o.strPixelFormat;
    std::memcpy(&numbers, &o.numbers, sizeof numbers);
    return *this;
}

GLInfoStruct::~GLInfoStruct() = default;
