// How a batch object is merged with others.
#pragma once

enum class tmBatchingType { None = 0, Dynamic = 1, Static = 4, Skinning = 8 };
