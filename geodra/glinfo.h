// GLInfoStruct: a description of an OpenGL rendering context: seven strings and then
// 25 numeric 32-bit fields. Nothing in the system fills or reads it; the field meanings below are
// our choice. Default construction: empty strings, numbers 0.
#pragma once

#include <cstdint>
#include <string>

#include "geodra/export.h"

struct GEODRA_API GLInfoStruct {
    std::string strVendor;
    std::string strRenderer;
    std::string strVersion;
    std::string strExtensions;
    std::string strGluVersion;
    std::string strGluExtensions;
    std::string strPixelFormat;  // a readable summary of the pixel format

    // The numbers, copied as one block.
    struct Numbers {
        std::int32_t nPixelFormat;
        std::int32_t bHardwareAccelerated;
        std::int32_t bDoubleBuffer;
        std::int32_t bStereo;
        std::int32_t nColorBits;
        std::int32_t nRedBits;
        std::int32_t nGreenBits;
        std::int32_t nBlueBits;
        std::int32_t nAlphaBits;
        std::int32_t nAccumBits;
        std::int32_t nDepthBits;
        std::int32_t nStencilBits;
        std::int32_t nAuxBuffers;
        std::int32_t nMaxTextureSize;
        std::int32_t nMaxLights;
        std::int32_t nMaxClipPlanes;
        std::int32_t nMaxModelviewStackDepth;
        std::int32_t nMaxProjectionStackDepth;
        std::int32_t nMaxTextureStackDepth;
        std::int32_t nMaxNameStackDepth;
        std::int32_t nMaxAttribStackDepth;
        std::int32_t nMaxListNesting;
        std::int32_t nMaxEvalOrder;
        std::int32_t nMaxViewportWidth;
        std::int32_t nMaxViewportHeight;
    } numbers;

    GLInfoStruct();
    GLInfoStruct(const GLInfoStruct& o);
    GLInfoStruct& operator=(const GLInfoStruct& o);
    ~GLInfoStruct();
};

static_assert(sizeof(GLInfoStruct::Numbers) == 25 * sizeof(std::int32_t));
