// Scalar types of the module boundary. Every record that crosses it is laid out
// little-endian with 32-bit pointers and natural 4-byte alignment, identically in
// the win32 and the native (-m32) build.
#pragma once

#include <cstdint>

typedef unsigned char ubyte;
typedef signed char sbyte;
typedef unsigned short ushort;
typedef unsigned int uint;

static_assert(sizeof(void*) == 4, "the host boundary is 32-bit");
static_assert(sizeof(int) == 4 && sizeof(short) == 2 && sizeof(bool) == 1, "boundary scalar widths");
static_assert(sizeof(float) == 4 && sizeof(double) == 8, "IEEE widths");
