// The four emotes the players of an online match can send each other.
#pragma once

#include <cstdint>

enum class EmojiType : int32_t { Bye = 0, Happy = 1, Hello = 2, Scared = 3 };
